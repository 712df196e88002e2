"""Asset build step: every sound effect and music track, rendered from the recipes in content/sound/ and the
scores in content/music/ to MP3.

A recipe file describes one family of sounds (see docs/sound.md); weapon families live in
content/sound/weapons/<category>.toml and give every weapon of that category in the catalogue its shot and
reload. Each file is one job with a digest of its text, the synthesiser's code and the catalogue rows it reads;
a job whose digest and outputs are unchanged is skipped. Jobs run in a few processes at once.

Every render is seeded from the sound's name, so a clean build gives the same samples every time, and every
file is levelled to its family's loudness under a peak ceiling that leaves headroom for the encoder.
"""
import concurrent.futures
import hashlib
import json
import pathlib
import tomllib
import zlib

import numpy as np

import score
import soundlib as sl
from assetlib import SourceError, read_csv, write_text

CEILING_DB = -1.5  # peak ceiling in dBFS of the rendered sound
ENCODED_CEILING_DB = -0.5  # and of the decoded MP3, whose encoder may overshoot transients
EFFECT_SQUASH_DB = 6.0  # at most this much of an effect's peak is rounded off to reach its loudness
MUSIC_WINDOW_S = 3.0  # music is levelled by its loudest three seconds, effects by their loudest 50 ms
EFFECT_BITRATE = 96  # kbit/s, mono
MUSIC_BITRATE = 160  # kbit/s, joint stereo
# The punch and the grenade play the round set's own sounds; every other category needs a weapon family.
ROUND_SOUND_CATEGORIES = ("unarmed", "grenade")
FOLDERS = {"death": "assets/sounds/death", "impact": "assets/sounds/impact", "misc": "assets/sounds/misc",
           "lobby": "assets/sounds", "tutorial": "assets/levels/tutorial/sounds",
           "music": "static/music", "soundtracks": "static/music/soundtracks"}
SOUND_KEYS = {"layers", "variants", "vary", "loudness", "reverb", "length", "span", "comment"}
MANIFEST = ".sound-digests.json"
CODE = [pathlib.Path(__file__), pathlib.Path(sl.__file__), pathlib.Path(score.__file__)]


def seed_of(name: str) -> int:
    return zlib.crc32(name.encode("utf-8"))


def render_sound(recipe: dict, name: str, pitch: float = 1.0, tone: float = 1.0, length: float = 1.0,
                 spacing: float = 1.0, traits: frozenset = frozenset()) -> np.ndarray:
    """One sound from its recipe. pitch scales frequencies, tone filter cutoffs, length the tails, spacing the
    layers' start times (a reload stretched to the weapon's reload time); traits pick the layers marked `when`."""
    unknown = set(recipe) - SOUND_KEYS
    if unknown:
        raise sl.RecipeError(f"unknown keys {sorted(unknown)}")
    rng = np.random.default_rng(seed_of(name))
    out = np.zeros(1)
    for layer in recipe.get("layers", []):
        cond = layer.get("when")
        if cond and ((cond[0] == "!") == (cond.lstrip("!") in traits)):
            continue
        layer = dict(layer)
        if "filter" in layer:
            layer["filter"] = {k: (v * tone if k in ("cutoff", "cutoff_end") else v) for k, v in layer["filter"].items()}
        for key in ("hold", "decay"):
            if key in layer:
                layer[key] *= length
        repeat = layer.pop("repeat", {"count": 1})
        for i in range(int(repeat.get("count", 1))):
            at = layer.get("start", 0.0) * spacing + i * repeat.get("interval", 0.1) * spacing
            at += rng.uniform(0, repeat.get("jitter", 0.0))
            x = sl.render_layer(layer | {"start": 0.0}, rng, pitch) * sl.db(i * repeat.get("fade", 0.0))
            out = sl.place(out, x, int(at * sl.RATE))
    if "reverb" in recipe:
        r = recipe["reverb"]
        out = sl.reverb(out, r.get("time", 0.5) * length, r.get("mix", 0.2), r.get("tone", 5000.0), rng)
    if "length" in recipe:
        out = out[: int(recipe["length"] * sl.RATE)]
    return sl.trim_tail(out)


