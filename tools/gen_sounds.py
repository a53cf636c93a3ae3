#!/usr/bin/env python3
"""Generates the stand-in recordings listed in assets/sounds.tsv.

Every row of the table names an asset and a recipe. The recipe is rendered with festival's HTS
voice (speech; espeak-ng where festival is missing), sox (synthesis, mixing, encoding) and fluidsynth
(instrument notes and tunes) into <out>/sounds/<asset>.ogg. Outputs are cached by a hash of the
recipe, the speech engine and GENERATOR_VERSION, so a rerun only renders changed rows. The recipe
language is described in tools/README.md.

Exit status: 0 on success (rows whose tools are missing are skipped with one warning), 1 when a
tool fails or a recipe renders silence, 2 when the table itself is malformed.
"""

from __future__ import annotations

import argparse
import concurrent.futures
import dataclasses
import hashlib
import math
import os
import random
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import threading
import time
import wave
from typing import Callable

# Bump when a preset, a tune or the post-processing changes what a recipe renders.
GENERATOR_VERSION = "3"

RATE = 44100
KINDS = ("voice", "effect", "note", "music")
HEADER = ("asset", "kind", "ids", "factor", "loop", "recipe")
NO_ASSET = "-"   # a row of ids that have no sound object: every other column "-" too
PEAK_DB = -3.0
SOUNDFONTS = ("/usr/share/sounds/sf2/TimGM6mb.sf2",)
MANIFEST = ".manifest.tsv"
SKIPPED = ".skipped"
PROG = "gen_sounds"

NAME_RE = re.compile(r"^[A-Za-z0-9_]+$")
ID_RE = re.compile(r"^(SOUND|MUSIC)_[A-Za-z0-9_]+=\d+$")
FACTOR_RE = re.compile(r"^\d+(\.\d+)?$")
LOOPS = {"loop": True, "once": False}
# The id spaces: the game keeps one slot per value, so values must lie inside them.
ID_SLOTS = {"SOUND": 900, "MUSIC": 21}


class TableError(Exception):
    """The table or a recipe is malformed."""


class ToolError(Exception):
    """A tool that exists failed, or a recipe rendered nothing audible."""


# ---------------------------------------------------------------------------------------------
# Notes, chords and MIDI files

NOTE_RE = re.compile(r"^([A-Ga-g])([#b]?)(-?\d)$")
PITCH_CLASS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
CHORD_RE = re.compile(r"^([A-G])([#b]?)(m7|maj7|m|7|6|sus4|dim)?$")
CHORD_SHAPES = {None: (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10),
                "maj7": (0, 4, 7, 11), "6": (0, 4, 7, 9), "sus4": (0, 5, 7), "dim": (0, 3, 6)}


def parse_pitch(token: str) -> int:
    """A note name (C4 = 60, F#5, Bb3) or a MIDI number (drum keys)."""
    if token.isdigit():
        key = int(token)
    else:
        m = NOTE_RE.match(token)
        if not m:
            raise TableError(f"bad note '{token}'")
        letter, accidental, octave = m.groups()
        key = 12 * (int(octave) + 1) + PITCH_CLASS[letter.upper()] + {"": 0, "#": 1, "b": -1}[accidental]
    if not 0 <= key <= 127:
        raise TableError(f"note '{token}' out of range")
    return key


def parse_notes(text: str) -> list[tuple[list[int], float]]:
    """'C5:1 r:0.5 E5+G5:2' -> [([72], 1.0), ([], 0.5), ([76, 79], 2.0)]; the length is in beats."""
    out = []
    for token in text.split():
        pitch, _, beats = token.partition(":")
        try:
            length = float(beats) if beats else 1.0
        except ValueError:
            raise TableError(f"bad length in '{token}'") from None
        if length <= 0:
            raise TableError(f"bad length in '{token}'")
        keys = [] if pitch == "r" else [parse_pitch(p) for p in pitch.split("+")]
        out.append((keys, length))
    if not out:
        raise TableError("empty note list")
    return out


def parse_chords(text: str) -> list[tuple[tuple[int, ...], float]]:
    """'C F:2 G7:2' -> [(pitch classes, beats or 0 for a whole bar), ...]."""
    out = []
    for token in text.split():
        name, _, beats = token.partition(":")
        m = CHORD_RE.match(name)
        if not m:
            raise TableError(f"bad chord '{token}'")
        root = (PITCH_CLASS[m.group(1)] + {"": 0, "#": 1, "b": -1}[m.group(2)]) % 12
        out.append((tuple((root + i) % 12 for i in CHORD_SHAPES[m.group(3)]), float(beats) if beats else 0.0))
    return out


@dataclasses.dataclass
class Note:
    start: float      # seconds
    length: float     # seconds
    channel: int      # 1..16, 10 is the drum kit
    program: int      # GM program, 0-based
    key: int
    velocity: int


def vlq(value: int) -> bytes:
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.append(0x80 | (value & 0x7F))
        value >>= 7
    return bytes(reversed(out))


def midi_file(notes: list[Note], end: float, volumes: dict[int, int] | None = None,
              pans: dict[int, int] | None = None) -> bytes:
    """A format-0 SMF at 1000 ticks per second (tempo 60 bpm, 1000 ticks per quarter)."""
    events: list[tuple[int, int, bytes]] = []   # (tick, order, message); note-offs sort first
    programs: dict[int, int] = {}
    for n in notes:
        ch = n.channel - 1
        if n.channel != 10 and programs.get(ch) != n.program:
            programs[ch] = n.program
            events.append((round(n.start * 1000), 1, bytes([0xC0 | ch, n.program])))
        on = round(n.start * 1000)
        off = max(on + 1, round((n.start + n.length) * 1000))
        events.append((on, 2, bytes([0x90 | ch, n.key, max(1, min(127, n.velocity))])))
        events.append((off, 0, bytes([0x80 | ch, n.key, 0])))
    for ch, value in (volumes or {}).items():
        events.append((0, 1, bytes([0xB0 | (ch - 1), 7, value])))
    for ch, value in (pans or {}).items():
        events.append((0, 1, bytes([0xB0 | (ch - 1), 10, value])))
    events.sort(key=lambda e: (e[0], e[1]))
    track = bytearray(b"\x00\xff\x51\x03\x0f\x42\x40")    # tempo: one quarter per second
    now = 0
    for tick, _, message in events:
        track += vlq(tick - now) + message
        now = tick
    track += vlq(max(0, round(end * 1000) - now)) + b"\xff\x2f\x00"
    return (b"MThd" + (6).to_bytes(4, "big") + (0).to_bytes(2, "big") + (1).to_bytes(2, "big")
            + (1000).to_bytes(2, "big") + b"MTrk" + len(track).to_bytes(4, "big") + bytes(track))


# ---------------------------------------------------------------------------------------------
# Tunes of the music rows: chord progression, melody and an accompaniment style. Every melody is
# written in C and moved to the tune's key by `shift`, so the twelve loops sit in twelve keys.

@dataclasses.dataclass(frozen=True)
class Tune:
    bpm: float
    meter: int              # beats per bar
    shift: int              # semitones from C
    chords: str             # one chord per bar unless a length in beats is given
    melody: str
    lead: int               # GM programs
    comp: int
    comp_style: str         # oompah, waltz, arp, pad, strum, block
    bass: int | None
    drums: str | None       # pop, light, shaker, calypso

    def beats(self) -> float:
        return sum(length for _, length in parse_notes(self.melody))

    def seconds(self) -> float:
        return self.beats() * 60.0 / self.bpm


TUNES: dict[str, Tune] = {
    "welcome": Tune(132, 4, 0, "C F G C Am F G C",
                    "E5:1 G5:1 C6:1 G5:1  A5:1 F5:1 C5:1 F5:1  G5:1 B5:0.5 A5:0.5 G5:1 D5:1  E5:1.5 D5:0.5 C5:2 "
                    "C5:1 E5:1 A5:1 E5:1  F5:1 A5:1 C6:1 A5:1  B5:1 A5:0.5 G5:0.5 F5:1 D5:1  C5:3 r:1",
                    73, 45, "oompah", 32, "pop"),
    "calm_marimba": Tune(96, 4, 5, "C G F G",
                         "E5:1 G5:1 C6:1.5 B5:0.5  B5:1 A5:0.5 G5:0.5 D5:2  A5:1 G5:1 F5:1 E5:1  "
                         "D5:1 E5:0.5 F5:0.5 G5:2",
                         12, 89, "pad", 33, None),
    "ukulele": Tune(112, 3, -5, "C F G C Am F G C",
                    "G4:1 C5:1 E5:1  A5:1.5 G5:0.5 F5:1  D5:1 B4:1 G4:1  C5:2 r:1  "
                    "E5:1 C5:1 A4:1  A4:1 C5:1 F5:1  E5:1 D5:1 B4:1  C5:2 r:1",
                    24, 24, "strum", 32, None),
    "soft_bells": Tune(88, 4, 2, "C Am F G",
                       "E5:1 G5:1 C6:2  C6:1 B5:1 A5:2  A5:1 C6:1 F5:1 A5:1  G5:1 F5:1 D5:1 B4:1",
                       8, 88, "pad", 32, None),
    "gentle_piano": Tune(80, 4, 3, "C Em F G",
                         "E5:1.5 D5:0.5 C5:1 G4:1  B4:1 E5:1 G5:2  A5:1 G5:0.5 F5:0.5 E5:1 C5:1  "
                         "D5:1 G5:1 B4:1 D5:1",
                         0, 0, "arp", 32, None),
    "music_box": Tune(100, 3, -3, "C G Am F C F G C",
                      "G5:1 E5:1 C5:1  D5:1 G5:1 B5:1  C6:1 B5:0.5 A5:0.5 E5:1  F5:2 A5:1  "
                      "G5:1 C6:1 G5:1  A5:1 F5:1 C5:1  D5:1 B4:1 D5:1  C5:2 r:1",
                      10, 10, "waltz", None, None),
    "toy_piano": Tune(140, 4, -2, "C C F F G G C C",
                      "C5:0.5 E5:0.5 G5:0.5 E5:0.5 C6:1 G5:1  E5:0.5 G5:0.5 E5:0.5 C5:0.5 G4:2  "
                      "F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:1 C5:1  A4:0.5 C5:0.5 F5:0.5 A5:0.5 C6:2  "
                      "B5:0.5 A5:0.5 G5:0.5 F5:0.5 D5:1 G5:1  B4:0.5 D5:0.5 G5:0.5 B5:0.5 D6:2  "
                      "C6:0.5 G5:0.5 E5:0.5 G5:0.5 C6:1 E5:1  C5:1 G4:1 C5:1 r:1",
                      1, 45, "oompah", 32, "light"),
    "kalimba": Tune(120, 4, 4, "C Am Dm G C G",
                    "G5:1 E5:1 G5:1 C6:1  A5:1 E5:1 C5:2  D5:1 F5:1 A5:1 F5:1  G5:1.5 F5:0.5 D5:2  "
                    "E5:1 G5:1 C6:1 E6:1  D6:1 B5:1 G5:2",
                    108, 11, "arp", 32, "shaker"),
    "steel_drums": Tune(126, 4, -4, "C F C G C F G C",
                        "E5:0.5 G5:1 E5:0.5 C5:1 E5:1  F5:0.5 A5:1 F5:0.5 C5:1 A4:1  G5:0.5 E5:1 G5:0.5 C6:2  "
                        "B5:0.5 G5:1 D5:0.5 B4:2  E5:0.5 G5:1 E5:0.5 C5:1 E5:1  A5:0.5 C6:1 A5:0.5 F5:1 A5:1  "
                        "G5:0.5 F5:0.5 E5:0.5 D5:0.5 B4:1 D5:1  C5:2 r:2",
                        114, 114, "block", 33, "calypso"),
    "clarinet": Tune(104, 4, 1, "C G Am F G C",
                     "C5:1 D5:1 E5:1 G5:1  D5:2 B4:2  C5:1 E5:1 A5:1 G5:1  F5:1 E5:1 C5:2  "
                     "D5:1 E5:1 F5:1 B4:1  C5:3 r:1",
                     71, 45, "oompah", 32, "light"),
    "chiptune": Tune(150, 4, -1, "C Am F G C Am F G",
                     "C5:0.5 C5:0.5 G5:0.5 G5:0.5 E5:1 C5:1  A4:0.5 C5:0.5 E5:0.5 A5:0.5 G5:2  "
                     "F5:0.5 F5:0.5 A5:0.5 C6:0.5 A5:1 F5:1  G5:0.5 A5:0.5 B5:0.5 D6:0.5 B5:2  "
                     "E6:0.5 D6:0.5 C6:0.5 G5:0.5 E5:1 G5:1  A5:0.5 G5:0.5 E5:0.5 C5:0.5 A4:2  "
                     "F5:0.5 G5:0.5 A5:0.5 F5:0.5 G5:0.5 A5:0.5 B5:1  D6:1 B5:1 G5:2",
                     80, 81, "arp", 38, "pop"),
    "banjo": Tune(144, 4, -6, "C G C F C G F C",
                  "G4:0.5 C5:0.5 E5:0.5 G5:0.5 E5:0.5 C5:0.5 E5:1  D5:0.5 G5:0.5 B5:0.5 G5:0.5 D5:1 B4:1  "
                  "C5:0.5 E5:0.5 G5:0.5 C6:0.5 G5:1 E5:1  F5:0.5 A5:0.5 C6:0.5 A5:0.5 F5:2  "
                  "E5:1 G5:0.5 E5:0.5 C5:1 E5:1  D5:1 B4:0.5 D5:0.5 G5:2  "
                  "A5:0.5 G5:0.5 F5:0.5 E5:0.5 D5:1 F5:1  E5:1 D5:1 C5:2",
                  105, 25, "strum", 32, "pop"),
}

