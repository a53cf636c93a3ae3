#!/usr/bin/env python3
"""How well a speech recogniser understands the spoken recordings (run by hand, not a test).

Takes a fixed sample of the `say` rows of assets/sounds.tsv, the narrator's and Pimmi's apart, decodes each recording with pocketsphinx and its US English
model, and prints per group the word error rate against the row's text, how many rows were heard
exactly and the ten worst rows; for the "X for word" rows also those whose word was not heard.
Words that sound the same count as the same word: a letter's name and "bee", "see", "you"; "for"
and "four".

    bench/speech_wer.py                          # renders the sample with tools/gen_sounds.py
    bench/speech_wer.py --sounds build/release-test/assets/sounds    # the built recordings
    bench/speech_wer.py --table OTHER/assets/sounds.tsv --generator OTHER/tools/gen_sounds.py

Needs the Debian packages pocketsphinx and pocketsphinx-en-us (`apt-get install pocketsphinx
pocketsphinx-en-us`) and sox.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import importlib.util
import os
import random
import re
import subprocess
import sys
import tempfile

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
MODEL = "/usr/share/pocketsphinx/model/en-us"
OTHER_SAMPLE = 40   # narrator rows besides the letters and the "X for word" rows
DECODE_PEAK_DB = -20

# Letter names by their phonemes in the table, and the words a listener may hear for them.
LETTERS = {
    "'eI": "a", "b'i:": "b", "s'i:": "c", "d'i:": "d", "'i:": "e", "'Ef": "f", "dZ'i:": "g",
    "'eItS": "h", "'aI": "i", "dZ'eI": "j", "k'eI": "k", "'El": "l", "'Em": "m", "'En": "n",
    "'oU": "o", "p'i:": "p", "kj'u:": "q", "'A@": "r", "'Es": "s", "t'i:": "t", "j'u:": "u",
    "v'i:": "v", "d'Vb@Lj,u:": "w", "'Eks": "x", "w'aI": "y", "z'i:": "z",
}
OTHER_PHONEMES = {"hm:": "hmm"}
SOUNDS_LIKE = {
    "ay": "a", "eh": "a", "be": "b", "bee": "b", "see": "c", "sea": "c", "si": "c", "dee": "d",
    "ee": "e", "eff": "f", "ef": "f", "gee": "g", "ji": "g", "aitch": "h", "eye": "i", "aye": "i",
    "jay": "j", "kay": "k", "okay": "k", "el": "l", "elle": "l", "em": "m", "en": "n", "oh": "o",
    "owe": "o", "pee": "p", "pea": "p", "queue": "q", "cue": "q", "are": "r", "ar": "r", "es": "s",
    "ess": "s", "tea": "t", "tee": "t", "you": "u", "yew": "u", "ewe": "u", "vee": "v", "ex": "x",
    "why": "y", "wye": "y", "zee": "z",
    # other words that sound the same, and spellings of one word
    "four": "for", "fore": "for", "two": "to", "too": "to", "won": "one", "bye": "by", "buy": "by",
    "ladybird": "lady bird", "yoyo": "yo yo", "christmas": "xmas",
}


def load_generator(path: str):
    spec = importlib.util.spec_from_file_location("gen_sounds", path)
    module = importlib.util.module_from_spec(spec)
    sys.modules["gen_sounds"] = module
    spec.loader.exec_module(module)
    return module


def words(text: str) -> list[str]:
    text = text.lower().replace("-", " ")
    out = []
    for w in re.findall(r"[a-z']+", text):
        w = w.strip("'")
        if w:
            out += SOUNDS_LIKE.get(w, w).split()
    return out


def reference(text: str) -> str | None:
    """The row's text with its letter names spelled as letters; None when it holds other phonemes."""
    unknown = []

    def letter(m: re.Match) -> str:
        name = LETTERS.get(m.group(1)) or OTHER_PHONEMES.get(m.group(1))
        if name is None:
            unknown.append(m.group(1))
        return f" {name} "

    plain = re.sub(r"\[\[(.*?)\]\]", letter, text)
    return None if unknown else plain


# Pimmi's own calls with words; the kiss is not one.
PIMMI = ("PimmiComeOnSound", "SuperbSound", "PimmiNoSound1", "PimmiWowSound1", "PimmiGoodSound",
         "PimmiIntelligentSound", "PimmiWrongSound", "PimmiWaitingSound", "GoodbyeSound")


