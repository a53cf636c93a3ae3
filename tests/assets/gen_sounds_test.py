"""The recording generator's speech: phoneme input, festival scripts and voices, failures, cache."""

import contextlib
import importlib.util
import io
import math
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
from unittest import mock

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
spec = importlib.util.spec_from_file_location("gen_sounds", os.path.join(SOURCE, "tools", "gen_sounds.py"))
gen = importlib.util.module_from_spec(spec)
sys.modules["gen_sounds"] = gen
spec.loader.exec_module(gen)

HAVE_SOX = shutil.which("sox") is not None
HTS_VOICE = next((v for v in gen.HTS_VOICES if os.path.isfile(v)), "")
HAVE_FESTIVAL = shutil.which("festival") is not None and bool(HTS_VOICE)


class PhonemeInput(unittest.TestCase):
    def test_espeak_phonemes_become_festival_phones(self):
        cases = {
            "'eI": ["ey1"],
            "kj'u:": ["k", "y", "uw1"],
            "'eItS": ["ey1", "ch"],
            "'A@": ["aa1", "r"],
            "d'Vb@Lj,u:": ["d", "ah1", "b", "ax0", "l", "y", "uw2"],
            "h,A:l@p'eInjoU": ["hh", "aa2", "l", "ax0", "p", "ey1", "n", "y", "ow0"],
            "f:": ["f", "f"],
            "hm:": ["hh", "m", "m"],
            "ks": ["k", "s"],
        }
        for phonemes, phones in cases.items():
            with self.subTest(phonemes=phonemes):
                self.assertEqual(gen.festival_phones(phonemes), phones)

    def test_phonemes_festival_cannot_speak_are_refused(self):
        for phonemes in ("", "'", "q", "b'i:Q", ":f", "'eI:"):
            with self.subTest(phonemes=phonemes), self.assertRaises(gen.TableError):
                gen.festival_phones(phonemes)

    def test_texts_must_write_lone_letters_and_vowelless_words_as_phonemes(self):
        good = ["Tap on capital [[d'Vb@Lj,u:]]!", "[['eI]] for apple", "Aha, a letter is formed!",
                "I'm waiting! [[hm:]], [[hm:]].", "[['Eks]] for X-ray", "Look for [[dZ'i:]]."]
        bad = ["A for apple", "Look for G.", "Tap on small b.", "I'm waiting! Hmm.", "[[b'i:] for ball",
               "[[q]] for queen", "Shh!"]
        for text in good:
            with self.subTest(text=text):
                gen.check_speech_text(text)
        for text in bad:
            with self.subTest(text=text), self.assertRaises(gen.TableError):
                gen.check_speech_text(text)

    def test_the_table_speaks(self):
        rows = gen.read_table(os.path.join(SOURCE, "assets", "sounds.tsv"))
        spoken = [r for r in rows if "speech" in r.tools()]
        self.assertGreater(len(spoken), 400)


class FestivalScript(unittest.TestCase):
    def test_text_is_quoted_and_phoneme_groups_become_words(self):
        script = gen.festival_script("Say \"[[b'i:]]\" \\ [[s'i:]]!", "/v/x.htsvoice", 0.9, "/o/a.wav")
        self.assertIn('(Utterance Text "Say \\"zqxa\\" \\\\ zqxb!")', script)
        self.assertIn('(lex.add.entry (list "zqxa" nil (lex.syllabify.phstress \'(b iy1))))', script)
        self.assertIn('(lex.add.entry (list "zqxb" nil (lex.syllabify.phstress \'(s iy1))))', script)
        self.assertIn('(list "-m" "/v/x.htsvoice") (list "-r" 0.9000)', script)

    @unittest.skipUnless(HAVE_FESTIVAL, "festival or its voice is not installed")
    def test_letters_are_spoken_by_their_names(self):
        cases = [("[['eI]] for apple", "ey f ao r ae p"),
                 ("Tap on capital [[d'Vb@Lj,u:]]!", "k ae p ax t ax l d ah b ax l y uw"),
                 ("Look for [[dZ'i:]].", "f ao r jh iy"),
                 ("[['Eks]]", "eh k s")]
        with tempfile.TemporaryDirectory() as tmp:
            for text, phones in cases:
                with self.subTest(text=text):
                    script = os.path.join(tmp, "s.scm")
                    wav = os.path.join(tmp, "s.wav")
                    with open(script, "w") as f:
                        f.write(gen.festival_script(text, HTS_VOICE, 1.0, wav))
                        f.write("(print (mapcar item.name (utt.relation.items spoken 'Segment)))\n")
                    out = subprocess.run(["festival", "--batch", script], capture_output=True, text=True, check=True)
                    spoken = out.stdout.replace('"', "").strip("()\n ")
                    self.assertIn(phones, spoken)
                    self.assertGreater(os.path.getsize(wav), 1000)


