"""Asset build step: the levels.

A level is one folder, content/levels/<name>/, with a level.json that a designer reads and edits (the
format is in docs/content.md, "Adding a level") and optionally an art/ folder of SVG drawings and a
clips.json of extra clips. This step turns it into

    assets/levels/<name>/phys.json    the ground, props, points and bot routes;
    assets/levels/<name>/hd/fla.zip   the art: mapback, mapfront, mapparallax and the props' skins;
    assets/levels/<name>/bg.jpg       the sky behind everything.

The terrain art and the terrain collision come from the same polygons. Positions in the source are
written where a fighter's feet or an item would touch the floor; this step raises spawn points and route
points to where the game wants them. The art is staged as an ordinary bundle source under
<out>/staging/levels/<name>/ and packed by the shared bundle packer.
"""
import base64
import concurrent.futures
import hashlib
import io
import json
import math
import pathlib
import random
import shutil

import cairosvg
from PIL import Image

import level_art
import timeline_pack
from assetlib import SourceError, write_json

TILE = 512
ATLAS_SCALE = 1.0
SKY_SIZE = (1280, 720)
# The fighter's origin is the centre of its foot circle, 10 above the floor; a spawn point sits a little
# higher so that the fighter never starts inside the floor.
SPAWN_LIFT = 15
# Bots count a route point as reached only inside their bounding box (61 tall above the floor), so route
# points go to torso height.
ROUTE_LIFT = 30
# A climber counts a point as reached as soon as the point enters its box, so a point 30 above the floor at
# a ladder's top is reached while the feet are still 30 below that floor: stepping sideways then drops the
# bot back under it. Lifted 60, the point is reached when the feet are level with the floor (within a unit),
# and a fighter standing on that floor still has it inside its box, for the way down.
LADDER_TOP_LIFT = 60
MAX_ROUTE_LEG = 400
# A ladder's area reaches this far above the floor it leads to, so a climber can step off at the top.
LADDER_HEAD = 50
GROUND = {"collisionGroup": 4, "collisionMask": -8601, "sensorGroup": 4, "sensorMask": -8601,
          "fluidGroup": 4, "fluidMask": -8601}
TRIGGER = {"collisionGroup": 8, "collisionMask": -16383, "sensorGroup": 8, "sensorMask": -16383,
           "fluidGroup": 8, "fluidMask": -16383}
PROP_SIZES = {"barrel_explosive": (30, 40), "target": (60, 60), "wall": (40, 160)}
# Keys of a prop or trigger in the source that go into its body record unchanged (level scripts).
SCRIPT_KEYS = ("enabled", "onAttack", "onCollisionBegan", "onSensorBegan", "onSensorOnGoing", "componentAliasList",
               "skinToBottom")


# Levels build side by side; the machines this runs on are shared, so a few processes at most.
WORKERS = 3


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    root = content / "levels"
    if not root.is_dir():
        return
    folders = sorted(p for p in root.iterdir() if (p / "level.json").is_file())
    stale = [f for f in folders if not is_current(f, out)]
    if len(stale) <= 1:
        for folder in stale:
            build_level(folder, out)
        return
    with concurrent.futures.ProcessPoolExecutor(max_workers=min(WORKERS, len(stale))) as pool:
        for job in [pool.submit(build_level, folder, out) for folder in stale]:
            job.result()


def outputs_of(folder: pathlib.Path, out: pathlib.Path):
    target = out / "assets" / "levels" / folder.name
    return [target / "phys.json", target / "hd" / "fla.zip", target / "bg.jpg"]


def is_current(folder: pathlib.Path, out: pathlib.Path) -> bool:
    stamp = out / "staging" / "levels" / folder.name / "source.sha256"
    return (stamp.exists() and stamp.read_text() == source_digest(folder)
            and all(p.exists() for p in outputs_of(folder, out)))


