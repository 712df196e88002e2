#!/usr/bin/python3
"""Checks the shipped data: the files the asset build writes parse, agree with each other and hold the ids
and keys the game relies on; and the build steps refuse malformed sources.

Run by ctest with MRV_APP_DIR set to the build folder (the application folder) and MRV_SOURCE_DIR to the
repository.
"""
import json
import os
import pathlib
import re
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ET

from PIL import Image, ImageChops, ImageStat

SOURCE = pathlib.Path(os.environ.get("MRV_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
APP = pathlib.Path(os.environ.get("MRV_APP_DIR", SOURCE / "build" / "release"))
ASSETS = APP / "assets"
sys.path.insert(0, str(SOURCE / "tools"))

import build_assets  # noqa: E402
import build_catalogue  # noqa: E402
import build_locale  # noqa: E402
from assetlib import SourceError  # noqa: E402

LANGUAGES = ("en", "ru", "de", "es", "fr", "it", "pl", "pt")
HEADER = ';"en";"ru";"de";"es";"fr";"it";"ja";"ko";"pl";"pt"'


def load(name: str):
    return json.loads((ASSETS / name).read_text(encoding="utf-8"))


def read_locale() -> dict:
    """Parses the table the way the game does and returns key -> {language: text}."""
    text = (ASSETS / "locale" / "texts_texts.csv").read_text(encoding="utf-8")
    lines = text.split("\n")
    codes = lines[0][2:].replace('"', "").split(";")
    table = {}
    for line in lines[1:-1]:
        pieces = line.split('";"')
        key = pieces[0].replace('"', "")
        table[key] = {code: pieces[i + 1].replace('"', "") if i + 1 < len(pieces) else None
                      for i, code in enumerate(codes)}
    return table


class ShippedData(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.enums = {n: load(f"enums/{n}.json") for n in
                     ("AttackType", "WeaponCategory", "Weapon", "Skin", "Armor", "Artifact")}
        cls.data = load("data.json")
        cls.arena = load("maps.json")["multiPlayerMaps"]
        cls.single = load("offline_maps.json")["singlePlayerMaps"]
        cls.locale = read_locale()
        cls.commands = load("command_list.json")["commands"]
        cls.wizard = load("wizard/wizard.json")

    def test_enumerations_hold_the_fixed_entries(self):
        e = self.enums
        self.assertEqual(list(e["AttackType"]), ["MELEE", "ROCKET", "UNARMED", "LAUNCHER_GRENADE", "HW_GRENADE",
                                                 "SNOW_BLASTER_GRENADE", "HAND_GRENADE"])
        self.assertEqual(e["AttackType"]["HAND_GRENADE"]["id"], 1)
        self.assertEqual(len(e["WeaponCategory"]), 10)
        weapons = e["Weapon"]
        self.assertEqual(len(weapons), 39)
        for key, wid in (("PUNCH", 0), ("GRENADE", 1), ("TT", 20), ("AK12", 54), ("GRIZZLY", 73), ("MACHETE", 100)):
            self.assertEqual(weapons[key]["id"], wid, key)
        self.assertIn("SCORPION", weapons)
        bands = {"pistol": range(20, 25), "shotgun": range(30, 35), "smg": range(40, 47), "rifle": range(50, 56),
                 "rocket": range(60, 65), "sniper": range(70, 74), "heavy": range(80, 84)}
        categories = {c["name"] for c in e["WeaponCategory"].values()}
        attacks = {a["name"] for a in e["AttackType"].values()}
        for key, w in weapons.items():
            self.assertIn(w["category"], categories, key)
            self.assertTrue(w["attackType"] is None or w["attackType"] in attacks, key)
            if w["category"] in bands:
                self.assertIn(w["id"], bands[w["category"]], key)
        withheld = [w for w in weapons.values() if w["allowedSpecs"] is not None]
        self.assertEqual(sorted(w["category"] for w in withheld), ["rocket", "rocket", "sniper", "sniper"])
        self.assertTrue(all(not w["allowedSpecs"]["fireRateUpgradeAllow"] for w in withheld))

        skins = e["Skin"]
        self.assertEqual(len(skins), 51)
        hats = [s for s in skins.values() if s["skinType"] == "HAT"]
        self.assertEqual(sorted(s["id"] for s in hats), list(range(1, 30)))
        self.assertEqual(sum(s["isPremium"] for s in hats), 18)
        for key, sid in (("HAT_DEFAULT", 1), ("HEAD_DEFAULT", 1001), ("TORSO_DEFAULT", 2001),
                         ("LEGS_DEFAULT", 3001), ("BOOTS_DEFAULT", 4001)):
            self.assertEqual(skins[key]["id"], sid)
            self.assertTrue(skins[key]["isDefault"] and not skins[key]["isPremium"])
        self.assertEqual(sorted(a["id"] for a in e["Armor"].values()), list(range(1, 17)) + list(range(21, 26)))
        artifacts = e["Artifact"]
        self.assertEqual(len(artifacts), 18)
        order = ["ACCURACY", "DEFENCE", "STRENGTH", "EXPLOSIONS", "HEALTH", "LUCK"]
        for key, a in artifacts.items():
            skill, points = key[len("ARTIFACT_"):].rsplit("_", 1)
            self.assertEqual((a["skill"], a["skillPoints"], a["name"]), (skill, int(points), key.lower()))
            self.assertEqual(a["id"], order.index(skill) * 3 + int(points))

    def test_catalogue_matches_the_enumerations(self):
        d = self.data
        self.assertEqual(d["result"], "OK")
        for member, enum in (("weapons", "Weapon"), ("skins", "Skin"), ("armors", "Armor"), ("artifacts", "Artifact")):
            self.assertEqual(sorted(r["id"] for r in d[member]), sorted(v["id"] for v in self.enums[enum].values()),
                             member)
            for r in d[member]:
                self.assertIn("businessData", r)
        enabled_armour = sorted(r["id"] for r in d["armors"] if r["enabled"])
        self.assertEqual(enabled_armour, list(range(1, 11)) + [21, 22, 23])
        for a in d["artifacts"]:
            bd = a["businessData"]
            self.assertTrue(bd["goldDaysForever"] > 0 and bd["silverDaysForever"] == 0, a["id"])
        ach = {a["id"]: a for a in d["achievements"]}
        self.assertEqual(ach[26]["name"], "av_jumps_per_round")
        self.assertEqual(ach[28]["name"], "av_last_bullet_kill")
        self.assertTrue(ach[26]["clientTrusted"] and ach[28]["clientTrusted"])
        self.assertEqual((ach[17]["targetValue"], ach[18]["targetValue"]), (5, 10))
        self.assertEqual(len({(a["name"], a["level"]) for a in ach.values()}), len(ach))
        mods = [p["mod"] for p in d["profiles"] if p["defaultProfile"]]
        self.assertEqual(sorted(mods), [-1, 1, 2, 3])

        item_ids = {k: {r["id"] for r in d[m]} for k, m in
                    (("weaponId", "weapons"), ("skinId", "skins"), ("armorId", "armors"), ("artifactId", "artifacts"))}
        ach_skins = {a["rewardSkinId"] for a in ach.values()} - {0}
        self.assertLessEqual(ach_skins, item_ids["skinId"])
        for m in d["missions"]:
            for tier in ("lowReward", "mediumReward", "highReward"):
                for field, ids in item_ids.items():
                    self.assertTrue(m[tier][field] == 0 or m[tier][field] in ids, (m["id"], tier, field))

    def test_map_points_and_pickups(self):
        weapons = {w["id"]: w["name"] for w in self.enums["Weapon"].values()}
        for m in self.arena + self.single:
            points = [p["pointId"] for p in m["respawnPoints"] + m.get("flagPoints", [])]
            items = m.get("mapItemsArena", []) + m.get("mapItemsSlayer", []) + m.get("mapItemsSingle", [])
            points += [i["pointId"] for i in items] + [o["pointId"] for o in m["interactiveObjects"]]
            points += [p for g in m.get("bots") or [] for p in g["respawnPoints"]]
            self.assertTrue(all(0 < p <= 127 for p in points), m["id"])
            for item in items:
                self.assertTrue(item["types"] and set(item["types"]) <= set(range(1, 10)), (m["id"], item))
                if 3 in item["types"]:
                    self.assertEqual(weapons.get(item["weaponId"]), item["weaponName"], (m["id"], item))
                    self.assertGreater(item["ammo"], 0, (m["id"], item))

    def test_every_level_has_distant_layers_that_fade(self):
        # Each level shows at least two distant layers behind its play field, the farther paler.
        import zipfile
        for level in sorted((ASSETS / "levels").iterdir()):
            if not (level / "hd" / "fla.zip").exists():
                continue
            with zipfile.ZipFile(level / "hd" / "fla.zip") as archive:
                movies = json.loads(archive.read("library.json"))["movies"]
            self.assertGreaterEqual(len(movies.get("mapparallax", {}).get("layers", [])), 2, level.name)
        for source in sorted((SOURCE / "content" / "levels").glob("*/level.json")):
            layers = json.loads(source.read_text(encoding="utf-8")).get("parallax", [])
            fades = [float(layer.get("fade", 0.4)) for layer in layers]
            self.assertEqual(fades, sorted(fades, reverse=True), source.parent.name)

    def test_pictures_carry_no_words(self):
        # A word painted into a picture is English in every language: only language codes and numbers may be.
        kit = json.loads((SOURCE / "content" / "ui" / "kit.json").read_text(encoding="utf-8"))
        painted = {name: e["text"] for name, e in kit["textures"].items()
                   if isinstance(e, dict) and re.search(r"[^\W\d_]", e.get("text", "")) and "/lang-" not in name}
        self.assertEqual(painted, {})

    def test_the_language_flags_differ(self):
        # Each flag of the language strip tells its language from the others: no two may be (nearly) the same
        # picture.
        crops = {}
        for xml in sorted((ASSETS / "ui").glob("ui_*.xml")):
            root = ET.parse(xml).getroot()
            page = Image.open(xml.with_name(root.get("image"))).convert("RGBA")
            for t in root.iter("texture"):
                x, y, w, h = (int(t.get(k)) for k in ("x", "y", "width", "height"))
                crops[t.get("name")] = page.crop((x, y, x + w, y + h))
        flags = [f"Settings/lang-{code}-icon.png" for code in LANGUAGES]
        for i, first in enumerate(flags):
            for second in flags[i + 1:]:
                a, b = crops[first], crops[second].resize(crops[first].size)
                difference = max(ImageStat.Stat(ImageChops.difference(a, b)).mean)
                self.assertGreater(difference, 12, f"{first} looks like {second}")

    def test_maps_and_missions(self):
        self.assertEqual(sorted(m["id"] for m in self.arena), [1, 2, 3, 4, 5])
        for m in self.arena:
            teams = {p["team"] for p in m["respawnPoints"]}
            self.assertEqual(teams, {1, 2}, m["id"])
            self.assertTrue(0 < m["maxUsersDM"] <= 6 and 0 < m["maxUsersTDM"] <= 6)
            self.assertEqual({f["team"] for f in m["flagPoints"]}, {1, 2})
        by_id = {m["id"]: m for m in self.single}
        tutorial = by_id.pop(100)
        self.assertEqual((tutorial["extensionClassAlias"], tutorial["serverExtensionClassAlias"]),
                         ("extension_tutorial", "server_extension_tutorial"))
        commands = tutorial["initialCommandList"]
        first = commands[0]
        self.assertEqual((first["alias"], first["userId"]), ("respawn_specific", 1))
        self.assertEqual(first["onDie"][0]["alias"], "respawn_specific")
        self.assertEqual([c.get("aiAlias") for c in commands if c["alias"] == "bot_create"],
                         ["ai_tutorial_shoot_on_player_move", "ai_tutorial_stay_chat"])
        bot_spawns = [c for c in commands if c["alias"] == "respawn_specific" and c["userId"] in (2, 3)]
        self.assertEqual(len(bot_spawns), 2)
        self.assertTrue(all(c.get("delay", 0) > 0 for c in bot_spawns))

        self.assertEqual(sorted(by_id), list(range(101, 116)))
        self.assertEqual(sorted(m["id"] for m in self.data["missions"]), list(range(101, 116)))
        chapters = {}
        bots = {p.stem for p in (ASSETS / "bots").glob("*.json")}
        self.assertIn("bot_practice", bots)
        ai_aliases = {"ai_base", "ai_explorer", "ai_easy", "ai_easy_stay", "ai_easy_always_crouch", "ai_medium",
                      "ai_medium_stay", "ai_medium_always_crouch", "ai_medium_chat_threat", "ai_hard", "ai_hard_stay",
                      "ai_hard_chat_threat", "ai_multiplayer"}
        for mid in sorted(by_id):
            m = by_id[mid]
            chapters.setdefault(m["chapterId"], []).append(m)
            self.assertEqual((m["extensionClassAlias"], m["serverExtensionClassAlias"]),
                             ("extension_mission", "server_extension_mission"), mid)
            self.assertIn(m["type"], ("kill_all", "survive", "destroy", "boss"), mid)
            self.assertGreater(m["playerLives"], 0, mid)
            # The player fights for blue in a mission, and respawns only on blue points.
            self.assertEqual({p["team"] for p in m["respawnPoints"]}, {1}, mid)
            self.assertTrue(0 < m["maxBotsOnMap"] <= 5, mid)
            for group in m["bots"]:
                self.assertIn(group["id"], bots, mid)
                self.assertIn(group["aiAlias"], ai_aliases, mid)
                self.assertTrue(group["respawnPoints"], mid)
            total = sum(g["durationSec"] if m["type"] == "survive" else g["count"] for g in m["bots"])
            self.assertGreater(total, 0, mid)
            if m["type"] == "destroy":
                self.assertTrue(m["interactiveObjects"], mid)
            for item in m.get("mapItemsSingle", []):
                self.assertFalse(set(item["types"]) & {6, 7, 8, 9}, (mid, item["pointId"]))
        self.assertEqual(sorted(chapters), [1, 2, 3])
        for chapter in chapters.values():
            self.assertEqual(len(chapter), 5)
            self.assertEqual(chapter[-1]["type"], "boss")
        self.assertEqual({m["type"] for m in by_id.values()}, {"kill_all", "survive", "destroy", "boss"})

    def test_accounts_carry_a_weapon_and_five_skins(self):
        skins = {s["id"]: s["skinType"] for s in self.enums["Skin"].values()}
        weapons = {w["id"] for w in self.enums["Weapon"].values()}
        user = load("user.json")
        self.assertEqual(user["result"], "OK")
        profile = user["user"]["currentProfile"]
        self.assertEqual((user["user"]["nickname"], profile["level"], profile["weaponId"]), ("Lanklin", 0, 20))
        owned = {s["skinId"]: s for s in profile["skins"]}
        self.assertTrue(owned[19]["rentForever"])
        equipped = {skins[s["skinId"]] for s in profile["skins"] if s.get("equipped")}
        self.assertEqual(equipped, {"HAT", "HEAD", "TORSO", "LEGS", "BOOTS"})
        self.assertTrue(any(w["weaponId"] == 20 and w["equipped"] for w in profile["weapons"]))
        for path in (ASSETS / "bots").glob("*.json"):
            bot = json.loads(path.read_text(encoding="utf-8"))["user"]["currentProfile"]
            listed = [w["weaponId"] for w in bot["weapons"]]
            self.assertIn(bot["weaponId"], listed, path.name)
            self.assertLessEqual(set(listed), weapons, path.name)
            self.assertEqual(sorted(skins[s["skinId"]] for s in bot["skins"]),
                             sorted(["HAT", "HEAD", "TORSO", "LEGS", "BOOTS"]), path.name)
            self.assertGreater(bot["maxHealth"], 0, path.name)

    def test_command_list_and_guided_tour(self):
        aliases = [c["alias"] for c in self.commands]
        self.assertEqual(len(aliases), 67)
        self.assertEqual(len(set(aliases)), 67)
        for c in self.commands:
            self.assertTrue(c["description"] and c["className"] and c["contextType"], c["alias"])
        used = set()

        def walk(commands):
            for c in commands:
                used.add(c["alias"])
                for nested in ("onDie", "onComplete"):
                    walk(c.get(nested, []))
        for m in self.single:
            walk(m.get("initialCommandList") or [])
        self.assertLessEqual(used, set(aliases))

        steps = self.wizard["stepList"]
        self.assertEqual(len(steps), 29)
        names = [s["name"] for s in steps]
        self.assertEqual(names[:3], ["hello_1", "hello_2", "play"])
        self.assertIn("weapon_unlock", names)
        self.assertIn("armor_unlock", names)
        icons = {"WIZARD_WIZARD_SKILLS_ICON", "WIZARD_WIZARD_PLUS_ICON", "WIZARD_WIZARD_UPGRADE_ICON",
                 "WIZARD_WIZARD_UNLOCK_ICON", "WIZARD_WIZARD_NOTIF_ICON", "WIZARD_WIZARD_ACHIEVE_ICON",
                 "WIZARD_WIZARD_ARMOR_ICON", "WIZARD_WIZARD_DEFENCE_ICON", "CONTEST_REWARD_WIZARD_ICON"}
        for s in steps:
            for field in ("titleText", "messageText", "okButtonText"):
                if field in s:
                    self.assertIn(s[field], self.locale, s["name"])
            if "okButtonCommand" in s:
                self.assertEqual(s["okButtonCommand"], "show_wizard_step")
                self.assertIn(s["okButtonCommandParams"]["stepName"], names)
            if "messageIconStyleName" in s:
                self.assertIn(s["messageIconStyleName"], icons)
            self.assertTrue(("okButtonText" in s) != ("touchComponentId" in s), s["name"])

    def test_the_armour_step_credits_no_skill_that_armour_does_not_need(self):
        # The profile shows the step while some armour is open, which with armour needing no defence is right after
        # the first skill point, whichever skill took it: its text must not say that defence opened it.
        step = next(s for s in self.wizard["stepList"] if s["name"] == "armor_unlock")
        if min(a["minDefenceSkill"] for a in self.data["armors"] if a["enabled"]) > 0:
            self.skipTest("every armour needs defence")
        for code in LANGUAGES:
            defence = self.locale["skill_defence"][code].lower()
            self.assertNotIn(defence, self.locale[step["messageText"]][code].lower(), code)

    def test_locale_table(self):
        raw = (ASSETS / "locale" / "texts_texts.csv").read_bytes()
        self.assertTrue(raw.endswith(b"\n"))
        self.assertEqual(raw.decode("utf-8").split("\n")[0], HEADER)
        for key, texts in self.locale.items():
            self.assertRegex(key, r"^[a-z][a-z0-9_]*$|^error_reason_", key)
            for code in LANGUAGES:
                self.assertTrue(texts[code], f"{key} has no {code} text")
            self.assertEqual(len(texts), 10)
        names = [self.locale[f"locale_{c}"] for c in LANGUAGES]
        for texts in names:
            self.assertEqual(len(set(texts.values())), 1)
        self.assertIn("500", self.locale["alert_skill_decrease_price"]["en"])
        self.assertEqual(self.locale["common_play"]["en"], "FIGHT!")
        self.assertEqual(self.locale["map_0"]["en"], "ALL")

    def test_every_key_the_data_names_has_a_text(self):
        needed = {f"map_{m['id']}" for m in self.arena + self.single} | {"map_0"}
        needed |= {f"weapon_{w['name']}" for w in self.enums["Weapon"].values()}
        needed |= {a["name"] for a in self.enums["Artifact"].values()}
        for a in self.data["achievements"]:
            needed |= {f"{a['name']}_{a['level']}_name", f"{a['name']}_desc"}
        needed |= {f"team_{t}" for t in ("blue", "red", "not_specified")}
        needed |= {f"sub_round_winner_{t}" for t in ("blue", "red", "not_specified")}
        needed |= {f"chat_screen_game_type_short_{t}" for t in
                   ("deathmatch", "team_deathmatch", "elimination", "capture_the_flag")}
        needed |= {f"locale_{c}" for c in ("en", "ru", "de", "es", "fr", "it", "ja", "ko", "pl", "pt")}
        needed |= {f"tutorial_{k}" for k in ("move_right", "jump", "climb", "shoot", "shoot_alt", "stay_alive",
                                             "to_car")}
        needed |= {f"skill_{s}{suffix}" for s in ("accuracy", "defence", "health", "explosion", "strength", "luck")
                   for suffix in ("", "_desc", "_footer")}
        config = json.loads((APP / "factoriesConfig.json").read_text(encoding="utf-8"))
        for offer in config["modelFactory"]["Array$specialOfferItemList"]["value"]:
            needed |= {offer["pushNotificationTitleKey"], offer["pushNotificationTextKey"]}
        self.assertEqual(sorted(needed - set(self.locale)), [])

    def test_configuration(self):
        main = json.loads((APP / "factoriesConfig.json").read_text(encoding="utf-8"))
        desktop = json.loads((APP / "factoriesConfig_desktop.json").read_text(encoding="utf-8"))
        android = json.loads((APP / "factoriesConfig_android.json").read_text(encoding="utf-8"))
        kinds = {"String": str, "Boolean": bool, "int": int, "Array": list, "Object": dict}
        for config in (main, desktop, android):
            self.assertLessEqual(set(config), {"engineFactory", "modelFactory", "viewFactory", "uiFactory",
                                               "contextFactory"})
            for node in config.values():
                for key, entry in node.items():
                    self.assertTrue(set(entry) and set(entry) <= {"value", "implementation", "newInstance"}, key)
                    if "$" in key:
                        kind = kinds[key.split("$")[0]]
                        value = entry["value"]
                        self.assertTrue(isinstance(value, kind) and not (kind is int and isinstance(value, bool)),
                                        key)
                    else:
                        self.assertRegex(entry["implementation"], r"^com\.[a-z]+\.[a-z]+\.[A-Za-z.]+$", key)
        models = main["modelFactory"]
        self.assertEqual(main["engineFactory"]["String$latestAssetsVersion"]["value"],
                         load("version")["version"])
        self.assertEqual(models["String$engineStaticBaseURL"]["value"], ".")
        # The API servers: production over HTTPS, then two development servers over plain HTTP on port 8080;
        # the statistics server over plain HTTP on port 5775.
        bases = models["Array$httpCommunicatorBaseURLList"]["value"]
        self.assertEqual([(b["id"], b["type"]) for b in bases], [(1, "PROD"), (2, "DEV"), (3, "DEV")])
        self.assertRegex(bases[0]["url"], r"^https://[^:/]+$")
        for base in bases[1:]:
            self.assertRegex(base["url"], r"^http://[^:/]+:8080$")
        self.assertRegex(models["String$statisticsServerBaseURL"]["value"], r"^http://[^:/]+:5775$")
        for key in ("String$gameAnalytics_androidKey", "String$gameAnalytics_androidSecret",
                    "String$networkMonitorURL"):
            self.assertEqual(models[key]["value"], "", key)
        self.assertEqual(android["modelFactory"]["String$attributionAppToken"]["value"], "")
        required = ("String$socialStoreLink", "String$marketURL", "Boolean$adsEnabled", "Object$paymentsConfig",
                    "Array$paymentsProductList", "com.olven.devkit.gameServices.IGameServicesModel")
        for platform in (desktop, android):
            for key in required:
                self.assertIn(key, platform["modelFactory"])
        self.assertFalse(desktop["modelFactory"]["Boolean$adsEnabled"]["value"])
        self.assertEqual(desktop["modelFactory"]["String$networkMonitorURL"]["value"], "")
        packs = desktop["modelFactory"]["Array$paymentsProductList"]["value"]
        self.assertEqual(len(packs), 13)
        self.assertEqual(packs, android["modelFactory"]["Array$paymentsProductList"]["value"])
        pack_ids = {p["id"] for p in packs}
        offers = models["Array$specialOfferItemList"]["value"]
        self.assertEqual(len(offers), 2)
        self.assertLessEqual({o["id"] for o in offers}, pack_ids)
        weapons = {w["id"] for w in self.enums["Weapon"].values()}
        self.assertLessEqual({p["weaponId"] for p in packs if "weaponId" in p}, weapons)


class AssetBuild(unittest.TestCase):
    def build(self, out: pathlib.Path) -> None:
        argv = sys.argv
        sys.argv = ["build_assets.py", "--content", str(SOURCE / "content"), "--out", str(out)]
        try:
            self.assertEqual(build_assets.main(), 0)
        finally:
            sys.argv = argv

    def test_same_sources_give_the_same_files_and_a_rebuild_rewrites_nothing(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            first, second = pathlib.Path(a), pathlib.Path(b)
            self.build(first)
            self.build(second)
            files = sorted(p.relative_to(first) for p in first.rglob("*") if p.is_file())
            self.assertIn(pathlib.Path("assets/data.json"), files)
            for name in files:
                self.assertEqual((first / name).read_bytes(), (second / name).read_bytes(), name)
            stamps = {name: (first / name).stat().st_mtime_ns for name in files}
            self.build(first)
            self.assertEqual({name: (first / name).stat().st_mtime_ns for name in files}, stamps)


class InterfacePages(unittest.TestCase):
    """A split page takes textures out of their atlases without moving a pixel of any: the renderer's texture
    coordinates are fractions of the page, so a texture at another place or on a page of another size is drawn a
    level off here and there along its edges."""

    # name -> (width, height) in points; One and Two pack together, Three and Four apart.
    TEXTURES = {"One/a.png": (40, 30), "One/b.png": (20, 50), "Two/c.png": (60, 20), "Two/d.png": (30, 30),
                "Two/e.png": (12, 8), "Three/x.png": (16, 16), "Three/y.png": (50, 40), "Three/z.png": (200, 10),
                "Four/v.png": (10, 10), "Four/w.png": (24, 12)}

    def build(self, folder: pathlib.Path, split: dict) -> dict:
        """Builds the fixture's pages; returns page -> (image, {texture: (x, y, w, h)})."""
        import build_ui
        content = folder / "content"
        (content / "art").mkdir(parents=True)
        (content / "art" / "palette.json").write_text(json.dumps({"a": "#232637", "b": "#ffffff", "c": "#2d4f8c"}))
        ui = content / "ui"
        (ui / "glyphs").mkdir(parents=True)
        (ui / "kit.json").write_text(json.dumps({"textures": {}}))
        for index, (name, (w, h)) in enumerate(sorted(self.TEXTURES.items())):
            svg = ui / "art" / name.replace(".png", ".svg")
            svg.parent.mkdir(parents=True, exist_ok=True)
            # Edges of two colours and a slanted stroke, so that a texture's neighbourhood tells it apart.
            svg.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w} {h}">'
                           f'<rect width="{w}" height="{h}" fill="#2d4f8c"/><rect width="{w / 2}" height="{h}" '
                           f'fill="#ffffff"/><path d="M0 {index % h} L{w} {h}" stroke="#232637"/></svg>')
        (ui / "ui.json").write_text(json.dumps({
            "atlases": {"assets/ui/a": ["One", "Two"], "assets/ui/b": ["Three", "Four"]}, "splitPages": split,
            "loose": {}}))
        out = folder / "out"
        build_ui.run(content, out)
        pages = {}
        for xml in sorted((out / "assets" / "ui").glob("*.xml")):
            regions = {t.get("name"): tuple(int(t.get(k)) for k in ("x", "y", "width", "height"))
                       for t in ET.parse(xml).getroot().iter("texture")}
            pages[xml.stem] = (Image.open(xml.with_suffix(".png")).convert("RGBA"), regions)
        return pages

    def test_a_split_page_keeps_every_texture_where_and_as_its_atlas_draws_it(self):
        with tempfile.TemporaryDirectory() as tmp:
            whole = self.build(pathlib.Path(tmp) / "whole", {})
            split = self.build(pathlib.Path(tmp) / "split", {
                "assets/ui/round": {"layoutOf": "assets/ui/a", "takes": ["One", "Two/e.png", "Three/x.png"],
                                    "copies": {"Four": "One/Four"}}})
        self.assertEqual(sorted(whole), ["a", "b"])
        self.assertEqual(sorted(split), ["a", "b", "round"])
        self.assertEqual(sorted(split["round"][1]),
                         ["One/Four/v.png", "One/Four/w.png", "One/a.png", "One/b.png", "Three/x.png", "Two/e.png"])
        self.assertEqual(sorted(split["a"][1]), ["Two/c.png", "Two/d.png"])
        self.assertEqual(sorted(split["b"][1]), ["Four/v.png", "Four/w.png", "Three/y.png", "Three/z.png"])
        self.assertEqual(split["round"][0].size, whole["a"][0].size)
        self.assertEqual(split["a"][0].size, whole["a"][0].size)
        self.assertEqual(split["b"][0].size, whole["b"][0].size)
        home = {name: page for page, (_, regions) in whole.items() for name in regions}
        for page, (image, regions) in split.items():
            for name, (x, y, w, h) in regions.items():
                # A copy is drawn as the texture it copies.
                source = name.replace("One/Four/", "Four/", 1)
                old_image, old_regions = whole[home[source]]
                ox, oy, ow, oh = old_regions[source]
                self.assertEqual((w, h), (ow, oh), name)
                if home[source] == page or (page == "round" and home[source] == "a"):
                    self.assertEqual((x, y), (ox, oy), f"{name} moved on {page}")
                # The texture and the two pixels round it (its copied edge, then clear) are as they were: the
                # filter reads one pixel past a texture's edge, and a texture placed into the room left must not
                # overlap another.
                ring = (max(x - 2, 0), max(y - 2, 0), x + w + 2, y + h + 2)
                old_ring = (max(ox - 2, 0), max(oy - 2, 0), ox + ow + 2, oy + oh + 2)
                self.assertIsNone(ImageChops.difference(image.crop(ring), old_image.crop(old_ring)).getbbox(),
                                  f"{name} on {page}")

    def test_the_list_names_every_page_made_the_rounds_first(self):
        # The game loads the pages of the list alone: a pack of a page's size takes as many pages as its textures
        # fill, and each of them must be listed, the round's (dropped once drawn) before the lobby's (kept).
        with tempfile.TemporaryDirectory() as tmp:
            whole = self.build(pathlib.Path(tmp) / "whole", {})
            whole_list = (pathlib.Path(tmp) / "whole" / "out" / "assets" / "ui" / "pages.txt").read_text()
            split = self.build(pathlib.Path(tmp) / "split", {
                "assets/ui/round": {"layoutOf": "assets/ui/a", "takes": ["One", "Two/e.png", "Three/x.png"],
                                    "packs": [{"page": "assets/ui/round"},
                                              {"page": "assets/ui/round_icons", "takes": ["One"], "side": [64, 96]}]}})
            split_list = (pathlib.Path(tmp) / "split" / "out" / "assets" / "ui" / "pages.txt").read_text()
        self.assertEqual(whole_list, "a kept\nb kept\n")
        self.assertEqual(sorted(whole), ["a", "b"])
        self.assertEqual(split_list.splitlines(),
                         ["round dropped", "round_icons0 dropped", "round_icons1 dropped", "a kept", "b kept"])
        self.assertEqual(sorted(line.split()[0] for line in split_list.splitlines()), sorted(split))

    def test_a_split_page_without_room_or_with_an_empty_copy_is_refused(self):
        # The round page is as wide as the first atlas's, narrower than the wide texture of the second.
        for entry, message in (({"takes": ["Three"]}, "no room for Three/z.png"),
                               ({"takes": [], "copies": {"Three/z.png": "One/z.png"}}, "Three/z.png, which holds no"),
                               ({"takes": [], "copies": {"Four": "Four"}}, "as Four/v.png, which is drawn already")):
            with self.subTest(entry=entry), tempfile.TemporaryDirectory() as tmp:
                with self.assertRaisesRegex(SourceError, message):
                    self.build(pathlib.Path(tmp), {"assets/ui/round": {"layoutOf": "assets/ui/a", **entry}})


class FontPages(unittest.TestCase):
    def test_the_list_names_every_font_made_in_the_recipes_order_and_its_pages(self):
        # The game loads the fonts of the list alone: each font's first page is marked and its further pages follow
        # it, and every page the build made is listed once.
        import build_fonts
        recipes = json.loads((SOURCE / "content" / "fonts" / "fonts.json").read_text())["fonts"]
        chosen = {name: recipes[name] for name in ("ingame_text-export", "Bitmap-green-export")}
        with tempfile.TemporaryDirectory() as tmp:
            content, out = pathlib.Path(tmp) / "content", pathlib.Path(tmp) / "out"
            (content / "fonts").mkdir(parents=True)
            (content / "fonts" / "fonts.json").write_text(json.dumps({"fonts": chosen}))
            build_fonts.run(content, out)
            folder = out / "assets" / "fonts"
            listed = (folder / "pages.txt").read_text().splitlines()
            made = sorted(page.stem for page in folder.glob("*.png"))
            fonts = sorted(xml.stem for xml in folder.glob("*.xml"))
        self.assertEqual(listed, ["ingame_text-export dropped first", "ingame_text-export-1 dropped",
                                  "Bitmap-green-export dropped first"])
        self.assertEqual(sorted(line.split()[0] for line in listed), made)
        self.assertEqual(sorted(line.split()[0] for line in listed if line.endswith(" first")), fonts)


class BuildStepsRefuseBadSources(unittest.TestCase):
    """A malformed source stops the build with a message naming it, instead of shipping a broken table."""

    def write(self, folder: pathlib.Path, name: str, text: str) -> None:
        (folder / name).write_text(text, encoding="utf-8")

    def test_locale_sources(self):
        header = "key,en,ru,de,es,fr,it,pl,pt\n"
        row = "k,a,b,c,d,e,f,g,h\n"
        cases = {
            "double quote": [("a.csv", header + 'k,"say ""hi""",b,c,d,e,f,g,h\n')],
            "duplicate key": [("a.csv", header + row), ("b.csv", header + row)],
            "wrong header": [("a.csv", "key,en,ru\n" + "k,a,b\n")],
        }
        for name, files in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                folder = pathlib.Path(tmp)
                for file, text in files:
                    self.write(folder, file, text)
                with self.assertRaises(SourceError):
                    build_locale.read_sources(folder)

    def test_locale_rendering_keeps_the_game_format(self):
        with tempfile.TemporaryDirectory() as tmp:
            folder = pathlib.Path(tmp)
            self.write(folder, "a.csv", "key,en,ru,de,es,fr,it,pl,pt\nk,\"one, two\",б,c,d,e,f,g,h\n"
                                        "n,\"first\nsecond\",b,c,d,e,f,g,h\n")
            text = build_locale.render(build_locale.read_sources(folder))
        self.assertEqual(text.split("\n")[1], '"k";"one, two";"б";"c";"d";"e";"f";"one, two";"one, two";"g";"h"')
        self.assertIn('"first<br>second"', text)
        self.assertTrue(text.endswith("\n"))

    def test_catalogue_references(self):
        source = SOURCE / "content" / "catalogue"
        cases = {
            "unknown category": ("weapons.csv", ",pistol,", ",blaster,"),
            "unknown attack type": ("weapons.csv", ",rocket,rocket,", ",rocket,plasma,"),
            "unknown slot": ("skins.csv", ",HEAD,", ",CAPE,"),
            "unknown skill": ("artifacts.csv", ",LUCK,", ",CHARM,"),
        }
        for name, (file, old, new) in cases.items():
            with self.subTest(name), tempfile.TemporaryDirectory() as tmp:
                folder = pathlib.Path(tmp)
                for path in source.glob("*.csv"):
                    text = path.read_text(encoding="utf-8")
                    if path.name == file:
                        self.assertIn(old, text)
                        text = text.replace(old, new, 1)
                    self.write(folder, path.name, text)
                with self.assertRaises(SourceError):
                    build_catalogue.build(folder)


if __name__ == "__main__":
    unittest.main(verbosity=1)