DRUM_PATTERNS = {   # (key, beat in the bar, velocity); the bar is 4 beats, waltz bars use the first 3
    "pop": [(36, 0, 90), (36, 2, 85), (38, 1, 80), (38, 3, 80)] + [(42, b / 2, 55) for b in range(8)],
    "light": [(36, 0, 70)] + [(42, b, 45) for b in range(4)],
    "shaker": [(36, 0, 70), (36, 2, 60)] + [(70, b / 2, 50 if b % 2 else 65) for b in range(8)],
    "calypso": [(36, 0, 85), (36, 1.5, 70), (36, 2, 80), (38, 3, 70), (75, 1, 60), (75, 2.5, 60),
                (75, 3.5, 60)] + [(42, b / 2, 40) for b in range(8)],
}


def tune_notes(tune: Tune) -> list[Note]:
    """Melody, accompaniment, bass and drums of one pass of the loop."""
    beat = 60.0 / tune.bpm
    notes: list[Note] = []
    t = 0.0
    for keys, length in parse_notes(tune.melody):
        for k in keys:
            notes.append(Note(t * beat, length * beat * 0.95, 1, tune.lead, k + tune.shift, 96))
        t += length
    total = t
    bar = 0.0
    for pcs, length in parse_chords(tune.chords):
        length = length or tune.meter
        root = (pcs[0] + tune.shift) % 12
        voicing = [53 + (root - 5) % 12]
        for pc in pcs[1:]:
            k = voicing[0] + (pc - pcs[0]) % 12
            voicing.append(k)
        notes += comp_notes(tune, voicing, bar, length, beat)
        if tune.bass is not None:
            low = 40 + (root - 4) % 12
            fifth = low + 7 if low + 7 <= 52 else low - 5
            notes.append(Note(bar * beat, beat * 0.9, 3, tune.bass, low, 92))
            if length >= 4:
                notes.append(Note((bar + 2) * beat, beat * 0.9, 3, tune.bass, fifth, 84))
        if tune.drums:
            for key, b, vel in DRUM_PATTERNS[tune.drums]:
                if b < length:
                    notes.append(Note((bar + b) * beat, 0.1, 10, 0, key, vel))
        bar += length
    if abs(bar - total) > 1e-6:
        raise TableError(f"chords last {bar:g} beats, melody {total:g}")
    return notes


def comp_notes(tune: Tune, voicing: list[int], bar: float, length: float, beat: float) -> list[Note]:
    style, prog = tune.comp_style, tune.comp

    def chord(at: float, dur: float, vel: int, strum: float = 0.0) -> list[Note]:
        return [Note((bar + at) * beat + i * strum, dur * beat, 2, prog, k, vel) for i, k in enumerate(voicing)]

    out: list[Note] = []
    if style == "pad":
        out += chord(0, length, 58)
    elif style in ("oompah", "waltz"):
        for b in range(1, int(length)):
            if style == "waltz" or b % 2:
                out += chord(b, 0.45, 62)
    elif style == "block":
        for b in range(int(length)):
            out += chord(b, 0.4, 60)
    elif style == "strum":
        # Down-strums on the beats, light up-strums after the second and fourth.
        for b in sorted([float(x) for x in range(int(length))] + [x for x in (1.5, 3.5) if x < length]):
            out += chord(b, 0.45, 64 if b == int(b) else 50, strum=0.015)
    elif style == "arp":
        order = [0, 1, 2, 1] if len(voicing) < 4 else [0, 1, 2, 3]
        top = voicing + [voicing[0] + 12]
        for i in range(int(length * 2)):
            k = top[order[i % len(order)]] if i % 4 != 3 else top[-1]
            out.append(Note((bar + i / 2) * beat, 0.45 * beat, 2, prog, k, 58))
    else:
        raise TableError(f"unknown accompaniment '{style}'")
    return out


# ---------------------------------------------------------------------------------------------
# Speech. festival's HTS voice speaks every text; espeak-ng stands in where festival or the voice
# is missing. Inside a text, `[[...]]` is espeak-ng phoneme input; festival gets each group as a
# lexicon entry of the matching phones.

FESTIVAL_VOICE = "cmu_us_slt_arctic_hts"
HTS_VOICES = ("/usr/share/festival/voices/us/cmu_us_slt_arctic_hts/hts/cmu_us_slt_arctic_hts.htsvoice",)
NATURAL_PITCH = 65      # `say`'s default pitch: the voice as it is; ten steps make a semitone
NATURAL_SPEED = 140     # `say`'s default speed (words a minute): the voice's own pace

PHONEME_GROUP_RE = re.compile(r"\[\[(.*?)\]\]")
# A letter on its own is read as a word ("a") or guessed at, and a word without vowels ("Hmm") is
# spelled out: both are written as phonemes.
LONE_LETTER_RE = re.compile(r"(?<![\w'\[-])([A-HJ-Zb-z])(?![\w'\]-])")
NO_VOWEL_RE = re.compile(r"(?<![\w'])([b-df-hj-np-tv-xzB-DF-HJ-NP-TV-XZ]{2,})(?![\w'])")

# espeak-ng's English phonemes -> festival's phones. Vowel symbols carry the stress of the
# syllable they start; a ':' after a consonant lengthens it.
ESPEAK_VOWELS = {
    "a": ("ae",), "a#": ("ax",), "A:": ("aa",), "A": ("aa",), "A@": ("aa", "r"), "0": ("aa",),
    "V": ("ah",), "E": ("eh",), "e@": ("eh", "r"), "eI": ("ey",), "@": ("ax",), "@L": ("ax", "l"),
    "3:": ("er",), "3": ("er",), "@r": ("er",), "I": ("ih",), "I#": ("ih",), "i": ("iy",),
    "i:": ("iy",), "i@": ("iy", "ax"), "I@": ("ih", "r"), "aI": ("ay",), "aI@": ("ay", "ax"),
    "aU": ("aw",), "OI": ("oy",), "O:": ("ao",), "O": ("ao",), "O@": ("ao", "r"), "o@": ("ao", "r"),
    "oU": ("ow",), "U": ("uh",), "u:": ("uw",), "U@": ("uh", "r"),
}
ESPEAK_CONSONANTS = {
    "p": "p", "b": "b", "t": "t", "d": "d", "k": "k", "g": "g", "f": "f", "v": "v", "T": "th",
    "D": "dh", "s": "s", "z": "z", "S": "sh", "Z": "zh", "h": "hh", "m": "m", "n": "n", "N": "ng",
    "l": "l", "r": "r", "w": "w", "j": "y", "tS": "ch", "dZ": "jh",
}
ESPEAK_STRESS = {"'": 1, ",": 2, "%": 0}
ESPEAK_SYMBOLS = sorted(list(ESPEAK_VOWELS) + list(ESPEAK_CONSONANTS), key=len, reverse=True)


def festival_phones(phonemes: str) -> list[str]:
    """espeak-ng phonemes -> festival phones, vowels with their stress: "kj'u:" -> k y uw1."""
    out: list[str] = []
    stress = 0
    i = 0
    while i < len(phonemes):
        ch = phonemes[i]
        if ch in ESPEAK_STRESS:
            stress = ESPEAK_STRESS[ch]
            i += 1
            continue
        if ch == ":":
            if not out or out[-1][-1].isdigit():
                raise TableError(f"phonemes '{phonemes}': ':' lengthens a consonant only")
            out.append(out[-1])
            i += 1
            continue
        symbol = next((s for s in ESPEAK_SYMBOLS if phonemes.startswith(s, i)), None)
        if symbol is None:
            raise TableError(f"phonemes '{phonemes}': unknown phoneme at '{phonemes[i:]}'")
        if symbol in ESPEAK_VOWELS:
            first, *rest = ESPEAK_VOWELS[symbol]
            out.append(f"{first}{stress}")
            out += rest
            stress = 0
        else:
            out.append(ESPEAK_CONSONANTS[symbol])
        i += len(symbol)
    if not out:
        raise TableError("empty phonemes [[]]")
    return out