def variants(name: str, recipe: dict) -> list[tuple[str, float, float]]:
    """(file name, pitch, length) of each take: NAME alone, or NAME_1 .. NAME_n each a little apart in pitch
    and in the length of its tails, as `vary` allows."""
    count = int(recipe.get("variants", 0))
    if count == 0:
        return [(name, 1.0, 1.0)]
    vary = recipe.get("vary", {})
    rng = np.random.default_rng(seed_of(name + "#takes"))
    takes = []
    for i in range(1, count + 1):
        pitch = 1.0 + rng.uniform(-1, 1) * vary.get("pitch", 0.05)
        length = 1.0 + rng.uniform(-1, 1) * vary.get("length", 0.0)
        takes.append((f"{name}_{i}", pitch, length))
    return takes


def finish(x: np.ndarray, loudness: float) -> np.ndarray:
    return sl.level(x, loudness, CEILING_DB, squash=EFFECT_SQUASH_DB)


# --- jobs ------------------------------------------------------------------------------------------------

def family_job(path: pathlib.Path, out: pathlib.Path) -> list[str]:
    doc = load(path)
    folder = out / FOLDERS[doc["folder"]]
    written = []
    for name, recipe in doc.get("sounds", {}).items():
        for file_name, pitch, length in variants(name, recipe):
            x = render_sound(recipe, file_name, pitch=pitch, length=length)
            sl.encode_mp3(finish(x, recipe.get("loudness", doc["loudness"])), folder / f"{file_name}.mp3",
                          EFFECT_BITRATE, ENCODED_CEILING_DB)
            written.append(str((folder / f"{file_name}.mp3").relative_to(out)))
    return written


def weapon_job(path: pathlib.Path, out: pathlib.Path, weapons: list[dict]) -> list[str]:
    doc = load(path)
    category = path.stem
    folder = out / FOLDERS["misc"]
    written = []
    for w in weapons:
        tuning = doc.get("weapons", {}).get(w["name"], {})
        traits = frozenset(tuning.get("traits", []))
        shape = {k: tuning.get(k, 1.0) for k in ("pitch", "tone", "length")}
        for kind in ("shot", "reload"):
            recipe = doc[kind]
            spacing = 1.0
            reload_ms = int(w["reloadTime"] or 0)
            if kind == "reload" and reload_ms > 0 and "span" in recipe:
                # the recipe's events were written for `span` seconds; spread them over most of the reload
                spacing = min(max(0.8 * reload_ms / 1000.0 / recipe["span"], 0.4), 3.0)
            file_name = f"s_{category}_{w['name']}_{kind}"
            x = render_sound(recipe, file_name, spacing=spacing, traits=traits, **shape)
            loudness = recipe.get("loudness", doc["loudness"]) + tuning.get("level", 0.0)
            sl.encode_mp3(finish(x, loudness), folder / f"{file_name}.mp3", EFFECT_BITRATE, ENCODED_CEILING_DB)
            written.append(str((folder / f"{file_name}.mp3").relative_to(out)))
    return written


def music_job(path: pathlib.Path, out: pathlib.Path) -> list[str]:
    doc = load(path)
    target = out / FOLDERS[doc.get("folder", "soundtracks")] / f"{path.stem}.mp3"
    x = score.render(doc, path.stem)
    levelled = sl.level(x, doc.get("loudness", -16.0), CEILING_DB, MUSIC_WINDOW_S)
    sl.encode_mp3(levelled, target, MUSIC_BITRATE, ENCODED_CEILING_DB)
    return [str(target.relative_to(out))]


def run_job(job: tuple) -> tuple[str, list[str]]:
    kind, path, out, extra = job
    try:
        if kind == "family":
            return str(path), family_job(path, out)
        if kind == "weapons":
            return str(path), weapon_job(path, out, extra)
        return str(path), music_job(path, out)
    except (sl.RecipeError, score.ScoreError, KeyError, TypeError, ValueError) as e:
        raise SourceError(f"{path}: {type(e).__name__}: {e}") from None


