#!/usr/bin/python3
"""Checks that what the game's code and data ask for by name is shipped: every texture path and texture
key the code writes down is in an interface atlas, every catalogue item has the pictures its lists and
popups look up, every clip the code creates is in its bundle, every sound the code plays and every text
key it reads exists, and every local picture the configuration points at is there.

The names are read from the sources as the code writes them (string literals), so a new look-up of a
missing texture, clip, sound or text fails here instead of showing nothing in the game.

Run by ctest with MRV_APP_DIR set to the build folder (the application folder) and MRV_SOURCE_DIR to the
repository.
"""
import json
import os
import pathlib
import re
import unittest
import xml.etree.ElementTree as ET
import zipfile

SOURCE = pathlib.Path(os.environ.get("MRV_SOURCE_DIR", pathlib.Path(__file__).resolve().parents[2]))
APP = pathlib.Path(os.environ.get("MRV_APP_DIR", SOURCE / "build" / "release"))
ASSETS = APP / "assets"

TEXTURE_PATH = re.compile(r'"([A-Z][A-Za-z]+/[A-Za-z0-9_./ -]+?\.png)\\?"')
# Texture keys of the style tables (".skin = "GENERAL_..."") and of whole-key look-ups.
TEXTURE_KEY = re.compile(r'\.(?:skin|icon|disabledSkin|pressedSkin|selectedSkin) = "([A-Z][A-Z0-9_]+)"'
                         r'|textures[A-Za-z]*(?:->|\.)get\("([A-Z][A-Z0-9_]+)"\)')
NEW_CLIP = re.compile(r'getNewClip\("([^"]+)"\)')
PLAY_SOUND = re.compile(r'playSound\("([a-z0-9_]+)"')
TEXT_KEY = re.compile(r'\btext\("([a-z0-9_]+)"\)|[lL]ocale[A-Za-z]*(?:->|\.)get\("([a-z0-9_]+)"\)')
LEVEL_CLIPS = {"mapback", "mapfront", "mapparallax"}


def code_files() -> list:
    return sorted(p for p in (SOURCE / "src").rglob("*") if p.suffix in (".cpp", ".hpp"))


def found(pattern: re.Pattern) -> dict:
    """Name -> the first source file (relative) that writes it."""
    names = {}
    for path in code_files():
        for match in pattern.finditer(path.read_text(encoding="utf-8")):
            name = next(g for g in match.groups() if g) if match.groups() else match.group(0)
            names.setdefault(name, str(path.relative_to(SOURCE)))
    return names


def texture_key(path: str) -> str:
    """The game's key of a texture path: extension dropped, every other character made "_", upper case."""
    return re.sub(r"[^A-Za-z0-9]", "_", path.rsplit(".", 1)[0]).upper()


def bundle_symbols(path: pathlib.Path) -> set:
    with zipfile.ZipFile(path) as archive:
        library = json.loads(archive.read("library.json"))
    return set(library.get("movies", {})) | set(library.get("images", {}))


def locale_keys() -> set:
    lines = (ASSETS / "locale" / "texts_texts.csv").read_text(encoding="utf-8").split("\n")
    return {line.split('";"')[0].replace('"', "") for line in lines[1:] if line}


