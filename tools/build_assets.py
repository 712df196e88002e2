#!/usr/bin/python3
"""The asset build: turns the sources in content/ into the files the game loads.

Each step reads its sources and writes its outputs below --out; a step whose inputs have not
changed since its last run is skipped, so a rebuild after one edit is quick.
"""
import argparse
import pathlib
import shutil
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))

import build_bundles  # noqa: E402
import build_catalogue  # noqa: E402
import build_fonts  # noqa: E402
import build_levels  # noqa: E402
import build_locale  # noqa: E402
import build_maps  # noqa: E402
import build_particles  # noqa: E402
import build_sound  # noqa: E402
import build_ui  # noqa: E402
from assetlib import SourceError  # noqa: E402

# Steps run in this order after the app folder has been copied; each skips itself when its inputs are unchanged.
STEPS = (
    build_catalogue.run,
    build_maps.run,
    build_locale.run,
    build_bundles.run,
    build_ui.run,
    build_fonts.run,
    build_levels.run,
    build_particles.run,
    build_sound.run,
)


# What the game reads beside its executable. Every file below these is written to shipped.txt, the one list that the
# installation and the package check follow, so the installed game reads what the build folder's game reads.
SHIPPED = ("assets", "static", "specialOffers",
           "factoriesConfig.json", "factoriesConfig_android.json", "factoriesConfig_desktop.json")


def write_shipped(out: pathlib.Path) -> None:
    files = []
    for root in SHIPPED:
        path = out / root
        if path.is_file():
            files.append(root)
        elif path.is_dir():
            files += sorted(p.relative_to(out).as_posix() for p in path.rglob("*") if p.is_file())
        else:
            raise SourceError(f"{root} was not built")
    target = out / "shipped.txt"
    text = "".join(f + "\n" for f in files)
    if not target.exists() or target.read_text() != text:
        target.write_text(text)


def copy_tree(src: pathlib.Path, dst: pathlib.Path) -> None:
    for path in sorted(src.rglob("*")):
        if path.is_file():
            target = dst / path.relative_to(src)
            if not target.exists() or target.stat().st_mtime < path.stat().st_mtime:
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copy2(path, target)


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--content", required=True, type=pathlib.Path)
    parser.add_argument("--out", required=True, type=pathlib.Path)
    parser.add_argument("--stamp", type=pathlib.Path)
    args = parser.parse_args()
    app = args.content / "app"
    if app.is_dir():
        copy_tree(app, args.out)
    try:
        for step in STEPS:
            step(args.content, args.out)
        write_shipped(args.out)
    except SourceError as e:
        print(f"asset build: {e}", file=sys.stderr)
        return 1
    if args.stamp:
        args.stamp.touch()
    return 0


if __name__ == "__main__":
    sys.exit(main())