def check_speech_text(text: str) -> None:
    """A text must hold whole phoneme groups festival can speak and no lone letter."""
    for group in PHONEME_GROUP_RE.findall(text):
        festival_phones(group)
    plain = PHONEME_GROUP_RE.sub(" ", text)
    if "[[" in plain or "]]" in plain:
        raise TableError(f"unclosed phonemes in '{text}'")
    m = LONE_LETTER_RE.search(plain)
    if m:
        raise TableError(f"lone letter '{m.group(1)}' in '{text}': write its name as phonemes, e.g. [[b'i:]]")
    m = NO_VOWEL_RE.search(plain)
    if m:
        raise TableError(f"'{m.group(1)}' in '{text}' would be spelled out: write it as phonemes, e.g. [[hm:]]")


def scheme_string(text: str) -> str:
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def festival_script(text: str, voice_file: str, rate: float, wav: str) -> str:
    """A festival batch script that speaks `text` into `wav`; each phoneme group becomes a word."""
    words: dict[str, list[str]] = {}

    def word(m: re.Match) -> str:
        name = "zqx" + "".join(chr(ord("a") + int(d)) for d in str(len(words)))
        words[name] = festival_phones(m.group(1))
        return name

    plain = PHONEME_GROUP_RE.sub(word, text)
    lines = [f"(voice_{FESTIVAL_VOICE})",
             f'(set! hts_engine_params (list (list "-m" {scheme_string(voice_file)}) (list "-r" {rate:.4f})))']
    for name, phones in words.items():
        lines.append(f'(lex.add.entry (list "{name}" nil (lex.syllabify.phstress \'({" ".join(phones)}))))')
    lines.append(f"(set! spoken (utt.synth (Utterance Text {scheme_string(plain)})))")
    lines.append(f"(utt.save.wave spoken {scheme_string(wav)} 'riff)")
    return "\n".join(lines) + "\n"


def hts_alpha(alpha: float, cents: float) -> float:
    """The all-pass constant that moves the formants of a voice made with `alpha` by `cents`
    (at low frequencies, where the vowels' formants lie)."""
    q = (1 - alpha) / (1 + alpha) * 2 ** (cents / 1200)
    return (1 - q) / (1 + q)


def derive_hts_voice(data: bytes, pitch_cents: float, formant_cents: float) -> bytes:
    """An HTS voice file with its log-F0 means moved by `pitch_cents` and its formants by
    `formant_cents`; durations, spectra and intonation stay the voice's own."""
    start = data.find(b"[DATA]\n")
    if start < 0:
        raise ToolError("voice file without [DATA]")
    start += len(b"[DATA]\n")
    header = data[:start].decode("ascii", "replace")
    lf0 = re.search(r"^STREAM_PDF\[LF0\]:(\d+)-(\d+)$", header, re.M)
    states = re.search(r"^NUM_STATES:(\d+)$", header, re.M)
    alpha = re.search(r"^(OPTION\[MCP\]:ALPHA=)([0-9.]+)$", header, re.M)
    msd = re.search(r"^IS_MSD\[LF0\]:1$", header, re.M)
    windows = re.search(r"^NUM_WINDOWS\[LF0\]:3$", header, re.M)
    if not (lf0 and states and alpha and msd and windows):
        raise ToolError("voice file layout not understood")
    out = bytearray(data)
    first, last = start + int(lf0.group(1)), start + int(lf0.group(2))
    if last >= len(out):
        raise ToolError("voice file cut short")
    n_states = int(states.group(1))
    counts = struct.unpack_from(f"<{n_states}i", out, first)
    # Each log-F0 pdf: means of the value and its two deltas, their variances, the voiced weight.
    pdf = 7 * 4
    base = first + 4 * n_states
    if base + pdf * sum(counts) != last + 1:
        raise ToolError("voice file log-F0 models not understood")
    shift = pitch_cents / 1200 * math.log(2)
    for i in range(sum(counts)):
        value, = struct.unpack_from("<f", out, base + pdf * i)
        struct.pack_into("<f", out, base + pdf * i, value + shift)
    new_alpha = hts_alpha(float(alpha.group(2)), formant_cents)
    # Positions count from [DATA], so the header may change length.
    new_header = header[:alpha.start(2)] + f"{new_alpha:.4f}" + header[alpha.end(2):]
    return new_header.encode("ascii") + bytes(out[start:])


class Speech:
    """The engine that speaks (festival or espeak-ng) and the festival voices derived, once per run,
    for other pitches and formants."""

    def __init__(self, engine: str, hts_voice: str = "", workdir: str = ""):
        self.engine = engine
        self.hts_voice = hts_voice
        self.dir = workdir
        self.voices: dict[tuple[int, int], str] = {}
        self.lock = threading.Lock()

    def voice(self, pitch_cents: float, formant_cents: float) -> str:
        key = (round(pitch_cents), round(formant_cents))
        if key == (0, 0):
            return self.hts_voice
        with self.lock:
            if key not in self.voices:
                try:
                    with open(self.hts_voice, "rb") as f:
                        data = derive_hts_voice(f.read(), *key)
                    path = os.path.join(self.dir, f"voice_{key[0]}_{key[1]}.htsvoice")
                    with open(path, "wb") as f:
                        f.write(data)
                except OSError as e:
                    raise ToolError(f"festival voice: {e}") from None
                self.voices[key] = path
            return self.voices[key]


# ---------------------------------------------------------------------------------------------
# Rendering

@dataclasses.dataclass
class Sound:
    path: str
    fixed: bool = False     # exact length (a loop or a rhythm): no trimming, no fades
    stereo: bool = False


class Renderer:
    """Runs the tools for one row inside its own temporary folder."""

    def __init__(self, workdir: str, soundfont: str, name: str, speech: Speech | None = None):
        self.dir = workdir
        self.soundfont = soundfont
        self.name = name
        self.voice = speech or Speech("espeak-ng")
        self.count = 0

    def path(self, suffix: str = ".wav") -> str:
        self.count += 1
        return os.path.join(self.dir, f"t{self.count}{suffix}")

    def run(self, cmd: list[str]) -> None:
        try:
            proc = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, timeout=120)
        except (OSError, subprocess.TimeoutExpired) as e:
            raise ToolError(f"{cmd[0]}: {e}") from None
        if proc.returncode != 0:
            tail = (proc.stderr or proc.stdout).strip().splitlines()[-3:]
            raise ToolError(f"{os.path.basename(cmd[0])} failed ({proc.returncode}): {' | '.join(tail)}")

    # -- sources ----------------------------------------------------------------------------

    def synth(self, length: float, wave_: str, freq: str | None = None, fx: list[str] | None = None,
              fade: tuple[str, float, float] | None = None, at: float = 0.0) -> str:
        """One sox synth voice: wave at freq ('440', '800:200' sweeps), effects, envelope, offset."""
        out = self.path()
        cmd = ["sox", "-V1", "-r", str(RATE), "-c", "1", "-n", "-e", "floating-point", "-b", "32", out,
               "synth", f"{length:.4f}", wave_]
        if freq is not None:
            cmd.append(freq)
        cmd += fx or []
        if fade:
            kind, fin, fout = fade
            cmd += ["fade", kind, f"{fin:.4f}", f"{length:.4f}", f"{min(fout, length):.4f}"]
        if at > 0:
            cmd += ["pad", f"{at:.4f}"]
        self.run(cmd)
        return out

    def convert(self, src: str, fx: list[str] | None = None, channels: int = 1) -> str:
        out = self.path()
        self.run(["sox", "-V1", src, "-r", str(RATE), "-c", str(channels), "-e", "floating-point", "-b", "32",
                  out] + (fx or []))
        return out

    def speech(self, text: str, voice: str, pitch: int, speed: int, fx: list[str], formant: float = 0.0) -> str:
        """Speaks `text`: festival at `pitch` (ten steps a semitone from NATURAL_PITCH, formants kept),
        `speed` (words a minute) and `formant` (cents); espeak-ng with `voice`, `pitch` and `speed`."""
        raw = self.path()
        if self.voice.engine == "festival":
            voice_file = self.voice.voice((pitch - NATURAL_PITCH) * 10, formant)
            script = self.path(".scm")
            with open(script, "w", encoding="utf-8") as f:
                f.write(festival_script(text, voice_file, speed / NATURAL_SPEED, raw))
            self.run(["festival", "--batch", script])
            if file_size(raw) <= 44:
                raise ToolError("festival wrote no audio")
        else:
            txt = self.path(".txt")
            with open(txt, "w", encoding="utf-8") as f:
                f.write(text)
            # espeak-ng's pitch ends at 0 and 99; sox moves the rest, ten steps a semitone.
            if not 0 <= pitch <= 99:
                fx = ["pitch", str((pitch - min(99, max(0, pitch))) * 10)] + fx
                pitch = min(99, max(0, pitch))
            self.run(["espeak-ng", "-v", voice, "-s", str(speed), "-p", str(pitch), "-w", raw, "-f", txt])
        # Both engines lead with silence; cut it so speech starts where its segment is placed.
        return self.convert(raw, ["silence", "1", "0.005", "-50d"] + fx)

    def midi(self, notes: list[Note], end: float, channels: int = 1, volumes: dict[int, int] | None = None,
             pans: dict[int, int] | None = None) -> str:
        mid = self.path(".mid")
        with open(mid, "wb") as f:
            f.write(midi_file(notes, end, volumes, pans))
        raw = self.path()
        self.run(["fluidsynth", "-n", "-i", "-q", "-g", "0.6", "-r", str(RATE), "-T", "wav", "-O", "float",
                  "-F", raw, self.soundfont, mid])
        return self.convert(raw, channels=channels)

    # -- combining ----------------------------------------------------------------------------

    def mix(self, layers: list[tuple[str, float, float]], channels: int = 1) -> str:
        """Mixes (path, start seconds, gain dB) layers; the result is as long as the longest."""
        if len(layers) == 1:
            path, at, gain = layers[0]
            if at <= 0 and gain == 0:
                return path
            out = self.path()
            self.run(["sox", "-V1", "-v", f"{10 ** (gain / 20):.6f}", path, "-e", "floating-point", "-b", "32",
                      out, "pad", f"{max(0.0, at):.4f}"])
            return out
        out = self.path()
        cmd = ["sox", "-V1", "-m"]
        for path, at, gain in layers:
            cmd += ["-v", f"{10 ** (gain / 20):.6f}"]
            cmd.append(f"|sox -V1 {shlex.quote(path)} -p pad {at:.4f}" if at > 0 else path)
        cmd += ["-c", str(channels), "-e", "floating-point", "-b", "32", out]
        self.run(cmd)
        return out

    def loop(self, src: str, length: float, channels: int) -> str:
        """Cuts src to `length` and folds what rings on past it back onto the start, so the loop
        point is seamless. Sources are always rendered with a tail past `length`."""
        main, tail = self.path(), self.path()
        self.run(["sox", "-V1", src, main, "trim", "0", f"{length:.4f}"])
        # A tail longer than the loop would lengthen it; what rings on past two lengths is dropped.
        self.run(["sox", "-V1", src, tail, "trim", f"{length:.4f}", f"{length:.4f}"])
        return self.mix([(main, 0, 0), (tail, 0, 0)], channels)


