"""The sound id headers written from the sound table, and the rows the table refuses."""

import contextlib
import importlib.util
import io
import os
import re
import sys
import tempfile
import unittest

sys.dont_write_bytecode = True   # no __pycache__ in the source tree
HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.normpath(os.path.join(HERE, "..", ".."))
spec = importlib.util.spec_from_file_location("gen_sound_ids", os.path.join(SOURCE, "tools", "gen_sound_ids.py"))
ids = importlib.util.module_from_spec(spec)
spec.loader.exec_module(ids)

HEADER = "asset\tkind\tids\tfactor\tloop\trecipe"
GOOD = [
    "# Music",
    "Tune\tmusic\tMUSIC_TUNE=3,SOUND_POEM=12\t0.5,1\tloop,once\ttune welcome",
    "-\t-\tMUSIC_NONE=1,SOUND_QUIET=0\t-\t-\t-",
    "Pop\teffect\tSOUND_POP=7,SOUND_POP2=5\t1.3\tonce\tpop",
    "Bell\teffect\tSOUND_BELL=899\t2\tloop\tding",
]


def run(tmp, lines):
    path = os.path.join(tmp, "sounds.tsv")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    err = io.StringIO()
    with contextlib.redirect_stderr(err):
        status = ids.main(["--table", path, "--out", os.path.join(tmp, "out")])
    return status, err.getvalue()


def read(tmp, name):
    with open(os.path.join(tmp, "out", "sound", name)) as f:
        return f.read()


class Headers(unittest.TestCase):
    def test_every_id_gets_its_constant_name_and_object(self):
        with tempfile.TemporaryDirectory() as tmp:
            self.assertEqual(run(tmp, [HEADER] + GOOD), (0, ""))
            header = read(tmp, "SoundIds.h")
            self.assertIn("inline constexpr std::size_t kMusicSlots = 21, kSoundSlots = 900;", header)
            constants = re.findall(r"static constexpr int (\w+) = (\d+);", header)
            self.assertEqual(constants, [("MUSIC_NONE", "1"), ("MUSIC_TUNE", "3"), ("SOUND_QUIET", "0"),
                                         ("SOUND_POP2", "5"), ("SOUND_POP", "7"), ("SOUND_POEM", "12"),
                                         ("SOUND_BELL", "899")])
            names = read(tmp, "SoundIdList.h")
            self.assertIn("std::array<NamedSoundId, 2> kMusicIdNames", names)
            self.assertIn("std::array<NamedSoundId, 5> kSoundIdNames", names)
            self.assertLess(names.index('{"SOUND_QUIET", SoundIds::SOUND_QUIET}'),
                            names.index('{"SOUND_BELL", SoundIds::SOUND_BELL}'))
            rows = re.findall(r"SoundAssetRow\{SoundIds::(\w+), \"(\w+)\", ([\d.]+), (\w+)\}",
                              read(tmp, "SoundAssetRows.h"))
            self.assertEqual(rows, [("MUSIC_TUNE", "Tune", "0.5", "true"), ("SOUND_POP2", "Pop", "1.3", "false"),
                                    ("SOUND_POP", "Pop", "1.3", "false"), ("SOUND_POEM", "Tune", "1", "false"),
                                    ("SOUND_BELL", "Bell", "2", "true")])

    def test_an_unchanged_header_is_not_rewritten(self):
        with tempfile.TemporaryDirectory() as tmp:
            run(tmp, [HEADER] + GOOD)
            path = os.path.join(tmp, "out", "sound", "SoundIds.h")
            os.utime(path, (1, 1))
            changed = GOOD[:3] + ["Pop\teffect\tSOUND_POP=7,SOUND_POP2=5\t1.3\tonce\tpop freq=900"] + GOOD[4:]
            self.assertEqual(run(tmp, [HEADER] + changed)[0], 0)
            self.assertEqual(os.stat(path).st_mtime, 1)


class BadRows(unittest.TestCase):
    def test_a_bad_row_names_its_line_and_writes_nothing(self):
        cases = {
            "Pop\teffect\tSOUND_POP=7\t0\tonce\tpop": "bad factor '0'",
            "Pop\teffect\tSOUND_POP=7\t1e3\tonce\tpop": "bad factor '1e3'",
            "Pop\teffect\tSOUND_POP=7,SOUND_P=8\t1,2,3\tonce\tpop": "factor: 3 values for 2 ids",
            "Pop\teffect\tSOUND_POP=7\t1\tyes\tpop": "bad loop 'yes'",
            "Pop\teffect\tSOUND_POP=900\t1\tonce\tpop": "SOUND_POP=900: value must lie in 0..899",
            "Pop\tmusic\tMUSIC_POP=21\t1\tloop\ttune welcome": "value must lie in 0..20",
            "Pop\teffect\tSOUND_BELL=8\t1\tonce\tpop": "SOUND_BELL also on line 2",
            "Pop\teffect\tSOUND_POP=899\t1\tonce\tpop": "SOUND_POP: value 899 also taken by SOUND_BELL",
            "Pop\teffect\tPOP=7\t1\tonce\tpop": "bad id 'POP=7'",
            "-\teffect\tSOUND_POP=7\t-\t-\t-": "'-' in every column but ids",
            "Pop\teffect\tSOUND_POP=7\tonce\tpop": "expected 6 tab-separated columns, got 5",
        }
        for line, message in cases.items():
            with self.subTest(line=line), tempfile.TemporaryDirectory() as tmp:
                status, err = run(tmp, [HEADER, GOOD[4], line])
                self.assertEqual(status, 2)
                self.assertRegex(err, r"sounds\.tsv:3: ")
                self.assertIn(message, err)
                self.assertFalse(os.path.exists(os.path.join(tmp, "out")))

    def test_an_old_header_is_refused(self):
        with tempfile.TemporaryDirectory() as tmp:
            status, err = run(tmp, ["asset\tkind\tids\trecipe", "Pop\teffect\tSOUND_POP=7\tpop"])
            self.assertEqual(status, 2)
            self.assertIn("sounds.tsv:1: header must be asset kind ids factor loop recipe", err)


if __name__ == "__main__":
    unittest.main()
