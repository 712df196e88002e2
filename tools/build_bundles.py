"""Asset build step: packs every animation bundle, any folder of content/ with a bundle.json, into
its fla.zip (see docs/formats.md and docs/art.md)."""
import json
import pathlib

import fighter_rig
import pickup_items
import timeline_pack
from assetlib import SourceError

GENERATORS = {"fighter": fighter_rig.generate, "pickups": pickup_items.generate}


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    palette_file = content / "art" / "palette.json"
    palette = json.loads(palette_file.read_text()) if palette_file.exists() else None
    for spec in sorted(content.rglob("bundle.json")):
        try:
            timeline_pack.build_bundle(spec.parent, out, GENERATORS, palette)
        except timeline_pack.BundleError as error:
            raise SourceError(f"{spec.parent}: {error}") from error