# ---------------------------------------------------------------------------------------------
# Presets. Each takes the renderer, its parameters (defaults merged in) and the positional text,
# and returns a Sound. Parameters have the type of their default.

@dataclasses.dataclass
class Preset:
    name: str
    fn: Callable[..., Sound]
    defaults: dict
    positional: str | None
    tools: frozenset
    check: Callable[[dict, str | None], None] | None


PRESETS: dict[str, Preset] = {}


def preset(name: str, *, tools: tuple[str, ...] = ("sox",), positional: str | None = None,
           check: Callable[[dict, str | None], None] | None = None, **defaults):
    def register(fn):
        PRESETS[name] = Preset(name, fn, defaults, positional, frozenset(tools), check)
        return fn
    return register


def db(amount: float) -> float:
    return 20 * math.log10(amount) if amount > 0 else -120.0


def hz(key: float) -> float:
    return 440.0 * 2 ** ((key - 69) / 12)


def rng(p: dict, salt: str) -> random.Random:
    return random.Random(f"{salt}:{p.get('seed', 1)}")


def check_keys(p: dict, _text: str | None) -> None:
    keys = p["notes"].replace(",", " ").split()
    if not keys:
        raise TableError("empty note list")
    for k in keys:
        float(k) if re.match(r"^\d+(\.\d+)?$", k) else parse_pitch(k)


def note_list(text: str) -> list[float]:
    return [float(k) if re.match(r"^\d+(\.\d+)?$", k) else parse_pitch(k) for k in text.replace(",", " ").split()]


def check_say(p: dict, text: str | None) -> None:
    check_speech_text(text or "")
    if p["speed"] <= 0:
        raise TableError("speed must be above 0")


@preset("say", tools=("sox", "speech"), positional="text", check=check_say,
        voice="en-us+f3", pitch=NATURAL_PITCH, speed=NATURAL_SPEED, formant=0, shift=0, tempo=1.0, tremolo=0.0)
def p_say(r: Renderer, p: dict, text: str) -> Sound:
    fx = []
    if p["shift"]:
        fx += ["pitch", str(p["shift"])]
    if p["tempo"] != 1.0:
        fx += ["tempo", "-s", f"{p['tempo']:g}"]
    if p["tremolo"]:
        fx += ["tremolo", f"{p['tremolo']:g}", "60"]
    return Sound(r.speech(text, p["voice"], p["pitch"], p["speed"], fx, p["formant"]))


@preset("laugh", tools=("sox", "speech"), count=4, pitch=95, speed=230, formant=0, shift=500, voice="en-us+f4")
def p_laugh(r: Renderer, p: dict, _t) -> Sound:
    # A giggle: quick voiced "hee"s, raised to a small child's pitch.
    text = " ".join(["hee"] * p["count"])
    return Sound(r.speech(text, p["voice"], p["pitch"], p["speed"], ["pitch", str(p["shift"])], p["formant"]))


@preset("pop", freq=700.0, len=0.09, noise=0.0)
def p_pop(r: Renderer, p: dict, _t) -> Sound:
    f, n = p["freq"], p["len"]
    layers = [(r.synth(n, "sine", f"{f * 1.8:.1f}:{f * 0.5:.1f}", fade=("q", 0.002, n * 0.85)), 0, 0)]
    if p["noise"] > 0:
        layers.append((r.synth(0.035, "whitenoise", fx=["highpass", "1200"], fade=("l", 0.001, 0.033)), 0,
                       db(p["noise"])))
    return Sound(r.mix(layers))


@preset("click", freq=2500.0, len=0.012, count=1, gap=0.08)
def p_click(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    for i in range(p["count"]):
        f = p["freq"] * (1 if i % 2 == 0 else 0.8)
        layers.append((r.synth(p["len"], "square", f"{f:.1f}", fx=["highpass", "600"],
                               fade=("l", 0.0005, p["len"] * 0.9), at=i * p["gap"]), 0, 0))
        layers.append((r.synth(p["len"], "whitenoise", fx=["highpass", "2000"],
                               fade=("l", 0.0005, p["len"] * 0.9), at=i * p["gap"]), 0, -6))
    return Sound(r.mix(layers))


@preset("knock", freq=160.0, len=0.12, count=1, gap=0.14, fixed=0)
def p_knock(r: Renderer, p: dict, _t) -> Sound:
    """Thumps: knocks, kicks, steps, catches (a short falling sine and a muffled noise burst)."""
    layers = []
    f, n = p["freq"], p["len"]
    for i in range(p["count"]):
        at = i * p["gap"]
        layers.append((r.synth(n, "sine", f"{f * 1.6:.1f}:{f:.1f}", fade=("l", 0.001, n * 0.95), at=at), 0, 0))
        layers.append((r.synth(0.03, "brownnoise", fx=["lowpass", "1800"], fade=("l", 0.001, 0.028), at=at), 0, -4))
    if p["fixed"]:
        layers.append((r.synth(p["count"] * p["gap"], "sine", "1", fx=["gain", "-200"]), 0, 0))
    return Sound(r.mix(layers), fixed=bool(p["fixed"]))


@preset("steps", count=6, gap=0.16, freq=180.0, len=0.06, jitter=0.0, seed=1)
def p_steps(r: Renderer, p: dict, _t) -> Sound:
    """Evenly spaced footfalls (patter, hops, running feet); exactly count * gap long, to loop."""
    g = rng(p, "steps")
    layers = []
    for i in range(p["count"]):
        f = p["freq"] * (1.0 + p["jitter"] * (g.random() - 0.5)) * (1.0 if i % 2 == 0 else 0.9)
        layers.append((r.synth(p["len"], "sine", f"{f * 1.5:.1f}:{f:.1f}", fade=("l", 0.001, p["len"] * 0.95),
                               at=i * p["gap"]), 0, 0))
        layers.append((r.synth(0.02, "pinknoise", fx=["band", f"{f * 8:.0f}", f"{f * 4:.0f}"],
                               fade=("l", 0.001, 0.019), at=i * p["gap"]), 0, -6))
    layers.append((r.synth(p["count"] * p["gap"], "sine", "1", fx=["gain", "-200"]), 0, 0))
    return Sound(r.mix(layers), fixed=True)


@preset("whoosh", len=0.6, freq=700.0, width=500.0, sweep=1200, noise="pinknoise")
def p_whoosh(r: Renderer, p: dict, _t) -> Sound:
    """Band-passed noise whose band slides by `sweep` cents (negative: downwards)."""
    n = p["len"]
    fx = ["band", f"{p['freq']:.0f}", f"{p['width']:.0f}", "gain", "-6"]
    if p["sweep"]:
        fx += ["bend", f"{n * 0.05:.3f},{p['sweep']},{n * 0.85:.3f}"]
    return Sound(r.synth(n, p["noise"], fx=fx, fade=("h", n * 0.45, n * 0.5)))


@preset("splash", len=0.5, cutoff=2500.0, drops=4, seed=1)
def p_splash(r: Renderer, p: dict, _t) -> Sound:
    g = rng(p, "splash")
    n = p["len"]
    layers = [(r.synth(n, "whitenoise", fx=["lowpass", f"{p['cutoff']:.0f}"], fade=("l", 0.004, n * 0.96)), 0, 0)]
    for _ in range(p["drops"]):
        f = g.uniform(500, 1400)
        layers.append((r.synth(0.05, "sine", f"{f:.0f}:{f * 1.8:.0f}", fade=("q", 0.002, 0.045)),
                       g.uniform(0.03, n * 0.8), -8))
    return Sound(r.mix(layers))


@preset("bubbles", count=10, len=1.0, low=400.0, high=1200.0, seed=1)
def p_bubbles(r: Renderer, p: dict, _t) -> Sound:
    g = rng(p, "bubbles")
    layers = []
    for _ in range(p["count"]):
        f = g.uniform(p["low"], p["high"])
        d = g.uniform(0.03, 0.07)
        layers.append((r.synth(d, "sine", f"{f:.0f}:{f * 2:.0f}", fade=("q", 0.003, d * 0.8)),
                       g.uniform(0, max(0.0, p["len"] - d)), g.uniform(-8, 0)))
    return Sound(r.mix(layers))


@preset("drop", freq=900.0, len=0.14)
def p_drop(r: Renderer, p: dict, _t) -> Sound:
    """A water-drop "bloop": a quick upward sweep."""
    f, n = p["freq"], p["len"]
    return Sound(r.synth(n, "sine", f"{f * 0.5:.0f}:{f * 1.8:.0f}", fade=("q", 0.003, n * 0.7)))


def ding_layers(r: Renderer, key: float, length: float, at: float, gain: float, metal: float) -> list:
    """A struck bell: the fundamental and two partials that fade faster."""
    f = hz(key)
    out = [(r.synth(length, "sine", f"{f:.2f}", fade=("l", 0.002, length), at=at), 0, gain)]
    for ratio, level, life in ((2.0 if metal <= 0 else 2.76, -9, 0.6), (3.0 if metal <= 0 else 5.4, -16, 0.35)):
        if f * ratio < 18000:
            n = max(0.05, length * life)
            out.append((r.synth(n, "sine", f"{f * ratio:.2f}", fade=("l", 0.001, n), at=at), 0, gain + level))
    return out


@preset("ding", key=84.0, len=1.0, metal=0.0)
def p_ding(r: Renderer, p: dict, _t) -> Sound:
    return Sound(r.mix(ding_layers(r, p["key"], p["len"], 0, 0, p["metal"])))


@preset("chime", check=check_keys, notes="72 76 79", step=0.08, len=0.8, metal=0.0, fall=0.0)
def p_chime(r: Renderer, p: dict, _t) -> Sound:
    """Bell notes one after another (`fall` dB quieter each)."""
    layers = []
    for i, key in enumerate(note_list(p["notes"])):
        layers += ding_layers(r, key, p["len"], i * p["step"], -p["fall"] * i, p["metal"])
    return Sound(r.mix(layers))


@preset("sparkle", len=1.2, count=18, low=84.0, high=102.0, seed=1)
def p_sparkle(r: Renderer, p: dict, _t) -> Sound:
    """Random tiny high pings: twinkles, shimmer, glitter."""
    g = rng(p, "sparkle")
    layers = []
    for i in range(p["count"]):
        at = (i / max(1, p["count"])) * p["len"] * 0.8 + g.uniform(0, 0.04)
        key = g.uniform(p["low"], p["high"])
        f = hz(key)
        n = g.uniform(0.12, 0.3)
        layers.append((r.synth(n, "sine", f"{f:.1f}", fade=("l", 0.001, n), at=at), 0, g.uniform(-10, 0)))
    return Sound(r.mix(layers))


@preset("boing", freq=180.0, len=0.5, depth=600, rate=14.0, rise=1.6)
def p_boing(r: Renderer, p: dict, _t) -> Sound:
    """A spring: a rising tone with a fast vibrato that dies away."""
    n, f = p["len"], p["freq"]
    half = 0.5 / p["rate"]
    bends, t, depth = [], 0.0, float(p["depth"])
    while t + half <= n * 0.9 and len(bends) < 40:
        bends.append(f"0,{int(depth if len(bends) % 2 == 0 else -depth)},{half:.4f}")
        t += half
        if len(bends) % 2 == 0:
            depth *= 0.8
    fx = ["gain", "-4"] + (["bend", "-f", "80"] + bends if bends else [])
    return Sound(r.synth(n, "triangle", f"{f:.1f}:{f * p['rise']:.1f}", fx=fx, fade=("t", 0.003, n * 0.7)))


@preset("warble", freq=600.0, len=1.0, rate=8.0, depth=700, wave="sine")
def p_warble(r: Renderer, p: dict, _t) -> Sound:
    """A steady vibrato tone (silly alien voices)."""
    n = p["len"]
    half = 0.5 / p["rate"]
    count = min(60, int(n / half))
    bends = [f"0,{p['depth'] if i % 2 == 0 else -p['depth']},{half:.4f}" for i in range(count)]
    return Sound(r.synth(n, p["wave"], f"{p['freq']:.1f}", fx=["gain", "-4", "bend", "-f", "80"] + bends,
                         fade=("h", 0.02, n * 0.3)))


@preset("clap", count=1, gap=0.28, freq=1400.0)
def p_clap(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    for i in range(p["count"]):
        layers.append((r.synth(0.05, "whitenoise", fx=["band", f"{p['freq']:.0f}", "900"],
                               fade=("l", 0.0005, 0.048), at=i * p["gap"]), 0, 0))
    return Sound(r.mix(layers))


def applause_layers(r: Renderer, p: dict, g: random.Random, gain: float) -> list:
    n = p["len"]
    layers = [(r.synth(n, "pinknoise", fx=["band", "1500", "1200"], fade=("h", n * 0.15, n * 0.5)), 0, gain - 14)]
    for _ in range(p["claps"]):
        at = g.uniform(0, n * 0.85)
        layers.append((r.synth(0.04, "whitenoise", fx=["band", f"{g.uniform(900, 2200):.0f}", "800"],
                               fade=("l", 0.0005, 0.039), at=at), 0, gain + g.uniform(-12, 0)))
    return layers


@preset("applause", len=2.0, claps=40, seed=1)
def p_applause(r: Renderer, p: dict, _t) -> Sound:
    return Sound(r.mix(applause_layers(r, p, rng(p, "applause"), 0)))


@preset("cheer", tools=("sox", "speech"), len=2.2, voices=4, word="yay", claps=30, seed=1)
def p_cheer(r: Renderer, p: dict, _t) -> Sound:
    """Children cheering: a few high voices shouting one word over applause."""
    g = rng(p, "cheer")
    layers = applause_layers(r, p, g, -6)
    for i in range(p["voices"]):
        voice = ("en-us+f3", "en-us+f4", "en-us+f2", "en-us+f5")[i % 4]
        v = r.speech(p["word"] + "!", voice, g.randint(70, 99), g.randint(120, 170),
                     ["pitch", str(g.randint(200, 700))], g.randint(100, 300))
        layers.append((v, g.uniform(0, p["len"] * 0.35), g.uniform(-6, 0)))
    return Sound(r.mix(layers))


@preset("engine", freq=55.0, len=2.0, rate=12.0, cutoff=900.0, rev=0)
def p_engine(r: Renderer, p: dict, _t) -> Sound:
    """A motor: a pulsing low sawtooth (boats, cars, steam engines)."""
    n = p["len"]
    fx = ["tremolo", f"{p['rate']:g}", "80", "lowpass", f"{p['cutoff']:.0f}", "gain", "-6"]
    if p["rev"]:
        fx += ["bend", f"0,{p['rev']},{n * 0.6:.3f}"]
    return Sound(r.synth(n, "sawtooth", f"{p['freq']:.1f}", fx=fx, fade=("h", 0.05, 0.1)), fixed=True)


@preset("rotor", len=2.0, rate=11.0)
def p_rotor(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "brownnoise", fx=["tremolo", f"{p['rate']:g}", "95", "lowpass", "1400"],
                         fade=("h", 0.04, 0.04)), fixed=True)


@preset("rumble", len=2.5, cutoff=160.0, rate=1.5)
def p_rumble(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "brownnoise", fx=["lowpass", f"{p['cutoff']:.0f}", "tremolo", f"{p['rate']:g}", "50"],
                         fade=("h", 0.1, 0.1)), fixed=True)