def sample(rows) -> tuple[dict[str, list[tuple[str, str]]], set[str]]:
    """(asset, reference text) of the narrator's and of Pimmi's sample rows, and the names of the
    26 "X for word" rows among them (the first of each letter)."""
    narrator, pimmi, letters, for_word, other = [], [], [], [], []
    seen_for = set()
    for row in rows:
        if row.kind != "voice" or row.segments[0].preset.name != "say":
            continue
        seg = row.segments[0]
        ref = reference(seg.text)
        if ref is None or not words(ref):
            continue
        if row.name in PIMMI:
            pimmi.append((row.name, ref))
        elif seg.params.get("shift") or seg.params.get("formant"):
            continue
        elif re.fullmatch(r"[A-Z]Sound", row.name):
            letters.append((row.name, ref))
        elif re.fullmatch(r"[A-Z]For\w+", row.name) and row.name[0] not in seen_for:
            seen_for.add(row.name[0])
            for_word.append((row.name, ref))
        elif not re.fullmatch(r"Phonic\w+|Pro[A-Z]", row.name):
            other.append((row.name, ref))
    narrator = letters + for_word + random.Random(26).sample(other, min(OTHER_SAMPLE, len(other)))
    return {"narrator": narrator, "pimmi": pimmi}, {name for name, _ in for_word}


def decode(ogg: str, tmp: str, level: float = DECODE_PEAK_DB) -> str:
    wav = os.path.join(tmp, os.path.basename(ogg) + ".wav")
    # The decoder's cepstral mean starts from a typical speaking level and a quiet room: every
    # recording is brought to one peak level (the game's -3 dBFS makes it mishear) and padded;
    # -R keeps the dither of the conversion, and so the decoding, the same from run to run.
    subprocess.run(["sox", "-R", "-V1", ogg, "-r", "16000", "-c", "1", "-b", "16", wav, "gain", "-n", str(level),
                    "pad", "0.5", "0.5"], check=True)
    proc = subprocess.run(["pocketsphinx_continuous", "-infile", wav, "-hmm", f"{MODEL}/en-us",
                           "-lm", f"{MODEL}/en-us.lm.bin", "-dict", f"{MODEL}/cmudict-en-us.dict",
                           "-logfn", os.devnull], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                          text=True, check=True)
    return " ".join(proc.stdout.split())


def edits(ref: list[str], hyp: list[str]) -> int:
    row = list(range(len(hyp) + 1))
    for i, r in enumerate(ref, 1):
        prev, row[0] = row[0], i
        for j, h in enumerate(hyp, 1):
            prev, row[j] = row[j], min(row[j] + 1, row[j - 1] + 1, prev + (r != h))
    return row[-1]


def report(group: str, results: list[tuple[str, str, str]], for_word: set[str], worst: int = 10) -> None:
    total_edits = total_words = exact = 0
    scored = []
    missing = []
    for name, ref, hyp in results:
        r, h = words(ref), words(hyp)
        e = edits(r, h)
        total_edits += e
        total_words += len(r)
        exact += e == 0
        scored.append((e / len(r), name, ref.strip(), hyp))
        if name in for_word and not set(r[2:]) <= set(h):
            missing.append(name)
    print(f"{group}: {len(results)} rows, word error rate {100 * total_edits / max(1, total_words):.0f} %, "
          f"heard exactly {exact}")
    for wer, name, ref, hyp in sorted(scored, key=lambda s: (-s[0], s[1]))[:worst]:
        print(f"  {100 * wer:4.0f} %  {name:28} {' '.join(ref.split())!r} -> {hyp!r}")
    if any(n in for_word for n, _, _ in results):
        print(f"  'X for word' rows without their word: {len(missing)} of {len(for_word)} {' '.join(missing)}")


def main(argv: list[str]) -> int:
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--table", default=os.path.join(HERE, "..", "assets", "sounds.tsv"))
    ap.add_argument("--generator", default=os.path.join(HERE, "..", "tools", "gen_sounds.py"))
    ap.add_argument("--sounds", help="folder of built recordings (<asset>.ogg); default: render the sample")
    ap.add_argument("--jobs", type=int, default=min(8, os.cpu_count() or 1))
    ap.add_argument("--list", action="store_true", help="print the sample and stop")
    ap.add_argument("--worst", type=int, default=10, help="how many of the worst rows to print")
    ap.add_argument("--group", choices=("narrator", "pimmi"), help="only this group")
    ap.add_argument("--level", type=float, default=DECODE_PEAK_DB, help="peak dBFS the recordings are decoded at")
    args = ap.parse_args(argv)

    gen = load_generator(args.generator)
    groups, for_word = sample(gen.read_table(args.table))
    if args.group:
        groups = {args.group: groups[args.group]}
    if args.list:
        for group, rows in groups.items():
            print(group, " ".join(name for name, _ in rows))
        return 0
    with tempfile.TemporaryDirectory(prefix="speech-wer-") as tmp:
        sounds = args.sounds
        if not sounds:
            names = [name for rows in groups.values() for name, _ in rows]
            subprocess.run([sys.executable, args.generator, "--table", args.table, "--out", tmp, "--quiet",
                            "--jobs", str(args.jobs), "--only"] + names, check=True)
            sounds = os.path.join(tmp, "sounds")
        with concurrent.futures.ThreadPoolExecutor(max_workers=args.jobs) as pool:
            for group, rows in groups.items():
                hyps = pool.map(lambda r: decode(os.path.join(sounds, r[0] + ".ogg"), tmp, args.level), rows)
                report(group, [(name, ref, hyp) for (name, ref), hyp in zip(rows, hyps)], for_word, args.worst)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
