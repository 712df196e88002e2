#!/usr/bin/python3
"""Checks the game's sounds and music where the asset build put them: every sound the game asks for by name
exists in the folder it is looked up in, decodes, is heard and does not clip; the play list names tracks that
exist; and the sound step is deterministic, incremental and refuses malformed recipes and scores.

Run by ctest with MRV_APP_DIR set to the build folder (the application folder) and MRV_SOURCE_DIR to the
repository.
"""
import concurrent.futures
import hashlib
import json
import os
import pathlib
import shutil
import sys
import tempfile
import unittest

import numpy as np

SOURCE = pathlib.Path(os.environ.get("MRV_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
APP = pathlib.Path(os.environ.get("MRV_APP_DIR", SOURCE / "build" / "release"))
sys.path.insert(0, str(SOURCE / "tools"))

import build_sound  # noqa: E402
import score  # noqa: E402
import soundlib  # noqa: E402
from assetlib import SourceError  # noqa: E402

# The names the round, the lobby and the tutorial play, and the folder each is looked up in.
ROUND = {
    "death": ["flesh_ripped", "headshot_voice"] + [f"dravik_death_{n}" for n in range(1, 6)],
    "impact": ["critical", "s_explosion", "s_explosion_snow_blaster"]
              + [f"{s}_{n}" for s in ("flesh_impact_bullet", "ricochet", "unarmed_hit") for n in (1, 2, 3)],
    "misc": ["s_grenade_shot", "s_unarmed_punch_shot_1", "s_unarmed_punch_shot_2", "health", "power_up_damage",
             "power_up_defence", "power_up_invisible", "power_up_speed", "item_picked", "combo_double",
             "combo_multi", "combo_mega", "combo_ultra", "combo_monster", "flag_captured", "flag_delivered",
             "round_start", "round_finish", "mission_failed", "sub_round_start", "sub_round_finish", "zero_zone",
             "levelup", "health_decrease"],
}
LOBBY = ["btn_click_1", "btn_click_2", "alert", "buy", "sell", "clothes", "upgrade_weapon", "got_money", "yeah",
         "ring"]
TUTORIAL = ["hint", "car_engine", "car_horn", "battle"]
CLIP = 0.999  # a decoded sample at or above this is taken as clipped


def weapon_sounds() -> list[str]:
    weapons = json.loads((APP / "assets" / "enums" / "Weapon.json").read_text(encoding="utf-8"))
    return [f"s_{w['category']}_{w['name']}_{kind}" for w in weapons.values()
            if w["category"] not in ("unarmed", "grenade") for kind in ("shot", "reload")]


def named_effects() -> list[pathlib.Path]:
    sounds = APP / "assets" / "sounds"
    files = [sounds / folder / f"{n}.mp3" for folder, names in ROUND.items() for n in names]
    files += [sounds / "misc" / f"{n}.mp3" for n in weapon_sounds()]
    files += [sounds / f"{n}.mp3" for n in LOBBY]
    files += [APP / "assets" / "levels" / "tutorial" / "sounds" / f"{n}.mp3" for n in TUTORIAL]
    return files


def playlist() -> list[str]:
    """The track ids as the game reads the play list: lines, "./" and ".mp3" taken off."""
    text = (APP / "static" / "music" / "soundtracks" / "filelist").read_text(encoding="utf-8")
    return [line.replace(".mp3", "", 1).replace("./", "", 1).replace("\r", "", 1)
            for line in text.split("\n") if line]


def measure(path: pathlib.Path) -> dict:
    x = soundlib.decode_mp3(path)
    mono = np.max(np.abs(x), axis=0)
    return {"seconds": x.shape[1] / soundlib.RATE, "peak": float(np.max(mono)),
            "level": soundlib.short_term_level(x), "clipped": int(np.sum(mono >= CLIP))}


class ShippedSounds(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.effects = named_effects()
        music = APP / "static" / "music"
        cls.tracks = [music / "main.mp3", music / "ambientmain.mp3"]
        cls.tracks += [music / "soundtracks" / f"{t}.mp3" for t in playlist()]
        present = [p for p in cls.effects + cls.tracks if p.exists()]
        with concurrent.futures.ThreadPoolExecutor(max_workers=3) as pool:
            cls.measured = dict(zip(present, pool.map(measure, present)))

    def test_every_named_sound_and_track_exists(self):
        self.assertEqual(len(self.effects), 131)
        missing = [str(p.relative_to(APP)) for p in self.effects + self.tracks if not p.exists()]
        self.assertEqual(missing, [])
        self.assertGreaterEqual(len(playlist()), 3)

    def test_sounds_are_heard_level_matched_and_never_clip(self):
        for path, m in self.measured.items():
            with self.subTest(path.name):
                self.assertEqual(m["clipped"], 0, m)
                self.assertLess(m["peak"], CLIP, m)
                self.assertGreater(m["seconds"], 0.02, m)
                # heard, and in the same loudness band as the rest: no file stands far out of the mix
                self.assertGreater(m["level"], -30.0, m)
                self.assertLess(m["level"], -6.0, m)

    def test_music_tracks_are_full_length(self):
        for path in self.tracks:
            with self.subTest(path.name):
                self.assertGreater(self.measured[path]["seconds"], 60.0)

    def test_the_lobby_track_keeps_the_menu_heard_for_minutes(self):
        # "main" plays once each time the lobby shows and is not repeated, so the menu is heard only while it
        # lasts: minutes of it, with no silent second before its closing fade.
        x = np.mean(soundlib.decode_mp3(APP / "static" / "music" / "main.mp3"), axis=0)
        seconds = len(x) // soundlib.RATE
        self.assertGreater(seconds, 180)
        quiet = [s for s in range(seconds - 20)
                 if 20 * np.log10(np.sqrt(np.mean(x[s * soundlib.RATE:(s + 1) * soundlib.RATE] ** 2)) + 1e-12) < -40]
        self.assertEqual(quiet, [])

    def test_no_two_sounds_are_the_same_file(self):
        digests = {}
        for path in self.effects + self.tracks:
            digests.setdefault(hashlib.sha256(path.read_bytes()).hexdigest(), []).append(path.name)
        self.assertEqual([names for names in digests.values() if len(names) > 1], [])


RECIPE = """
folder = "misc"
loudness = -14
[sounds.blip]
layers = [{ wave = "square", freq = 600, freq_end = 900, decay = 0.1, filter = { type = "lowpass", cutoff = 3000 } }]
[sounds.thud]
variants = 2
layers = [{ wave = "noise", decay = 0.1, filter = { type = "bandpass", cutoff = 800, q = 1 } }]
"""
WEAPON = """
loudness = -13
[shot]
layers = [{ wave = "noise", decay = 0.05 }]
[reload]
span = 1.0
layers = [{ wave = "noise", decay = 0.03 }, { wave = "sine", freq = 2000, start = 0.8, decay = 0.03 }]
"""
SCORE = """
folder = "soundtracks"
tempo = 240
key = "C major"
[instruments.tone]
layers = [{ wave = "triangle", freq = 440, decay = 0.2, sustain = 0.5, release = 0.05 }]
[patterns.tune]
instrument = "tone"
notes = "C4 - E4 . G4*2 -*2 . . . . . . . ."
[[sections]]
bars = 2
play = ["tune"]
"""
CATALOGUE = "key,id,name,category,reloadTime\nPUNCH,0,punch,unarmed,0\nTT,20,tt,pistol,2000\n"


class SoundStep(unittest.TestCase):
    """The build step on a small content folder of its own."""

    def setUp(self):
        self.dir = pathlib.Path(tempfile.mkdtemp())
        self.content = self.dir / "content"
        for rel, text in (("sound/beeps.toml", RECIPE), ("sound/weapons/pistol.toml", WEAPON),
                          ("music/tune.toml", SCORE), ("catalogue/weapons.csv", CATALOGUE)):
            (self.content / rel).parent.mkdir(parents=True, exist_ok=True)
            (self.content / rel).write_text(text, encoding="utf-8")

    def tearDown(self):
        shutil.rmtree(self.dir)

    def build(self, out: str) -> pathlib.Path:
        build_sound.run(self.content, self.dir / out, workers=1)
        return self.dir / out

    def files(self, out: pathlib.Path) -> dict:
        return {str(p.relative_to(out)): p for p in out.rglob("*.mp3")}

    def test_renders_named_files_deterministically(self):
        first = self.files(self.build("a"))
        self.assertEqual(sorted(first), ["assets/sounds/misc/blip.mp3", "assets/sounds/misc/s_pistol_tt_reload.mp3",
                                         "assets/sounds/misc/s_pistol_tt_shot.mp3",
                                         "assets/sounds/misc/thud_1.mp3", "assets/sounds/misc/thud_2.mp3",
                                         "static/music/soundtracks/tune.mp3"])
        second = self.files(self.build("b"))
        for name, path in first.items():
            self.assertEqual(path.read_bytes(), second[name].read_bytes(), name)
        self.assertNotEqual(first["assets/sounds/misc/thud_1.mp3"].read_bytes(),
                            first["assets/sounds/misc/thud_2.mp3"].read_bytes())
        self.assertEqual((self.dir / "a/static/music/soundtracks/filelist").read_text(), "tune.mp3\n")
        # the reload's events are spread over most of the weapon's two-second reload
        self.assertGreater(measure(first["assets/sounds/misc/s_pistol_tt_reload.mp3"])["seconds"], 1.2)

    def test_rebuild_renders_only_what_changed_and_drops_what_went(self):
        out = self.build("a")
        stamps = {n: p.stat().st_mtime_ns for n, p in self.files(out).items()}
        recipe = self.content / "sound" / "beeps.toml"
        recipe.write_text(RECIPE.replace("freq = 600", "freq = 500").replace("[sounds.thud]\nvariants = 2",
                                                                             "[sounds.thud]"))
        self.build("a")
        after = {n: p.stat().st_mtime_ns for n, p in self.files(out).items()}
        self.assertNotEqual(after["assets/sounds/misc/blip.mp3"], stamps["assets/sounds/misc/blip.mp3"])
        self.assertEqual(after["static/music/soundtracks/tune.mp3"], stamps["static/music/soundtracks/tune.mp3"])
        self.assertEqual(after["assets/sounds/misc/s_pistol_tt_shot.mp3"],
                         stamps["assets/sounds/misc/s_pistol_tt_shot.mp3"])
        self.assertIn("assets/sounds/misc/thud.mp3", after)
        self.assertNotIn("assets/sounds/misc/thud_1.mp3", after)
        # a deleted output is rendered again even though its recipe did not change
        (out / "static/music/soundtracks/tune.mp3").unlink()
        self.build("a")
        self.assertTrue((out / "static/music/soundtracks/tune.mp3").exists())

    def test_malformed_sources_are_refused_with_their_file(self):
        cases = [
            ("sound/beeps.toml", RECIPE.replace('"square"', '"sqare"'), "beeps.toml"),
            ("sound/beeps.toml", RECIPE.replace('folder = "misc"', 'folder = "elsewhere"'), "beeps.toml"),
            ("sound/beeps.toml", RECIPE.replace("decay = 0.1,", "decay = 0.1, decya = 2,", 1), "beeps.toml"),
            ("music/tune.toml", SCORE.replace("E4", "Eb4"), "tune.toml"),
            ("music/tune.toml", SCORE.replace('instrument = "tone"', 'instrument = "horn"'), "tune.toml"),
            ("catalogue/weapons.csv", CATALOGUE + "UZI,41,uzi,smg,1800\n", "smg.toml"),
        ]
        for rel, text, named in cases:
            with self.subTest(rel=rel, named=named):
                original = (self.content / rel).read_text()
                (self.content / rel).write_text(text)
                try:
                    with self.assertRaises(SourceError) as caught:
                        self.build("bad")
                    self.assertIn(named, str(caught.exception))
                finally:
                    (self.content / rel).write_text(original)


class Notation(unittest.TestCase):
    def test_note_patterns(self):
        scale = score.scale_of("A minor")
        cases = [
            ("A3 - - . C4", [(0, [57], 3), (4, [60], 1)], 5),
            ("A3+C4+E4 -*3 | G3*2", [(0, [57, 60, 64], 4), (4, [55], 1), (5, [55], 1)], 6),
            ("G#3! . .", [(0, [56], 1)], 3),
            (". . Bb2! -", [(2, [46], 2)], 4),
        ]
        for text, events, length in cases:
            with self.subTest(text):
                self.assertEqual(score.parse_notes(text, scale, "test"), (events, length))
        for bad in ("G#3", "- A3", "H3"):
            with self.subTest(bad), self.assertRaises(score.ScoreError):
                score.parse_notes(bad, scale, "test")

    def test_hit_patterns(self):
        self.assertEqual(score.parse_hits("x.X. o...", "t"), ([(0, 0.0), (2, score.ACCENT_DB), (4, score.GHOST_DB)], 8))
        self.assertEqual(score.parse_hits("x .*3 | x", "t")[1], 5)
        with self.assertRaises(score.ScoreError):
            score.parse_hits("x.y.", "t")


if __name__ == "__main__":
    unittest.main()