def hts_voice(lf0_means, alpha="0.45"):
    """A voice file with two states of log-F0 pdfs (one and two pdfs) and nothing else."""
    counts = [1, len(lf0_means) - 1]
    pdfs = b"".join(struct.pack("<7f", m, 0.1, 0.2, 0.01, 0.02, 0.03, 0.9) for m in lf0_means)
    data = b"DURATION" + struct.pack("<2i", *counts) + pdfs
    start, end = 8, len(data) - 1
    header = ("[GLOBAL]\nNUM_STATES:2\n[STREAM]\nIS_MSD[LF0]:1\nNUM_WINDOWS[LF0]:3\n"
              f"OPTION[MCP]:ALPHA={alpha}\n[POSITION]\nSTREAM_PDF[LF0]:{start}-{end}\n[DATA]\n")
    return header.encode() + data


def read_voice(data):
    start = data.index(b"[DATA]\n") + 7
    header = data[:start].decode()
    n = (len(data) - start - 16) // 28
    pdfs = [struct.unpack_from("<7f", data, start + 16 + 28 * i) for i in range(n)]
    return header, data[start:start + 16], pdfs


class DerivedVoice(unittest.TestCase):
    def test_pitch_moves_only_the_log_f0_means(self):
        original = hts_voice([5.0, 5.2, 5.4])
        header, head, pdfs = read_voice(gen.derive_hts_voice(original, 1200, 0))
        _, head0, pdfs0 = read_voice(original)
        self.assertEqual(head, head0)
        self.assertIn("ALPHA=0.4500", header)
        for new, old in zip(pdfs, pdfs0):
            self.assertAlmostEqual(new[0], old[0] + math.log(2), places=5)
            self.assertEqual(new[1:], old[1:])

    def test_formants_move_with_the_all_pass_constant(self):
        self.assertAlmostEqual(gen.hts_alpha(0.45, 0), 0.45)
        self.assertLess(gen.hts_alpha(0.45, 200), 0.45)      # a shorter vocal tract
        self.assertGreater(gen.hts_alpha(0.45, -200), 0.45)
        header, _, _ = read_voice(gen.derive_hts_voice(hts_voice([5.0, 5.1]), 0, 200))
        self.assertIn(f"ALPHA={gen.hts_alpha(0.45, 200):.4f}", header)

    def test_a_voice_of_another_layout_is_refused(self):
        good = hts_voice([5.0, 5.1])
        for broken in (good.replace(b"IS_MSD[LF0]:1", b"IS_MSD[LF0]:0"), good[:-4], b"no data"):
            with self.subTest(broken=broken[:30]), self.assertRaises(gen.ToolError):
                gen.derive_hts_voice(broken, 100, 0)


def table(tmp, rows):
    path = os.path.join(tmp, "sounds.tsv")
    with open(path, "w") as f:
        f.write("asset\tkind\tids\tfactor\tloop\trecipe\n")
        for i, (name, kind, recipe) in enumerate(rows):
            f.write(f"{name}\t{kind}\tSOUND_{name.upper()}={i}\t1\tonce\t{recipe}\n")
    return gen.read_table(path)


def run_generate(rows, out, **kw):
    err, out_text = io.StringIO(), io.StringIO()
    with contextlib.redirect_stderr(err), contextlib.redirect_stdout(out_text):
        status = gen.generate(rows, out, 2, False, None, False, **kw)
    return status, err.getvalue() + out_text.getvalue()