class NamedByTheCode(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.atlas = set()
        for xml in sorted((ASSETS / "ui").glob("ui_*.xml")):
            cls.atlas |= {t.get("name") for t in ET.parse(xml).getroot().iter("texture")}
        listed = (ASSETS / "ui" / "textures.txt").read_text(encoding="utf-8").split("\n")
        cls.keys = {texture_key(p): p for p in listed if p and not p.startswith("#")}

    def test_texture_paths_and_keys_are_in_the_atlases(self):
        paths = found(TEXTURE_PATH)
        self.assertGreater(len(paths), 50)
        self.assertEqual({p: f for p, f in paths.items() if p not in self.atlas}, {})
        keys = found(TEXTURE_KEY)
        self.assertGreater(len(keys), 50)
        self.assertEqual({k: f for k, f in keys.items() if k not in self.keys}, {})
        # The key table names only drawn textures, so a key that resolves is also a picture.
        self.assertEqual(sorted(set(self.keys.values()) - self.atlas), [])

    def test_every_catalogue_item_has_its_pictures(self):
        enums = {n: json.loads((ASSETS / "enums" / f"{n}.json").read_text(encoding="utf-8"))
                 for n in ("Weapon", "Skin", "Armor", "Artifact")}
        data = json.loads((ASSETS / "data.json").read_text(encoding="utf-8"))
        enabled = {kind: {r["id"] for r in data[kind] if r.get("enabled", True)}
                   for kind in ("weapons", "skins", "armors", "artifacts")}
        wanted = []
        for weapon in enums["Weapon"].values():
            if weapon["category"] not in ("unarmed", "grenade"):
                wanted.append(f"Weapons/Weapons_icons/w_{weapon['name']}.png")
        for skin in enums["Skin"].values():
            # Heads and boots are never chosen in the lobby; each slot's default is "no item".
            if skin["skinType"] in ("HAT", "TORSO", "LEGS") and not skin["isDefault"]:
                wanted.append(f"Clothes/Clothes_icons/{skin['skinType'].lower()}_{skin['name']}_icon.png")
            if skin["skinType"] == "HAT" and not skin["isDefault"]:
                wanted.append(f"Chat/user_avatars/hat_{skin['name']}_icon-x64.png")
        for armor in enums["Armor"].values():
            if armor["id"] in enabled["armors"]:
                wanted.append(f"Clothes/Armor/Armor_icons/armor-{armor['id']}.png")
        for artifact in enums["Artifact"].values():
            for suffix in ("x100-icon", "x100-icon-disabled"):
                wanted.append(f"Artifacts/small_icons/{artifact['name']}_{suffix}.png")
            wanted.append(f"artifacts/{artifact['name']}.png")
        self.assertGreater(len(wanted), 120)
        # The lists look the atlas pictures up by key, so "hat-cap-blue-icon-x64" answers for "hat_cap_blue".
        missing = [w for w in wanted if texture_key(w) not in self.keys and not (ASSETS / "ui" / w).exists()]
        self.assertEqual(missing, [])

    def test_clips_the_code_creates_are_in_their_bundles(self):
        clips = found(NEW_CLIP)
        shipped = bundle_symbols(ASSETS / "interObjects" / "hd" / "fla.zip") | bundle_symbols(
            ASSETS / "ui" / "hd" / "fla.zip")
        self.assertEqual({c: f for c, f in clips.items() if c not in LEVEL_CLIPS and c not in shipped}, {})
        # The level clips are in every level's own bundle ("mapparallax" is optional).
        for level in sorted((ASSETS / "levels").iterdir()):
            if (level / "hd" / "fla.zip").exists():
                symbols = bundle_symbols(level / "hd" / "fla.zip")
                self.assertLessEqual({"mapback", "mapfront"}, symbols, level.name)

    def test_skins_and_pickup_frames_the_data_names_exist(self):
        props = bundle_symbols(ASSETS / "interObjects" / "hd" / "fla.zip")
        missing = []
        for level in sorted((ASSETS / "levels").iterdir()):
            if not (level / "phys.json").exists():
                continue
            symbols = props | (bundle_symbols(level / "hd" / "fla.zip") if (level / "hd" / "fla.zip").exists()
                               else set())
            phys = json.loads((level / "phys.json").read_text(encoding="utf-8"))
            for body in phys["bodies"]:
                # A body or shape with a skin is drawn by the clip of that name (prop bundle first).
                for skin in [body.get("skinId")] + [s.get("skinId") for s in body.get("shapes", [])]:
                    if skin and skin not in symbols:
                        missing.append(f"{level.name}: {body['id']} skin {skin}")
        with zipfile.ZipFile(ASSETS / "interObjects" / "hd" / "fla.zip") as archive:
            library = json.loads(archive.read("library.json"))
        pickup = library["movies"]["weapon_mapskin"]
        labels = {label["name"] for label in pickup.get("labels", [])}
        maps = json.loads((ASSETS / "maps.json").read_text(encoding="utf-8"))["multiPlayerMaps"]
        maps += json.loads((ASSETS / "offline_maps.json").read_text(encoding="utf-8"))["singlePlayerMaps"]
        named = 0
        for record in maps:
            for key, items in record.items():
                if not key.startswith("mapItems"):
                    continue
                for item in items:
                    if item.get("weaponName"):
                        named += 1
                        if item["weaponName"] not in labels:
                            missing.append(f"map {record['id']}: no pickup frame {item['weaponName']}")
        self.assertGreater(named, 5)
        self.assertEqual(missing, [])

    def test_points_and_props_the_maps_place_exist(self):
        """Every respawn, bot, item, flag and prop point a map names is a point of its level; every prop a
        room places has a template whose skin the prop bundle or that level draws; and no level body the map
        keeps shares an id with a placed prop (a destroy target would stand there twice and count twice)."""
        props = bundle_symbols(ASSETS / "interObjects" / "hd" / "fla.zip")
        templates = {b["id"]: b for b in
                     json.loads((ASSETS / "interObjects" / "phys.json").read_text(encoding="utf-8"))["bodies"]}
        maps = json.loads((ASSETS / "maps.json").read_text(encoding="utf-8"))["multiPlayerMaps"]
        maps += json.loads((ASSETS / "offline_maps.json").read_text(encoding="utf-8"))["singlePlayerMaps"]
        wrong = []
        checked = 0
        for record in maps:
            level = ASSETS / "levels" / record["resourceId"]
            phys = json.loads((level / "phys.json").read_text(encoding="utf-8"))
            points = {p["id"] for p in phys["points"]}
            users = [p["pointId"] for p in record.get("respawnPoints", [])]
            users += [p for group in record.get("bots") or [] for p in group["respawnPoints"]]
            items = [p["pointId"] for p in record.get("flagPoints", [])]
            items += [i["pointId"] for key, list_ in record.items() if key.startswith("mapItems") for i in list_]
            placed = record.get("interactiveObjects", [])
            items += [o["pointId"] for o in placed]
            wrong += [f"map {record['id']}: no point {name}" for name in
                      [f"user_{p}" for p in users] + [f"item_{p}" for p in items] if name not in points]
            checked += len(users) + len(items)
            symbols = props | bundle_symbols(level / "hd" / "fla.zip")
            disabled = set(record.get("disableInteractiveObjects", []))
            kept = {b["id"] for b in phys["bodies"]} - disabled
            for prop in placed:
                template = templates.get(prop["id"])
                if template is None:
                    wrong.append(f"map {record['id']}: no template {prop['id']}")
                elif template.get("skinId") and template["skinId"] not in symbols:
                    wrong.append(f"map {record['id']}: {prop['id']} skin {template['skinId']} is drawn nowhere")
                if prop["id"] in kept:
                    wrong.append(f"map {record['id']}: {prop['id']} is placed and also a level body")
        self.assertGreater(checked, 100)
        self.assertEqual(wrong, [])

    def test_sounds_the_code_plays_exist(self):
        sounds = found(PLAY_SOUND)
        self.assertGreater(len(sounds), 20)
        # The app's own sounds, and those a level's extension plays from the level's folder.
        files = {p.stem for p in (ASSETS / "sounds").rglob("*.mp3")}
        files |= {p.stem for p in (ASSETS / "levels").glob("*/sounds/*.mp3")}
        # A name ending in "_" is completed by the code (a number, a combo's name).
        missing = {s: f for s, f in sounds.items()
                   if not (any(n.startswith(s) for n in files) if s.endswith("_") else s in files)}
        self.assertEqual(missing, {})

    def test_text_keys_the_code_reads_exist(self):
        keys = found(TEXT_KEY)
        self.assertGreater(len(keys), 100)
        known = locale_keys()
        self.assertEqual({k: f for k, f in keys.items() if k not in known}, {})

    def test_local_pictures_of_the_configuration_exist(self):
        pictures = []

        def walk(node):
            if isinstance(node, dict):
                for value in node.values():
                    walk(value)
            elif isinstance(node, list):
                for value in node:
                    walk(value)
            elif isinstance(node, str) and node.startswith("./") and node.endswith((".png", ".jpg")):
                pictures.append(node)

        for config in sorted(APP.glob("factoriesConfig*.json")):
            walk(json.loads(config.read_text(encoding="utf-8")))
        self.assertGreaterEqual(len(pictures), 3)
        self.assertEqual([p for p in pictures if not (APP / p).is_file()], [])


if __name__ == "__main__":
    unittest.main()