def load(path: pathlib.Path) -> dict:
    try:
        doc = tomllib.loads(path.read_text(encoding="utf-8"))
    except tomllib.TOMLDecodeError as e:
        raise SourceError(f"{path}: {e}") from None
    if "folder" in doc and doc["folder"] not in FOLDERS:
        raise SourceError(f"{path}: unknown folder {doc['folder']!r} (known: {', '.join(FOLDERS)})")
    return doc


def plan(content: pathlib.Path, out: pathlib.Path) -> list[tuple]:
    """Every job with its digest: (digest, (kind, path, out, extra))."""
    code = b"".join(p.read_bytes() for p in CODE)
    weapons_by_category: dict[str, list[dict]] = {}
    for row in read_csv(content / "catalogue" / "weapons.csv"):
        weapons_by_category.setdefault(row["category"], []).append(
            {"name": row["name"], "reloadTime": row["reloadTime"]})
    jobs = []
    for path in sorted((content / "sound").glob("*.toml")):
        jobs.append(("family", path, None))
    families = {p.stem: p for p in sorted((content / "sound" / "weapons").glob("*.toml"))}
    for category, weapons in sorted(weapons_by_category.items()):
        if category in ROUND_SOUND_CATEGORIES:
            continue
        if category not in families:
            raise SourceError(f"content/sound/weapons/{category}.toml: missing; the catalogue has "
                              f"{', '.join(w['name'] for w in weapons)} in that category")
        jobs.append(("weapons", families[category], weapons))
    for path in sorted((content / "music").glob("*.toml")):
        jobs.append(("music", path, None))
    planned = []
    for kind, path, extra in jobs:
        h = hashlib.sha256(code + path.read_bytes() + json.dumps(extra).encode())
        planned.append((h.hexdigest(), (kind, path, out, extra)))
    return planned


def write_playlist(content: pathlib.Path, out: pathlib.Path) -> None:
    """The round play list: one track file name per line."""
    tracks = [p.stem for p in sorted((content / "music").glob("*.toml"))
              if load(p).get("folder", "soundtracks") == "soundtracks"]
    write_if_changed(out / FOLDERS["soundtracks"] / "filelist", "".join(f"{t}.mp3\n" for t in tracks))


def write_if_changed(path: pathlib.Path, text: str) -> None:
    """Leaves an unchanged file alone, time stamp and all, so a rebuild rewrites nothing."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        write_text(path, text)


def run(content: pathlib.Path, out: pathlib.Path, workers: int = 3) -> None:
    manifest_path = out / MANIFEST
    try:
        manifest = json.loads(manifest_path.read_text(encoding="utf-8"))
    except (OSError, ValueError):
        manifest = {}
    planned = plan(content, out)
    digests = {job[1].relative_to(content).as_posix(): digest for digest, job in planned}
    todo = []
    for digest, job in planned:
        entry = manifest.get(job[1].relative_to(content).as_posix(), {})
        if entry.get("digest") != digest or not all((out / f).exists() for f in entry.get("outputs", [])):
            todo.append(job)
    todo.sort(key=lambda job: job[0] != "music")  # the long renders first, so the processes finish together
    fresh = {}
    if todo:
        with concurrent.futures.ProcessPoolExecutor(max_workers=workers) as pool:
            for job, (_, outputs) in zip(todo, pool.map(run_job, todo)):
                key = job[1].relative_to(content).as_posix()
                fresh[key] = {"digest": digests[key], "outputs": outputs}
    kept = {key: manifest[key] for key in digests if key in manifest and key not in fresh}
    new_manifest = kept | fresh
    # outputs of recipes that were removed or renamed go with them
    still = {f for entry in new_manifest.values() for f in entry["outputs"]}
    for entry in manifest.values():
        for f in entry.get("outputs", []):
            if f not in still and (out / f).exists():
                (out / f).unlink()
    write_playlist(content, out)
    write_if_changed(manifest_path, json.dumps(dict(sorted(new_manifest.items())), indent=1) + "\n")