@unittest.skipUnless(HAVE_SOX, "sox is not installed")
class Failures(unittest.TestCase):
    """A stand-in festival shows how the generator takes each way the real one can fail."""

    def fake_festival(self, tmp, body):
        bin_dir = os.path.join(tmp, "bin")
        os.makedirs(bin_dir, exist_ok=True)
        tool = os.path.join(bin_dir, "festival")
        with open(tool, "w") as f:
            f.write("#!/bin/sh\n" + body + "\n")
        os.chmod(tool, 0o755)
        voice = os.path.join(tmp, "voice.htsvoice")
        with open(voice, "wb") as f:
            f.write(hts_voice([5.0, 5.1]))
        return mock.patch.multiple(gen, HTS_VOICES=(voice,)), \
            mock.patch.dict(os.environ, {"PATH": bin_dir + os.pathsep + os.environ["PATH"]})

    def test_a_festival_failure_fails_its_row_only(self):
        # The wav the script names: festival's script holds it as the last quoted path.
        silent = 'w=$(grep -o "[^\\"]*\\.wav" "$2" | tail -1); sox -n -r 16000 -c 1 "$w" trim 0 0.5'
        cases = {"exits with an error": ("echo 'SIOD ERROR: bad' >&2; exit 255", "festival failed (255): SIOD ERROR: bad"),
                 "writes nothing": ("exit 0", "festival wrote no audio"),
                 "speaks silence": (silent, "renders silence")}
        for what, (body, message) in cases.items():
            with self.subTest(what), tempfile.TemporaryDirectory() as tmp:
                voice, path = self.fake_festival(tmp, body)
                rows = table(tmp, [("Spoken", "voice", 'say "Hello!"'), ("Popped", "effect", "pop")])
                with voice, path:
                    status, log = run_generate(rows, os.path.join(tmp, "out"))
                self.assertEqual(status, 1)
                self.assertIn(f"error: Spoken: {message}", log)
                self.assertNotIn("error: Popped", log)
                sounds = os.path.join(tmp, "out", "sounds")
                self.assertFalse(os.path.exists(os.path.join(sounds, "Spoken.ogg")))
                self.assertTrue(os.path.getsize(os.path.join(sounds, "Popped.ogg")) > 0)

    def test_without_festival_espeak_speaks_with_one_warning(self):
        real_which = shutil.which
        with mock.patch.object(gen.shutil, "which", lambda t: None if t == "festival" else real_which(t)):
            _, _, engine, _ = gen.find_tools(None)
            warning = gen.missing_tools_warning(set(), engine, 0)
        if real_which("espeak-ng"):
            self.assertEqual(engine, "espeak-ng")
            self.assertEqual(warning, "gen_sounds: warning: festival not found; speech by espeak-ng")
        with tempfile.TemporaryDirectory() as tmp:
            row = table(tmp, [("Spoken", "voice", 'say "Hello!"')])[0]
        # A recording made by the stand-in is rendered again once festival is there.
        self.assertNotEqual(row.digest("festival"), row.digest("espeak-ng"))


@unittest.skipUnless(HAVE_SOX, "sox is not installed")
class SharedCache(unittest.TestCase):
    def test_a_second_output_folder_copies_what_the_first_rendered(self):
        with tempfile.TemporaryDirectory() as tmp:
            rows = table(tmp, [("Popped", "effect", "pop"), ("Clicked", "effect", "click count=2")])
            cache = os.path.join(tmp, "cache")
            status, log = run_generate(rows, os.path.join(tmp, "debug"), cache_dir=cache)
            self.assertEqual(status, 0)
            self.assertIn("rendered 2, cached 0", log)
            status, log = run_generate(rows, os.path.join(tmp, "release"), cache_dir=cache)
            self.assertEqual(status, 0)
            self.assertIn("rendered 0, cached 2", log)
            for name in ("Popped", "Clicked"):
                with open(os.path.join(tmp, "debug", "sounds", name + ".ogg"), "rb") as a, \
                        open(os.path.join(tmp, "release", "sounds", name + ".ogg"), "rb") as b:
                    self.assertEqual(a.read(), b.read())
            # A row that changed is rendered, and the cache keeps only what the table holds.
            rows = table(tmp, [("Popped", "effect", "pop freq=900")])
            status, log = run_generate(rows, os.path.join(tmp, "release"), cache_dir=cache)
            self.assertIn("rendered 1, cached 0", log)
            self.assertEqual(len(os.listdir(cache)), 1)


if __name__ == "__main__":
    unittest.main()
