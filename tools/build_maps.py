"""Asset build step: the map catalogue.

Each map is one readable JSON file: content/maps/arena/<id>_<level>.json for the arena maps and
content/maps/single/<id>_<level>.json for the tutorial and the missions. This step gathers them, in id order,
into assets/maps.json ("multiPlayerMaps") and assets/offline_maps.json ("singlePlayerMaps").
"""
import json
import pathlib

from assetlib import SourceError, is_stale, write_json

LISTS = (("arena", "maps.json", "multiPlayerMaps"), ("single", "offline_maps.json", "singlePlayerMaps"))


def gather(folder: pathlib.Path) -> list[dict]:
    maps = []
    for path in sorted(folder.glob("*.json")):
        try:
            record = json.loads(path.read_text(encoding="utf-8"))
        except json.JSONDecodeError as e:
            raise SourceError(f"{path}: {e}") from None
        if not isinstance(record, dict) or not isinstance(record.get("id"), int):
            raise SourceError(f"{path}: a map file holds one object with an integer id")
        maps.append(record)
    maps.sort(key=lambda m: m["id"])
    ids = [m["id"] for m in maps]
    if len(ids) != len(set(ids)):
        raise SourceError(f"{folder}: two map files share an id")
    return maps


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    for sub, name, member in LISTS:
        folder = content / "maps" / sub
        inputs = [folder, *folder.glob("*.json"), pathlib.Path(__file__)]
        target = out / "assets" / name
        if is_stale(inputs, [target]):
            write_json(target, {member: gather(folder)})