def source_digest(folder: pathlib.Path) -> str:
    h = hashlib.sha256()
    for path in sorted(p for p in folder.rglob("*") if p.is_file()):
        h.update(str(path.relative_to(folder)).encode())
        h.update(path.read_bytes())
    tools = pathlib.Path(__file__).parent
    for name in ("build_levels.py", "level_art.py", "timeline_pack.py", "assetlib.py"):
        h.update((tools / name).read_bytes())
    return h.hexdigest()


def build_level(folder: pathlib.Path, out: pathlib.Path, force: bool = False) -> None:
    name = folder.name
    target = out / "assets" / "levels" / name
    staging = out / "staging" / "levels" / name
    stamp = staging / "source.sha256"
    key = source_digest(folder)
    if not force and is_current(folder, out):
        return
    try:
        level = json.loads((folder / "level.json").read_text(encoding="utf-8"))
    except json.JSONDecodeError as e:
        raise SourceError(f"{folder / 'level.json'}: {e}") from None
    try:
        model = Level(name, level)
        model.check()
        write_json(target / "phys.json", model.physics())
        stage_bundle(model, folder, staging)
        # This step decides for itself whether the level is current; the packer's own stamp would name the
        # staging folder and so differ from one output folder to another.
        bundle = timeline_pack.build_bundle(staging, out, {}, None, force=True)
        bundle.with_name(bundle.name + ".sha256").unlink(missing_ok=True)
        (out / ".bundle-stamps" / f"assets/levels/{name}/hd/fla.zip.sha256").unlink(missing_ok=True)
        write_sky(model, target / "bg.jpg")
    except (KeyError, ValueError, TypeError, timeline_pack.BundleError) as e:
        raise SourceError(f"{folder / 'level.json'}: {e}") from None
    stamp.write_text(key)


# ---------------------------------------------------------------------------------------------
# The level model


def clockwise(points):
    points = [(float(x), float(y)) for x, y in points]
    return points if level_art.signed_area(points) > 0 else points[::-1]


def rect(x, y, w, h):
    return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]