@preset("rain", len=2.0, drops=30, seed=1)
def p_rain(r: Renderer, p: dict, _t) -> Sound:
    g = rng(p, "rain")
    n = p["len"]
    layers = [(r.synth(n, "pinknoise", fx=["highpass", "900", "lowpass", "7000"], fade=("h", 0.05, 0.05)), 0, -10)]
    for _ in range(p["drops"]):
        f = g.uniform(1500, 4000)
        layers.append((r.synth(0.012, "sine", f"{f:.0f}:{f * 0.6:.0f}", fade=("l", 0.0005, 0.011)),
                       g.uniform(0, n - 0.02), g.uniform(-12, -2)))
    return Sound(r.mix(layers), fixed=True)


@preset("sizzle", len=1.5, crackles=20, seed=1)
def p_sizzle(r: Renderer, p: dict, _t) -> Sound:
    g = rng(p, "sizzle")
    n = p["len"]
    layers = [(r.synth(n, "whitenoise", fx=["highpass", "3500", "tremolo", "37", "60"], fade=("h", 0.05, 0.2)), 0, -6)]
    for _ in range(p["crackles"]):
        layers.append((r.synth(0.006, "whitenoise", fx=["highpass", "2000"]), g.uniform(0, n - 0.01), g.uniform(-10, 0)))
    return Sound(r.mix(layers))


@preset("buzz", freq=220.0, len=1.2, rate=6.0, depth=150)
def p_buzz(r: Renderer, p: dict, _t) -> Sound:
    """A bee: a nasal sawtooth drifting up and down."""
    n = p["len"]
    half = 0.5 / p["rate"]
    bends = [f"0,{p['depth'] if i % 2 == 0 else -p['depth']},{half:.4f}" for i in range(min(40, int(n / half)))]
    return Sound(r.synth(n, "sawtooth", f"{p['freq']:.1f}",
                         fx=["band", "900", "700", "gain", "-4", "bend", "-f", "80"] + bends,
                         fade=("h", 0.08, 0.2)))


@preset("ticktock", count=2, period=1.0, freq=2200.0)
def p_ticktock(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    for i in range(p["count"] * 2):
        f = p["freq"] * (1.0 if i % 2 == 0 else 0.75)
        layers.append((r.synth(0.03, "sine", f"{f:.0f}", fx=["highpass", "500"], fade=("l", 0.0005, 0.03),
                               at=i * p["period"] / 2), 0, 0))
        layers.append((r.synth(0.008, "whitenoise", fx=["highpass", "3000"], at=i * p["period"] / 2), 0, -8))
    layers.append((r.synth(p["count"] * p["period"], "sine", "1", fx=["gain", "-200"]), 0, 0))
    return Sound(r.mix(layers), fixed=True)


@preset("horn", freq=330.0, len=0.3, count=1, gap=0.4, interval=4, wave="sawtooth")
def p_horn(r: Renderer, p: dict, _t) -> Sound:
    """A honk: two reedy tones a third apart (`interval` semitones; 0 for one tone)."""
    layers = []
    n = p["len"]
    for i in range(p["count"]):
        at = i * p["gap"]
        for k in ((0, p["interval"]) if p["interval"] else (0,)):
            f = p["freq"] * 2 ** (k / 12)
            layers.append((r.synth(n, p["wave"], f"{f:.1f}", fx=["lowpass", "2200", "gain", "-6"],
                                   fade=("t", 0.01, 0.05), at=at), 0, 0))
    return Sound(r.mix(layers))


@preset("bell", freq=1700.0, rate=12.0, len=1.5)
def p_bell(r: Renderer, p: dict, _t) -> Sound:
    """A ringing alarm bell: fast repeated strikes; exactly `len` long, to loop."""
    key = 69 + 12 * math.log2(p["freq"] / 440.0)
    layers = []
    count = int(p["len"] * p["rate"])
    for i in range(count):
        layers += ding_layers(r, key, 0.25, i / p["rate"], 0 if i % 2 == 0 else -3, 1.0)
    out = r.mix(layers)
    cut = r.path()
    r.run(["sox", "-V1", out, cut, "trim", "0", f"{count / p['rate']:.4f}"])
    return Sound(cut, fixed=True)


@preset("squeak", freq=1800.0, len=0.15, count=1, gap=0.2, rise=700)
def p_squeak(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    n = p["len"]
    for i in range(p["count"]):
        f = p["freq"] * (1.0 if i % 2 == 0 else 1.12)
        layers.append((r.synth(n, "sine", f"{f:.0f}:{f * 2 ** (p['rise'] / 1200):.0f}",
                               fade=("q", 0.01, n * 0.5), at=i * p["gap"]), 0, 0))
    return Sound(r.mix(layers))


@preset("slurp", len=0.6, freq=600.0, rate=25.0)
def p_slurp(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "pinknoise", fx=["band", f"{p['freq']:.0f}", "300", "tremolo", f"{p['rate']:g}", "80",
                                             "gain", "-6", "bend", f"0,900,{n * 0.9:.3f}"],
                         fade=("h", n * 0.2, n * 0.3)))


@preset("gulp", count=3, gap=0.4, freq=160.0)
def p_gulp(r: Renderer, p: dict, _t) -> Sound:
    """Swallows spaced `gap` apart; exactly count * gap long, to loop."""
    layers = []
    for i in range(p["count"]):
        f = p["freq"]
        layers.append((r.synth(0.09, "sine", f"{f * 1.5:.0f}:{f * 0.7:.0f}", fade=("q", 0.005, 0.07),
                               at=i * p["gap"]), 0, 0))
        layers.append((r.synth(0.06, "brownnoise", fx=["lowpass", "600"], fade=("q", 0.005, 0.05),
                               at=i * p["gap"] + 0.05), 0, -6))
    layers.append((r.synth(p["count"] * p["gap"], "sine", "1", fx=["gain", "-200"]), 0, 0))
    return Sound(r.mix(layers), fixed=True)


@preset("crack", count=4, gap=0.035, seed=1)
def p_crack(r: Renderer, p: dict, _t) -> Sound:
    g = rng(p, "crack")
    layers = []
    at = 0.0
    for _ in range(p["count"]):
        layers.append((r.synth(0.015, "whitenoise", fx=["highpass", f"{g.uniform(1500, 4000):.0f}"],
                               fade=("l", 0.0005, 0.014), at=at), 0, g.uniform(-6, 0)))
        at += p["gap"] * g.uniform(0.5, 1.5)
    return Sound(r.mix(layers))


@preset("scratch", len=0.8, strokes=4, freq=3000.0)
def p_scratch(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "whitenoise", fx=["band", f"{p['freq']:.0f}", "1500", "tremolo",
                                              f"{p['strokes'] / n:.2f}", "90"], fade=("h", 0.02, 0.1)))


