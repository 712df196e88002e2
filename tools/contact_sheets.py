#!/usr/bin/python3
"""Every family of built pictures on contact sheets, for looking at the art as a whole: the interface
atlases by folder (icons, hats, weapons, armours, map cards, level previews), the loose pictures (the
loading screen, backdrops, offer banners), the props bundle (its textures, frame strips of every
fighter animation, every weapon clip, effects and skins) and every level (the whole level, with and
without its collision, and a camera view from its first spawn).

    /usr/bin/python3 tools/contact_sheets.py build/release --out /tmp/sheets

It reads only what the asset build wrote, so run the build first.
"""
import argparse
import pathlib
import sys

from PIL import Image, ImageFont

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import preview_bundle  # noqa: E402
import preview_level  # noqa: E402
import preview_ui  # noqa: E402

LOOSE_SUFFIXES = (".png", ".jpg")
LOOSE_TILE = 320  # the longer side of a loose picture on its sheet


def interface_sheets(app: pathlib.Path, out: pathlib.Path, font) -> list:
    groups = {}
    for name, image in preview_ui.textures(app / "assets" / "ui"):
        top = name.split("/", 1)[0]
        # The big families get a sheet of their own: item icons, avatars, map cards, level pictures.
        for family in ("Weapons/Weapons_icons", "Clothes/Clothes_icons", "Clothes/Armor/Armor_icons",
                       "Chat/user_avatars", "Chat/emoji", "Artifacts/small_icons", "Play/maps",
                       "Ingame/level_icons", "Achievements/achievement_icons"):
            if name.startswith(family):
                top = family
        groups.setdefault(top, []).append((name, image))
    written = []
    for key, items in sorted(groups.items()):
        path = out / "ui" / (key.replace("/", "_") + ".png")
        path.parent.mkdir(parents=True, exist_ok=True)
        preview_ui.sheet(items, 8, 1.0, font).save(path)
        written.append(path)
    return written


def loose_pictures(app: pathlib.Path) -> list:
    """Pictures outside the atlases: the loading screen, backdrops, banners, level skies."""
    found = []
    for folder in ("assets/preloader", "assets/ui/bgs", "assets/ui/wizard", "assets/ui/skills",
                   "assets/ui/artifacts", "specialOffers", "static/images"):
        for path in sorted((app / folder).glob("*")):
            if path.suffix in LOOSE_SUFFIXES:
                found.append((str(path.relative_to(app)), path))
    for level in sorted((app / "assets" / "levels").glob("*/bg.jpg")):
        found.append((f"{level.parent.name} {level.name}", level))
    return found


def loose_sheet(app: pathlib.Path, out: pathlib.Path, font) -> pathlib.Path:
    items = []
    for name, path in loose_pictures(app):
        image = Image.open(path).convert("RGBA")
        k = min(1.0, LOOSE_TILE / max(image.size))
        items.append((name, image.resize((max(1, int(image.size[0] * k)), max(1, int(image.size[1] * k))),
                                         Image.LANCZOS)))
    path = out / "loose.png"
    preview_ui.sheet(items, 4, 1.0, font).save(path)
    return path


def level_sheets(app: pathlib.Path, out: pathlib.Path, font) -> list:
    written, views = [], []
    folder = out / "levels"
    folder.mkdir(parents=True, exist_ok=True)
    for level_dir in sorted((app / "assets" / "levels").iterdir()):
        if not (level_dir / "phys.json").exists():
            continue
        name = level_dir.name
        level = preview_level.LevelFiles(app, name)
        for collision, suffix in ((False, "art"), (True, "collision")):
            path = folder / f"{name}_{suffix}.png"
            preview_level.overview(level, 0.4, collision).save(path)
            written.append(path)
        spawn = next((p for p in level.phys["points"] if p["id"] == "user_1"), None)
        if spawn:
            path = folder / f"{name}_view.png"
            view = preview_level.camera_view(level, spawn["x"], spawn["y"])
            view.save(path)
            written.append(path)
            views.append((name, view.resize((view.size[0] // 2, view.size[1] // 2), Image.LANCZOS)))
    # Every level side by side, as a player first sees it.
    path = out / "levels.png"
    preview_ui.sheet(views, 3, 1.0, font).save(path)
    return written + [path]


def main() -> int:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("app", type=pathlib.Path, help="the folder the asset build wrote (build/release)")
    p.add_argument("--out", type=pathlib.Path, required=True)
    p.add_argument("--skip", action="append", default=[], choices=("ui", "loose", "bundle", "levels"))
    a = p.parse_args()
    a.out.mkdir(parents=True, exist_ok=True)
    font = ImageFont.load_default()
    written = []
    if "ui" not in a.skip:
        written += interface_sheets(a.app, a.out, font)
    if "loose" not in a.skip:
        written.append(loose_sheet(a.app, a.out, font))
    if "bundle" not in a.skip:
        bundle = preview_bundle.Bundle(a.app / "assets" / "interObjects" / "hd" / "fla.zip")
        (a.out / "bundle").mkdir(exist_ok=True)
        preview_bundle.render_all(bundle, a.out / "bundle")
        written += sorted((a.out / "bundle").glob("*.png"))
    if "levels" not in a.skip:
        written += level_sheets(a.app, a.out, font)
    for path in written:
        print(path)
    return 0


if __name__ == "__main__":
    sys.exit(main())