def segments_cross(a, b, c, d) -> bool:
    def orient(p, q, r):
        v = (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
        return (v > 1e-9) - (v < -1e-9)
    o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
    return o1 * o2 < 0 and o3 * o4 < 0


def is_simple(points) -> bool:
    n = len(points)
    if len(set(points)) != n:
        return False
    edges = [(points[i], points[(i + 1) % n]) for i in range(n)]
    for i in range(n):
        for j in range(i + 2, n):
            if i == 0 and j == n - 1:
                continue
            if segments_cross(*edges[i], *edges[j]):
                return False
    return True


class Level:
    def __init__(self, name: str, data: dict):
        self.name = name
        self.data = data
        self.width = float(data["width"])
        self.height = float(data["height"])
        self.seed = int(data.get("seed", 1))
        self.materials = data["materials"]
        self.terrain = []
        for t in data["terrain"]:
            if t["material"] not in self.materials:
                raise ValueError(f"terrain {t['id']}: no material {t['material']!r}")
            self.terrain.append({**t, "outline": clockwise(t["outline"])})
        self.platforms = data.get("platforms", [])
        self.ladders = data.get("ladders", [])
        self.props = data.get("props", [])
        self.triggers = data.get("triggers", [])
        self.spawns = {int(k): (float(v[0]), float(v[1])) for k, v in data.get("spawns", {}).items()}
        self.items = {int(k): (float(v[0]), float(v[1])) for k, v in data.get("items", {}).items()}
        self.routes = data.get("routes", [])

    # Geometry queries -------------------------------------------------------------------------

    def solids(self):
        """Every outline a fighter stands on or bumps into: terrain and solid props."""
        return [t["outline"] for t in self.terrain] + [self.prop_box(p) for p in self.props]

    def floors(self):
        return self.solids() + [rect(p["x"], p["y"], p["width"], p.get("depth", 14)) for p in self.platforms]

    def prop_size(self, prop):
        w, h = PROP_SIZES[prop["kind"]]
        return float(prop.get("width", w)), float(prop.get("height", h))

    def prop_box(self, prop):
        w, h = self.prop_size(prop)
        return rect(float(prop["x"]) - w / 2, float(prop["y"]) - h, w, h)

    def inside_solid(self, x, y, shapes=None) -> bool:
        return any(level_art.point_in_polygon(x, y, s) for s in (shapes if shapes is not None else self.solids()))

    # Checks -----------------------------------------------------------------------------------

    def check(self) -> None:
        ids = [t["id"] for t in self.terrain] + [p["id"] for p in self.platforms] + [l["id"] for l in self.ladders]
        if len(ids) != len(set(ids)):
            raise ValueError("two ground shapes share an id")
        bodies = [p["id"] for p in self.props] + [t["id"] for t in self.triggers]
        if "ground" in bodies or len(bodies) != len(set(bodies)):
            raise ValueError("every prop and trigger needs an id of its own, and none may be 'ground'")
        xs = [x for t in self.terrain for x, _ in t["outline"]]
        ys = [y for t in self.terrain for _, y in t["outline"]]
        if (min(xs), min(ys), max(xs), max(ys)) != (0, 0, self.width, self.height):
            raise ValueError(f"the terrain spans ({min(xs)}, {min(ys)}) to ({max(xs)}, {max(ys)}); it must start at "
                             f"(0, 0) and close the level at ({self.width}, {self.height})")
        for t in self.terrain:
            if len(t["outline"]) < 3 or abs(level_art.signed_area(t["outline"])) < 1 or not is_simple(t["outline"]):
                raise ValueError(f"terrain {t['id']}: the outline must be a simple polygon")
        for number in list(self.spawns) + list(self.items):
            if not 1 <= number <= 127:
                raise ValueError(f"point number {number} is outside 1..127")
        solids, floors = self.solids(), self.floors()
        for number, (x, y) in sorted(self.spawns.items()):
            self.check_inside(f"user_{number}", x, y - SPAWN_LIFT)
            if self.inside_solid(x, y - SPAWN_LIFT, solids) or self.inside_solid(x, y - 50, solids):
                raise ValueError(f"user_{number} at ({x}, {y}): the fighter would stand inside a wall")
            if not self.inside_solid(x, y + 3, floors):
                raise ValueError(f"user_{number} at ({x}, {y}) has no floor under it")
        for number, (x, y) in sorted(self.items.items()):
            self.check_inside(f"item_{number}", x, y)
            # Props are left out: a destroy target stands on its own item point.
            if self.inside_solid(x, y - 3, [t["outline"] for t in self.terrain]) or not self.inside_solid(x, y + 3, floors):
                raise ValueError(f"item_{number} at ({x}, {y}) must lie on a floor")
        for route in self.routes:
            points = self.route_points(route)
            if len(points) < 2:
                raise ValueError(f"route {route['id']} needs two points or more")
            for i, p in enumerate(points):
                self.check_inside(f"route {route['id']} point {i + 1}", p["x"], p["y"])
                if self.inside_solid(p["x"], p["y"], solids):
                    raise ValueError(f"route {route['id']} point {i + 1} lies inside a wall")
                q = points[(i + 1) % len(points)]
                if math.hypot(q["x"] - p["x"], q["y"] - p["y"]) > MAX_ROUTE_LEG:
                    raise ValueError(f"route {route['id']}: the leg from point {i + 1} is longer than {MAX_ROUTE_LEG}")

    def check_inside(self, what, x, y) -> None:
        if not (0 < x < self.width and 0 < y < self.height):
            raise ValueError(f"{what} at ({x}, {y}) lies outside the level")

    # The physics file -------------------------------------------------------------------------

    @staticmethod
    def shape(ident, points, **extra):
        return {"id": ident, "x": 0, "y": 0, **extra,
                "vertices": [{"id": f"v_{i + 1}", "x": round(x, 2), "y": round(y, 2)} for i, (x, y) in enumerate(points)]}

    def route_points(self, route):
        out = []
        for p in route["points"]:
            x, y = float(p[0]), float(p[1])
            at_top = any(abs(x - float(lad["x"])) < 1 and abs(y - float(lad["top"])) < 1 for lad in self.ladders)
            point = {"x": x, "y": y - (LADDER_TOP_LIFT if at_top else ROUTE_LIFT)}
            if not (len(p) > 2 and p[2] == "jump"):
                point["noJump"] = True
            out.append(point)
        return out

    def physics(self) -> dict:
        shapes = [self.shape(t["id"], t["outline"]) for t in self.terrain]
        for p in self.platforms:
            shapes.append(self.shape(p["id"], rect(p["x"], p["y"], p["width"], p.get("depth", 14)), isOneWay=True))
        for lad in self.ladders:
            w = float(lad.get("width", 32))
            box = rect(lad["x"] - w / 2, lad["top"] - LADDER_HEAD, w, lad["bottom"] - lad["top"] + LADDER_HEAD)
            shapes.append(self.shape(lad["id"], box, isLadder=True, isLeftLadder=lad.get("side", "left") == "left"))
        bodies = [{"id": "ground", "type": "static", "x": 0, "y": 0, "angle": 0, "shapes": shapes}]
        for prop in self.props:
            w, h = self.prop_size(prop)
            body = {"id": prop["id"], "type": "static", "x": round(prop["x"] - w / 2, 2), "y": round(prop["y"] - h, 2),
                    "alignToCenterOfMass": False, "skinId": self.skin_id(prop), "filter": GROUND,
                    "shapes": [self.shape(prop["id"] + "_shape", rect(0, 0, w, h))]}
            if prop["kind"] in ("barrel_explosive", "target"):
                health = int(prop.get("health", 3 if prop["kind"] == "barrel_explosive" else 6))
                body["componentAliasList"] = [{"clazz": "io_explosive", "data": {"health": health}}]
                body["onAttack"] = [{"alias": "inter_expl"}]
            body.update({k: prop[k] for k in SCRIPT_KEYS if k in prop})
            bodies.append(body)
        for trig in self.triggers:
            body = {"id": trig["id"], "type": "static", "x": 0, "y": 0, "alignToCenterOfMass": False, "filter": TRIGGER,
                    "shapes": [self.shape(trig["id"] + "_sensor", rect(trig["x"], trig["y"], trig["width"], trig["height"]),
                                          isSensor=True)]}
            body.update({k: trig[k] for k in SCRIPT_KEYS if k in trig})
            bodies.append(body)
        points = [{"id": f"user_{n}", "x": x, "y": y - SPAWN_LIFT} for n, (x, y) in sorted(self.spawns.items())]
        points += [{"id": f"item_{n}", "x": x, "y": y} for n, (x, y) in sorted(self.items.items())]
        routes = [{"id": r["id"], "points": self.route_points(r)} for r in self.routes]
        return {"id": "world", "gravity": {"x": 0, "y": 980}, "bodies": bodies, "points": points, "routes": routes,
                "joints": [], "compounds": []}

    def skin_id(self, prop) -> str:
        w, h = self.prop_size(prop)
        colour = prop.get("colour", "")
        return f"{self.name}_{prop['kind']}_{int(w)}x{int(h)}{colour.replace('#', '_')}"

    # Art --------------------------------------------------------------------------------------

    def haze(self) -> str:
        return self.data.get("haze", self.data["sky"]["bottom"])

    def back_art(self) -> level_art.Art:
        rnd = random.Random(self.seed)
        art = level_art.Art()
        marker = self.haze()
        art.add(f'<rect x="0" y="0" width="1" height="1" fill="{marker}" opacity="0.02"/>')
        for b in self.data.get("backdrop", []):
            holes = [[(x, y), (x + w, y), (x + w, y + h), (x, y + h)] for x, y, w, h in b.get("holes", [])]
            level_art.backdrop_art(art, clockwise(b["outline"]), self.materials[b["material"]], rnd, self.haze(),
                                   holes)
        for item in self.data.get("decor", []):
            if item.get("layer", "back") == "back":
                art.add(level_art.decor(item, rnd, self.haze()))
        for lad in self.ladders:
            level_art.ladder_art(art, float(lad["x"]), float(lad["top"]), float(lad["bottom"]),
                                 float(lad.get("width", 32)), lad.get("colour", "#c79f2a"))
        for p in self.platforms:
            level_art.platform_art(art, float(p["x"]), float(p["y"]), float(p["width"]), float(p.get("depth", 14)),
                                   self.materials[p["material"]])
        for t in self.terrain:
            level_art.terrain_shape(art, t["outline"], self.materials[t["material"]], rnd)
        return art

    def front_art(self) -> level_art.Art:
        rnd = random.Random(self.seed + 1)
        art = level_art.Art()
        art.add(f'<rect x="0" y="0" width="1" height="1" fill="{self.haze()}" opacity="0.02"/>'
                f'<rect x="{self.width - 1}" y="{self.height - 1}" width="1" height="1" fill="{self.haze()}" '
                f'opacity="0.02"/>')
        for item in self.data.get("decor", []):
            if item.get("layer") == "front":
                art.add(level_art.decor(item, rnd, self.haze()))
        return art


# ---------------------------------------------------------------------------------------------
# Staging the art bundle


def tiles(art: level_art.Art, width: float, height: float, prefix: str) -> dict:
    """The layer drawn once at its full size and cut into square tiles, each a drawing that holds its
    piece of the picture at its place, so the tiles meet without seams and every tile's registration
    point is the layer's (0, 0). Tiles with nothing on them are left out."""
    px_w, px_h = math.ceil(width * ATLAS_SCALE), math.ceil(height * ATLAS_SCALE)
    png = cairosvg.svg2png(bytestring=art.svg((0, 0, width, height)).encode("utf-8"),
                           output_width=px_w, output_height=px_h)
    picture = Image.open(io.BytesIO(png)).convert("RGBA")
    out = {}
    step = round(TILE * ATLAS_SCALE)
    for j in range(math.ceil(px_h / step)):
        for i in range(math.ceil(px_w / step)):
            box = (i * step, j * step, min(px_w, (i + 1) * step), min(px_h, (j + 1) * step))
            piece = picture.crop(box)
            if piece.getchannel("A").getbbox() is None:
                continue
            buffer = io.BytesIO()
            piece.save(buffer, "PNG", optimize=False, compress_level=1)
            data = base64.b64encode(buffer.getvalue()).decode("ascii")
            x, y, w, h = (v / ATLAS_SCALE for v in (box[0], box[1], box[2] - box[0], box[3] - box[1]))
            out[f"{prefix}_{i}_{j}"] = (
                f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                f'viewBox="{x:g} {y:g} {w:g} {h:g}"><image x="{x:g}" y="{y:g}" width="{w:g}" height="{h:g}" '
                f'xlink:href="data:image/png;base64,{data}"/></svg>\n')
    return out


def tiled_movie(names) -> dict:
    return {"layers": [{"name": n, "keys": [{"frame": 0, "symbol": n, "x": 0, "y": 0}]} for n in names]}


def stage_bundle(model: Level, folder: pathlib.Path, staging: pathlib.Path) -> None:
    art_dir = staging / "art"
    if art_dir.exists():
        shutil.rmtree(art_dir)
    art_dir.mkdir(parents=True)
    drawings = {}
    movies = {}
    name = model.name
    back = tiles(model.back_art(), model.width, model.height, f"{name}_back")
    front = tiles(model.front_art(), model.width, model.height, f"{name}_front")
    drawings.update(back)
    drawings.update(front)
    movies[f"{name}_back"] = tiled_movie(back)
    movies[f"{name}_front"] = tiled_movie(front)
    movies["mapback"] = {"layers": [{"name": f"{name}_back", "keys": [{"frame": 0, "symbol": f"{name}_back"}]}]}
    movies["mapfront"] = {"layers": [{"name": f"{name}_front", "keys": [{"frame": 0, "symbol": f"{name}_front"}]}]}
    layers = []
    sky = model.data["sky"]["bottom"]
    for index, layer in enumerate(model.data.get("parallax", [])):
        layer_name = f"{name}_{layer['id']}"
        art = level_art.Art()
        art.add(level_art.parallax_svg(layer, sky, model.seed * 31 + index))
        parts = tiles(art, float(layer["width"]), float(layer["height"]), layer_name)
        drawings.update(parts)
        movies[layer_name] = tiled_movie(parts)
        layers.append({"name": layer_name, "keys": [{"frame": 0, "symbol": layer_name}]})
    if layers:
        movies["mapparallax"] = {"layers": layers}
    for prop in model.props:
        skin = model.skin_id(prop)
        if skin in movies:
            continue
        w, h = model.prop_size(prop)
        drawings[skin + "_art"] = level_art.prop_svg(prop["kind"], w, h, prop.get("colour"))
        movies[skin] = {"layers": [{"name": "art", "keys": [{"frame": 0, "symbol": skin + "_art"}]}]}
    # A destroy mission places its targets on item points from the shared template, whose skin "target" the
    # prop bundle leaves to the level: each level dresses them as its own. The template's box is centred on its
    # origin (the game stands it on the point by its centre), so the drawing is moved by half its size.
    targets = [p for p in model.props if p["kind"] == "target"]
    if targets:
        w, h = model.prop_size(targets[0])
        art = model.skin_id(targets[0]) + "_art"
        movies["target"] = {"layers": [{"name": "art", "keys": [{"frame": 0, "symbol": art, "x": -w / 2,
                                                                 "y": -h / 2}]}]}
    for path, text in sorted(drawings.items()):
        (art_dir / f"{path}.svg").write_text(text, encoding="utf-8")
    # The designer's own drawings and clips (hints, signs) come along unchanged.
    if (folder / "art").is_dir():
        for svg in sorted((folder / "art").rglob("*.svg")):
            if svg.stem in drawings:
                raise ValueError(f"the drawing {svg.name} clashes with a generated one")
            shutil.copyfile(svg, art_dir / svg.name)
    clips = folder / "clips.json"
    if clips.is_file():
        for clip_name, movie in json.loads(clips.read_text(encoding="utf-8")).get("symbols", {}).items():
            if clip_name in movies:
                raise ValueError(f"the clip {clip_name} clashes with a generated one")
            movies[clip_name] = movie
    (staging / "symbols").mkdir(parents=True, exist_ok=True)
    write_json(staging / "symbols" / "level.json", {"symbols": movies})
    # Drawn far to near: the parallax layers, the back, then (after the world) the front.
    tiled = [layer["name"] for layer in layers] + [f"{name}_back", f"{name}_front"]
    write_json(staging / "bundle.json", {"output": f"assets/levels/{name}/hd/fla.zip", "frameRate": 30,
                                         "baseScale": 1, "atlasScale": ATLAS_SCALE, "maxAtlasSize": 2048,
                                         "art": ["art"], "symbols": ["symbols"], "tiled": tiled})


def write_sky(model: Level, path: pathlib.Path) -> None:
    svg = level_art.sky_svg(model.data["sky"], *SKY_SIZE, seed=model.seed)
    png = cairosvg.svg2png(bytestring=svg.encode(), output_width=SKY_SIZE[0], output_height=SKY_SIZE[1])
    buffer = io.BytesIO()
    Image.open(io.BytesIO(png)).convert("RGB").save(buffer, "JPEG", quality=90, optimize=True)
    data = buffer.getvalue()
    path.parent.mkdir(parents=True, exist_ok=True)
    if not path.exists() or path.read_bytes() != data:
        path.write_bytes(data)