@preset("tear", len=0.5)
def p_tear(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "whitenoise", fx=["band", "2500", "1500", "tremolo", "70", "90"],
                         fade=("h", 0.01, n * 0.6)))


@preset("flap", count=3, gap=0.2, freq=350.0)
def p_flap(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    for i in range(p["count"]):
        layers.append((r.synth(0.09, "brownnoise", fx=["band", f"{p['freq']:.0f}", "300"], fade=("h", 0.02, 0.06),
                               at=i * p["gap"]), 0, 0))
    return Sound(r.mix(layers))


@preset("snip", count=2, gap=0.18)
def p_snip(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    for i in range(p["count"]):
        at = i * p["gap"]
        layers.append((r.synth(0.02, "whitenoise", fx=["highpass", "3000"], fade=("l", 0.0005, 0.019), at=at), 0, 0))
        layers.append((r.synth(0.06, "sine", "4200", fade=("l", 0.0005, 0.06), at=at), 0, -12))
    return Sound(r.mix(layers))


@preset("zip", len=0.5, rate=90.0, sweep=700)
def p_zip(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "whitenoise", fx=["band", "2500", "1500", "tremolo", f"{p['rate']:g}", "100",
                                              "gain", "-6", "bend", f"0,{p['sweep']},{n * 0.9:.3f}"],
                         fade=("t", 0.01, 0.05)))


@preset("creak", count=2, gap=0.7, freq=110.0, len=0.45)
def p_creak(r: Renderer, p: dict, _t) -> Sound:
    """Wooden creaks, one per `gap`; exactly count * gap long, to loop."""
    layers = []
    n = p["len"]
    for i in range(p["count"]):
        sweep = 300 if i % 2 == 0 else -300
        layers.append((r.synth(n, "sawtooth", f"{p['freq']:.0f}", fx=[
            "tremolo", "28", "90", "band", "900", "600", "gain", "-6", "bend", f"0,{sweep},{n * 0.9:.3f}"],
            fade=("h", n * 0.3, n * 0.4), at=i * p["gap"]), 0, 0))
    layers.append((r.synth(p["count"] * p["gap"], "sine", "1", fx=["gain", "-200"]), 0, 0))
    return Sound(r.mix(layers), fixed=True)


@preset("rattle", count=4, gap=0.25, seed=1)
def p_rattle(r: Renderer, p: dict, _t) -> Sound:
    """Shakes of a bead rattle; exactly count * gap long, to loop."""
    g = rng(p, "rattle")
    layers = []
    for i in range(p["count"]):
        for _ in range(6):
            layers.append((r.synth(0.012, "whitenoise", fx=["highpass", "3000"], fade=("l", 0.0005, 0.011)),
                           i * p["gap"] + g.uniform(0, 0.07), g.uniform(-9, 0)))
    layers.append((r.synth(p["count"] * p["gap"], "sine", "1", fx=["gain", "-200"]), 0, 0))
    return Sound(r.mix(layers), fixed=True)


@preset("heartbeat", count=2, period=0.8)
def p_heartbeat(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    for i in range(p["count"]):
        for j, level in ((0.0, 0), (0.18, -4)):
            layers.append((r.synth(0.12, "sine", "90:55", fade=("q", 0.005, 0.1), at=i * p["period"] + j), 0, level))
    layers.append((r.synth(p["count"] * p["period"], "sine", "1", fx=["gain", "-200"]), 0, 0))
    return Sound(r.mix(layers), fixed=True)


@preset("sniff", count=3, gap=0.18)
def p_sniff(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    for i in range(p["count"]):
        layers.append((r.synth(0.09, "pinknoise", fx=["band", "1800", "900", "gain", "-3", "bend", "0,500,0.08"],
                               fade=("h", 0.03, 0.05), at=i * p["gap"]), 0, 0))
    return Sound(r.mix(layers))


@preset("munch", count=4, gap=0.22, seed=1)
def p_munch(r: Renderer, p: dict, _t) -> Sound:
    g = rng(p, "munch")
    layers = []
    for i in range(p["count"]):
        layers.append((r.synth(0.07, "brownnoise", fx=["band", f"{g.uniform(700, 1400):.0f}", "600"],
                               fade=("l", 0.002, 0.065), at=i * p["gap"]), 0, 0))
        layers.append((r.synth(0.02, "whitenoise", fx=["highpass", "2500"], fade=("l", 0.001, 0.019),
                               at=i * p["gap"]), 0, -8))
    return Sound(r.mix(layers))


@preset("scribble", len=1.0, strokes=8)
def p_scribble(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "pinknoise", fx=["band", "3000", "1500", "tremolo", f"{p['strokes'] / n:.2f}", "85"],
                         fade=("h", 0.03, 0.1)))


@preset("chirp", freq=3000.0, count=3, gap=0.12, len=0.07, rise=500)
def p_chirp(r: Renderer, p: dict, _t) -> Sound:
    layers = []
    n = p["len"]
    for i in range(p["count"]):
        f = p["freq"]
        layers.append((r.synth(n, "sine", f"{f:.0f}:{f * 2 ** (p['rise'] / 1200):.0f}", fade=("q", 0.005, n * 0.6),
                               at=i * p["gap"]), 0, 0))
    return Sound(r.mix(layers))


@preset("screech", freq=1400.0, len=0.6, fall=-500)
def p_screech(r: Renderer, p: dict, _t) -> Sound:
    n = p["len"]
    return Sound(r.synth(n, "sawtooth", f"{p['freq']:.0f}", fx=[
        "band", f"{p['freq'] * 1.5:.0f}", "1200", "tremolo", "30", "40", "gain", "-6",
        "bend", f"{n * 0.2:.3f},{p['fall']},{n * 0.7:.3f}"], fade=("h", 0.03, n * 0.5)))


@preset("bonk", freq=180.0, len=0.3, count=1, gap=0.3, fall=0.6)
def p_bonk(r: Renderer, p: dict, _t) -> Sound:
    """A soft comic "bonk" or low two-tone buzz for a wrong answer (never harsh)."""
    layers = []
    n = p["len"]
    for i in range(p["count"]):
        f = p["freq"] * (1.0 if i == 0 else 0.84)
        layers.append((r.synth(n, "triangle", f"{f:.0f}:{f * p['fall']:.0f}", fx=["lowpass", "1200"],
                               fade=("q", 0.004, n * 0.8), at=i * p["gap"]), 0, 0))
    return Sound(r.mix(layers))


@preset("rest", len=1.0)
def p_rest(r: Renderer, p: dict, _t) -> Sound:
    """Silence of exactly `len` seconds: mixed into a row, it sets the length of a loop."""
    return Sound(r.synth(p["len"], "sine", "1", fx=["gain", "-200"]), fixed=True)


def seq_notes(p: dict) -> tuple[list[Note], float]:
    beat = 60.0 / p["bpm"]
    notes, t = [], 0.0
    for keys, length in parse_notes(p["notes"]):
        for k in keys:
            notes.append(Note(t * beat, length * beat * p["legato"], p["channel"], p["program"],
                              min(127, max(0, k + p["transpose"])), p["vel"]))
        t += length
    return notes, t * beat


def check_seq(p: dict, _text) -> None:
    parse_notes(p["notes"])
    check_midi(p, _text)


def check_midi(p: dict, _text) -> None:
    if not 0 <= p["program"] <= 127 or not 1 <= p["channel"] <= 16:
        raise TableError("program must be 0-127 and channel 1-16")


def check_note(p: dict, text) -> None:
    check_midi(p, text)
    parse_pitch(p["key"])


@preset("seq", tools=("sox", "fluidsynth"), check=check_seq,
        notes="", program=0, bpm=120.0, channel=1, vel=100, transpose=0, legato=0.9, loop=0, tail=1.5)
def p_seq(r: Renderer, p: dict, _t) -> Sound:
    """A short melody (or drum pattern on channel 10); with loop=1 it is cut to its exact length."""
    notes, length = seq_notes(p)
    out = r.midi(notes, length + p["tail"])
    if p["loop"]:
        return Sound(r.loop(out, length, 1), fixed=True)
    return Sound(out)


@preset("note", tools=("sox", "fluidsynth"), check=check_note,
        program=0, key="C4", len=1.0, channel=1, vel=100, bend=0, tail=1.5)
def p_note(r: Renderer, p: dict, _t) -> Sound:
    """One note; `key` is a note name (C4 = 60) or a MIDI number (drum keys on channel 10)."""
    key = parse_pitch(p["key"])
    out = r.midi([Note(0.0, p["len"], p["channel"], p["program"], key, p["vel"])], p["len"] + p["tail"])
    if p["bend"]:
        out = r.convert(out, ["gain", "-3", "bend", f"0.02,{p['bend']},{p['len'] * 0.8:.3f}"])
    return Sound(out)


@preset("roll", tools=("sox", "fluidsynth"), key=38, len=1.5, rate=16.0, low=50, high=100, loop=0)
def p_roll(r: Renderer, p: dict, _t) -> Sound:
    """A drum roll, swelling from `low` to `high` velocity; loop=1 keeps it even and exact."""
    count = int(p["len"] * p["rate"])
    notes = []
    for i in range(count):
        vel = p["high"] if p["loop"] else round(p["low"] + (p["high"] - p["low"]) * i / max(1, count - 1))
        notes.append(Note(i / p["rate"], 0.05, 10, 0, p["key"], vel - (8 if i % 2 else 0)))
    out = r.midi(notes, count / p["rate"] + 1.0)
    if p["loop"]:
        return Sound(r.loop(out, count / p["rate"], 1), fixed=True)
    return Sound(out)


def check_tune(_p: dict, text: str | None) -> None:
    if text not in TUNES:
        raise TableError(f"unknown tune '{text}'")


@preset("tune", tools=("sox", "fluidsynth"), positional="tune", check=check_tune)
def p_tune(r: Renderer, _p: dict, name: str) -> Sound:
    tune = TUNES[name]
    length = tune.seconds()
    out = r.midi(tune_notes(tune), length + 2.5, channels=2,
                 volumes={1: 110, 2: 80, 3: 95, 10: 70}, pans={1: 64, 2: 44, 3: 70})
    return Sound(r.loop(out, length, 2), fixed=True, stereo=True)


COMMON = {"at": 0.0, "gain": 0.0}   # every segment: start offset in seconds, level in dB


# ---------------------------------------------------------------------------------------------
# Table

@dataclasses.dataclass
class Segment:
    preset: Preset
    text: str | None
    params: dict
    at: float
    gain: float


@dataclasses.dataclass
class SoundId:
    """One constant of the game and the object behind it (asset None: it has none)."""
    constant: str
    space: str       # "SOUND" or "MUSIC", the constant's prefix
    value: int
    asset: str | None
    factor: str      # the volume factor as written, a decimal number; "" without an asset
    loop: bool


@dataclasses.dataclass
class Row:
    line: int
    name: str
    kind: str
    recipe: str
    segments: list[Segment]

    def tools(self) -> frozenset:
        return frozenset().union(*(s.preset.tools for s in self.segments))

    def digest(self, speech: str = "") -> str:
        """Names what the row renders: its recipe, the generator and, for speech, the engine."""
        h = hashlib.sha256(f"{GENERATOR_VERSION}\n{self.kind}\n{self.recipe}".encode())
        for s in self.segments:
            if s.preset.name == "tune":
                h.update(repr(TUNES[s.text]).encode())
        if "speech" in self.tools():
            h.update(f"\nspeech={speech}".encode())
        return h.hexdigest()[:16]


def convert_value(default, raw: str, key: str):
    try:
        if isinstance(default, bool):
            return raw in ("1", "true", "yes")
        if isinstance(default, int):
            return int(raw)
        if isinstance(default, float):
            return float(raw)
    except ValueError:
        raise TableError(f"{key}={raw}: expected a number") from None
    return raw


def parse_recipe(recipe: str) -> list[Segment]:
    try:
        tokens = shlex.split(recipe)
    except ValueError as e:
        raise TableError(f"recipe: {e}") from None
    groups: list[list[str]] = [[]]
    for tok in tokens:
        if tok == "+":
            groups.append([])
        else:
            groups[-1].append(tok)
    segments = []
    for group in groups:
        if not group:
            raise TableError("empty recipe segment")
        name, rest = group[0], group[1:]
        pr = PRESETS.get(name)
        if pr is None:
            raise TableError(f"unknown preset '{name}'")
        text = None
        params = dict(pr.defaults)
        common = dict(COMMON)
        for tok in rest:
            key, eq, raw = tok.partition("=")
            if not eq:
                if pr.positional is None or text is not None:
                    raise TableError(f"{name}: unexpected argument '{tok}'")
                text = tok
            elif key in params:
                params[key] = convert_value(pr.defaults[key], raw, key)
            elif key in common:
                common[key] = convert_value(COMMON[key], raw, key)
            else:
                raise TableError(f"{name}: unknown parameter '{key}'")
        if pr.positional and not text:
            raise TableError(f"{name}: missing {pr.positional}")
        if pr.check:
            pr.check(params, text)
        segments.append(Segment(pr, text, params, common["at"], common["gain"]))
    return segments


def per_id(raw: str, count: int, what: str) -> list[str]:
    """A column that holds one value for every id of its row, or one value per id."""
    values = raw.split(",")
    if len(values) == 1:
        return values * count
    if len(values) != count:
        raise TableError(f"{what}: {len(values)} values for {count} ids (give one, or one per id)")
    return values


def parse_ids(raw: str, factor: str, loop: str, asset: str | None) -> list[SoundId]:
    parsed = []
    for i in raw.split(","):
        if not ID_RE.match(i):
            raise TableError(f"bad id '{i}' (NAME=value)")
        constant, _, value = i.partition("=")
        space = constant.partition("_")[0]
        if int(value) >= ID_SLOTS[space]:
            raise TableError(f"{i}: value must lie in 0..{ID_SLOTS[space] - 1}")
        parsed.append((constant, space, int(value)))
    if asset is None:
        return [SoundId(c, s, v, None, "", False) for c, s, v in parsed]
    factors = per_id(factor, len(parsed), "factor")
    loops = per_id(loop, len(parsed), "loop")
    for f in factors:
        if not FACTOR_RE.match(f) or float(f) <= 0:
            raise TableError(f"bad factor '{f}' (a decimal number above 0)")
    for lp in loops:
        if lp not in LOOPS:
            raise TableError(f"bad loop '{lp}' (loop or once)")
    return [SoundId(c, s, v, asset, f, LOOPS[lp]) for (c, s, v), f, lp in zip(parsed, factors, loops)]


def read_sound_table(path: str) -> tuple[list[Row], list[SoundId]]:
    """Reads and validates the whole table; every problem is reported with its line. Returns the
    rows with a recording and every id in the order of the table."""
    rows, ids, problems, seen_names, seen_ids, seen_values = [], [], [], {}, {}, {}
    try:
        with open(path, encoding="utf-8") as f:
            lines = f.read().splitlines()
    except OSError as e:
        raise TableError(f"{path}: {e}") from None
    header_seen = False
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        cols = line.split("\t")
        if not header_seen:
            if tuple(cols) != HEADER:
                problems.append(f"{path}:{number}: header must be {' '.join(HEADER)}")
            header_seen = True
            continue
        if len(cols) != len(HEADER):
            problems.append(f"{path}:{number}: expected {len(HEADER)} tab-separated columns, got {len(cols)}")
            continue
        name, kind, id_col, factor, loop, recipe = cols
        where = f"{path}:{number}: {name}"
        try:
            silent = name == NO_ASSET
            if silent:
                if (kind, factor, loop, recipe) != (NO_ASSET,) * 4:
                    raise TableError("a row without an asset has '-' in every column but ids")
            else:
                if not NAME_RE.match(name):
                    raise TableError("asset name must be letters, digits and '_'")
                if name in seen_names:
                    raise TableError(f"duplicate asset (line {seen_names[name]})")
                seen_names[name] = number
                if kind not in KINDS:
                    raise TableError(f"unknown kind '{kind}'")
            row_ids = parse_ids(id_col, factor, loop, None if silent else name)
            for i in row_ids:
                if i.constant in seen_ids:
                    raise TableError(f"{i.constant} also on line {seen_ids[i.constant]}")
                seen_ids[i.constant] = number
                if (i.space, i.value) in seen_values:
                    raise TableError(f"{i.constant}: value {i.value} also taken by {seen_values[(i.space, i.value)]}")
                seen_values[(i.space, i.value)] = i.constant
            ids.extend(row_ids)
            if silent:
                continue
            segments = parse_recipe(recipe)
            is_tune = len(segments) == 1 and segments[0].preset.name == "tune"
            if (kind == "music") != is_tune:
                raise TableError("music rows, and only they, are one tune")
            rows.append(Row(number, name, kind, recipe, segments))
        except TableError as e:
            problems.append(f"{where}: {e}")
    if not header_seen:
        problems.append(f"{path}: empty table")
    used = [s.text for r in rows for s in r.segments if s.preset.name == "tune"]
    for t in sorted({t for t in used if used.count(t) > 1}):
        problems.append(f"{path}: tune '{t}' used by more than one row")
    if problems:
        raise TableError("\n".join(problems))
    return rows, ids


def read_table(path: str) -> list[Row]:
    """The rows with a recording, validated as read_sound_table does."""
    return read_sound_table(path)[0]


def check_tunes() -> list[str]:
    problems = []
    for name, tune in TUNES.items():
        try:
            tune_notes(tune)
            beats = tune.beats()
            if abs(beats / tune.meter - round(beats / tune.meter)) > 1e-6:
                problems.append(f"tune {name}: {beats:g} beats is not a whole number of bars")
            if not 8.0 <= tune.seconds() <= 16.0:
                problems.append(f"tune {name}: {tune.seconds():.1f} s, loops must last 8 to 16 s")
        except TableError as e:
            problems.append(f"tune {name}: {e}")
    return problems


# ---------------------------------------------------------------------------------------------
# Generation

def render_row(row: Row, out_dir: str, soundfont: str, speech: Speech | None = None) -> tuple[float, float]:
    """Renders one row to <out_dir>/<name>.ogg; returns (seconds, peak dBFS)."""
    with tempfile.TemporaryDirectory(prefix=f"{PROG}-") as tmp:
        r = Renderer(tmp, soundfont, row.name, speech)
        sounds = [(s, s.preset.fn(r, s.params, s.text)) for s in row.segments]
        stereo = any(snd.stereo for _, snd in sounds)
        # One exact-length part (a loop, a rhythm, a rest) keeps the whole row untrimmed.
        fixed = any(snd.fixed for _, snd in sounds)
        channels = 2 if stereo else 1
        if len(sounds) == 1 and sounds[0][0].at <= 0 and sounds[0][0].gain == 0:
            mixed = sounds[0][1].path
        else:
            mixed = r.mix([(snd.path, s.at, s.gain) for s, snd in sounds], channels)
        fx = ["gain", "-n", f"{PEAK_DB:g}"]
        if row.kind == "voice":
            fx += ["silence", "1", "0.01", "-45d", "reverse", "silence", "1", "0.01", "-50d", "fade", "t", "0.01",
                   "reverse", "pad", "0.03", "0.05"]
        elif not fixed:
            fx += ["reverse", "silence", "1", "0.005", "-60d", "fade", "t", "0.01", "reverse", "fade", "t", "0.002"]
        final = r.path()
        # -R: the dither of the 16-bit result, and so the recording, is the same on every render.
        r.run(["sox", "-R", "-V1", mixed, "-r", str(RATE), "-c", str(channels), "-b", "16", "-e", "signed-integer",
               final] + fx)
        seconds, peak = measure(final)
        if seconds < 0.005 or peak < -40.0:
            raise ToolError(f"renders silence ({seconds:.2f} s, peak {peak:.0f} dBFS)")
        encoded = os.path.join(tmp, "out.ogg")
        r.run(["sox", "-R", "-V1", final, "-C", "4", encoded])
        # Copy next to the target first so the final rename is atomic.
        staged = os.path.join(out_dir, f".{row.name}.ogg.part")
        shutil.copyfile(encoded, staged)
        os.replace(staged, os.path.join(out_dir, row.name + ".ogg"))
        return seconds, peak


def measure(path: str) -> tuple[float, float]:
    import array
    with wave.open(path) as w:
        frames = w.getnframes()
        data = array.array("h", w.readframes(frames))
        seconds = frames / w.getframerate()
    if sys.byteorder == "big":
        data.byteswap()
    peak = max(max(data, default=0), -min(data, default=0)) / 32768.0
    return seconds, db(peak)


def read_manifest(path: str) -> dict[str, tuple[str, float]]:
    out = {}
    try:
        with open(path, encoding="utf-8") as f:
            for line in f:
                cols = line.rstrip("\n").split("\t")
                if len(cols) == 3:
                    out[cols[0]] = (cols[1], float(cols[2]))
    except (OSError, ValueError):
        pass
    return out


def write_manifest(path: str, entries: dict[str, tuple[str, float]]) -> None:
    tmp = path + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        for name in sorted(entries):
            digest, seconds = entries[name]
            f.write(f"{name}\t{digest}\t{seconds:.3f}\n")
    os.replace(tmp, path)


def file_size(path: str) -> int:
    try:
        return os.path.getsize(path)
    except OSError:
        return 0


def find_tools(soundfont_arg: str | None) -> tuple[set[str], str, str, str]:
    """The tools found, the soundfont, the speech engine and the festival voice file."""
    found = {t for t in ("sox", "festival", "espeak-ng", "fluidsynth") if shutil.which(t)}
    candidates = [soundfont_arg] if soundfont_arg else list(SOUNDFONTS)
    soundfont = next((c for c in candidates if c and os.path.isfile(c)), "")
    if not soundfont:
        found.discard("fluidsynth")   # without a soundfont fluidsynth renders nothing
    hts_voice = next((v for v in HTS_VOICES if os.path.isfile(v)), "")
    if not hts_voice:
        found.discard("festival")
    engine = "festival" if "festival" in found else "espeak-ng" if "espeak-ng" in found else ""
    if engine:
        found.add("speech")
    return found, soundfont, engine, hts_voice


def missing_tools_warning(missing: set[str], engine: str, skipped: int) -> str | None:
    """The one warning for every tool that is missing, or None."""
    names = {"speech": "festival, espeak-ng"}
    if "fluidsynth" in missing and shutil.which("fluidsynth"):
        names["fluidsynth"] = "fluidsynth soundfont"
    lacking = [names.get(t, t) for t in sorted(missing)]
    parts = []
    if engine == "espeak-ng":
        lacking.insert(0, f"festival voice {FESTIVAL_VOICE}" if shutil.which("festival") else "festival")
        parts.append("speech by espeak-ng")
    if skipped:
        parts.append(f"skipping {skipped} recordings (the game plays them as silence)")
    if not lacking:
        return None
    return f"{PROG}: warning: {', '.join(lacking)} not found; {'; '.join(parts)}"


class RenderCache:
    """Finished recordings by digest, shared by every output folder of one source tree (the Debug
    and Release builds): <dir>/<digest>_<seconds>.ogg, each written whole and renamed into place."""

    def __init__(self, path: str):
        self.dir = path
        self.entries: dict[str, tuple[str, float]] = {}
        os.makedirs(path, exist_ok=True)
        for f in os.listdir(path):
            m = re.match(r"^([0-9a-f]{16})_(\d+\.\d+)\.ogg$", f)
            if m:
                self.entries[m.group(1)] = (f, float(m.group(2)))

    def fetch(self, digest: str, target: str) -> float | None:
        """Copies the recording of `digest` to `target`; its length, or None when not cached."""
        entry = self.entries.get(digest)
        if not entry:
            return None
        try:
            staged = target + ".part"
            shutil.copyfile(os.path.join(self.dir, entry[0]), staged)
            os.replace(staged, target)
        except OSError:
            return None
        return entry[1]

    def store(self, digest: str, source: str, seconds: float) -> None:
        name = f"{digest}_{seconds:.3f}.ogg"
        try:
            staged = os.path.join(self.dir, f".{name}.{os.getpid()}.{threading.get_ident()}.part")
            shutil.copyfile(source, staged)
            os.replace(staged, os.path.join(self.dir, name))
        except OSError:
            return
        self.entries[digest] = (name, seconds)

    def prune(self, keep: set[str]) -> None:
        for digest, (name, _) in list(self.entries.items()):
            if digest not in keep:
                try:
                    os.remove(os.path.join(self.dir, name))
                except OSError:
                    pass
                del self.entries[digest]


def generate(rows: list[Row], out_root: str, jobs: int, force: bool, soundfont_arg: str | None,
             quiet: bool, only: set[str] | None = None, cache_dir: str | None = None) -> int:
    started = time.monotonic()
    out_dir = os.path.join(out_root, "sounds")
    os.makedirs(out_dir, exist_ok=True)
    tools, soundfont, engine, hts_voice = find_tools(soundfont_arg)
    manifest_path = os.path.join(out_dir, MANIFEST)
    manifest = read_manifest(manifest_path)
    cache = None
    if cache_dir:
        try:
            cache = RenderCache(cache_dir)
        except OSError as e:
            print(f"{PROG}: warning: no shared cache ({e})", file=sys.stderr)

    table_names = {r.name for r in rows}
    for stale in [n for n in manifest if n not in table_names]:
        try:
            os.remove(os.path.join(out_dir, stale + ".ogg"))
        except FileNotFoundError:
            pass
        del manifest[stale]

    digests = {row.name: row.digest(engine) for row in rows}
    todo, skipped, cached = [], [], 0
    missing: set[str] = set()
    for row in rows:
        if only is not None and row.name not in only:
            continue
        lacking = row.tools() - tools
        if lacking:
            missing |= lacking
            skipped.append(row)
            continue
        entry = manifest.get(row.name)
        target = os.path.join(out_dir, row.name + ".ogg")
        if not force and entry and entry[0] == digests[row.name] and file_size(target) > 0:
            cached += 1
            continue
        seconds = cache.fetch(digests[row.name], target) if cache and not force else None
        if seconds is not None:
            manifest[row.name] = (digests[row.name], seconds)
            cached += 1
            continue
        todo.append(row)
    warning = missing_tools_warning(missing, engine, len(skipped))
    if warning:
        print(warning, file=sys.stderr)

    errors: list[str] = []
    done = 0
    try:
        with tempfile.TemporaryDirectory(prefix=f"{PROG}-voices-") as voices, \
                concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
            speech = Speech(engine, hts_voice, voices)
            futures = {pool.submit(render_row, row, out_dir, soundfont, speech): row for row in todo}
            for fut in concurrent.futures.as_completed(futures):
                row = futures[fut]
                try:
                    seconds, _peak = fut.result()
                    manifest[row.name] = (digests[row.name], seconds)
                    if cache:
                        cache.store(digests[row.name], os.path.join(out_dir, row.name + ".ogg"), seconds)
                    done += 1
                except (ToolError, TableError) as e:
                    manifest.pop(row.name, None)
                    errors.append(f"{PROG}: error: {row.name}: {e}")
    finally:
        write_manifest(manifest_path, manifest)
        skipped_path = os.path.join(out_dir, SKIPPED)
        if skipped:
            with open(skipped_path, "w", encoding="utf-8") as f:
                f.write("".join(r.name + "\n" for r in skipped))
        elif os.path.exists(skipped_path):
            os.remove(skipped_path)
    if cache and only is None and not errors:
        cache.prune(set(digests.values()))

    for e in sorted(errors):
        print(e, file=sys.stderr)
    if not quiet:
        print_summary(rows, manifest, done, cached, len(skipped), len(errors), time.monotonic() - started)
    return 1 if errors else 0


def print_summary(rows: list[Row], manifest: dict, done: int, cached: int, skipped: int, failed: int,
                  elapsed: float) -> None:
    kinds = {k: [0, 0.0] for k in KINDS}
    for row in rows:
        kinds[row.kind][0] += 1
        if row.name in manifest:
            kinds[row.kind][1] += manifest[row.name][1]
    per_kind = ", ".join(f"{k} {n} ({s / 60:.1f} min)" for k, (n, s) in kinds.items())
    total = sum(s for _, s in kinds.values())
    print(f"{PROG}: {len(rows)} recordings: {per_kind}; total {total / 60:.1f} min")
    print(f"{PROG}: rendered {done}, cached {cached}, skipped {skipped}, failed {failed} in {elapsed:.1f} s")


def main(argv: list[str]) -> int:
    here = os.path.dirname(os.path.abspath(__file__))
    ap = argparse.ArgumentParser(prog=PROG, description="Renders the stand-in recordings of the asset table.")
    ap.add_argument("--table", default=os.path.join(here, "..", "assets", "sounds.tsv"))
    ap.add_argument("--out", help="output root; recordings go to OUT/sounds/")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--force", action="store_true", help="render every row even when cached")
    ap.add_argument("--only", nargs="+", metavar="ASSET", help="render only these rows")
    ap.add_argument("--check", action="store_true", help="validate the table and the tunes, render nothing")
    ap.add_argument("--soundfont", help="General MIDI soundfont for fluidsynth")
    ap.add_argument("--cache", metavar="DIR", help="finished recordings shared between output folders")
    ap.add_argument("--quiet", action="store_true")
    args = ap.parse_args(argv)

    try:
        rows = read_table(args.table)
    except TableError as e:
        print(f"{PROG}: {e}", file=sys.stderr)
        return 2
    problems = check_tunes()
    if problems:
        print("\n".join(f"{PROG}: {p}" for p in problems), file=sys.stderr)
        return 2
    if args.check:
        if not args.quiet:
            counts = ", ".join(f"{k} {sum(r.kind == k for r in rows)}" for k in KINDS)
            print(f"{PROG}: {args.table}: {len(rows)} rows ({counts}) are valid")
        return 0
    if not args.out:
        ap.error("--out is required unless --check is given")
    if args.only:
        unknown = set(args.only) - {r.name for r in rows}
        if unknown:
            print(f"{PROG}: unknown asset(s): {' '.join(sorted(unknown))}", file=sys.stderr)
            return 2
    return generate(rows, args.out, max(1, args.jobs), args.force, args.soundfont, args.quiet,
                    set(args.only) if args.only else None, args.cache)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
