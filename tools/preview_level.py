#!/usr/bin/python3
"""Draws a built level to PNG for looking at it: the whole level with its collision on top, and camera
views of 800 x 450 units as the game shows them (sky, parallax layers, terrain, props, front layer).

    preview_level.py APP_DIR NAME --out DIR [--zoom 0.5] [--view X Y ...]

Outlines: terrain red, one-way platforms cyan, ladders yellow, props orange, triggers magenta; spawn
points blue with their number, item points green, routes white with take-offs marked by a ring.
"""
import argparse
import io
import json
import pathlib
import sys
import zipfile

from PIL import Image, ImageDraw

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import preview_bundle  # noqa: E402

VIEW = (800, 450)


class LevelFiles:
    def __init__(self, app: pathlib.Path, name: str):
        folder = app / "assets" / "levels" / name
        self.phys = json.loads((folder / "phys.json").read_text())
        self.bundle = preview_bundle.Bundle(folder / "hd" / "fla.zip")
        self.sky = Image.open(folder / "bg.jpg").convert("RGBA")
        ground = next(b for b in self.phys["bodies"] if b["id"] == "ground")
        xs = [v["x"] for s in ground["shapes"] for v in s["vertices"]]
        ys = [v["y"] for s in ground["shapes"] for v in s["vertices"]]
        self.width, self.height = max(xs), max(ys)
        self.ground = ground

    def layer_size(self, name):
        """Bounds of a tiled layer clip: the union of its tiles' textures."""
        x1 = y1 = 0.0
        for layer in self.bundle.movies[name]["layers"]:
            image = self.bundle.images[layer["keys"][0]["symbol"]]
            tex = self.bundle.textures[image["texture"]]
            x1 = max(x1, tex.size[0] / self.bundle.scale - image["originX"])
            y1 = max(y1, tex.size[1] / self.bundle.scale - image["originY"])
        return x1, y1

    def draw_world(self, canvas, ox, oy, zoom):
        b = self.bundle
        t = (1, 0, -ox, 0, 1, -oy)
        preview_bundle.draw(b, canvas, "mapback", 0, t, zoom, {})
        for body in self.phys["bodies"]:
            if body["id"] != "ground" and body.get("skinId") in b.movies and body.get("enabled", True) is not False:
                preview_bundle.draw(b, canvas, body["skinId"], 0, (1, 0, body["x"] - ox, 0, 1, body["y"] - oy), zoom, {})
        preview_bundle.draw(b, canvas, "mapfront", 0, t, zoom, {})


def outlines(level: LevelFiles, canvas, ox, oy, zoom):
    pen = ImageDraw.Draw(canvas)

    def pt(x, y):
        return ((x - ox) * zoom, (y - oy) * zoom)

    for body in level.phys["bodies"]:
        for s in body["shapes"]:
            poly = [pt(body["x"] + v["x"], body["y"] + v["y"]) for v in s["vertices"]]
            if body["id"] == "ground":
                colour = (255, 230, 0) if s.get("isLadder") else (0, 230, 255) if s.get("isOneWay") else (255, 40, 40)
            elif s.get("isSensor"):
                colour = (255, 0, 255)
            else:
                colour = (255, 150, 0) if body.get("enabled", True) is not False else (255, 150, 0, 120)
            pen.line(poly + poly[:1], fill=colour, width=2)
    for route in level.phys["routes"]:
        pts = [pt(p["x"], p["y"]) for p in route["points"]]
        pen.line(pts + pts[:1], fill=(255, 255, 255), width=1)
        for p, q in zip(route["points"], pts):
            if not p.get("noJump"):
                pen.ellipse((q[0] - 5, q[1] - 5, q[0] + 5, q[1] + 5), outline=(255, 255, 255), width=2)
            else:
                pen.rectangle((q[0] - 2, q[1] - 2, q[0] + 2, q[1] + 2), fill=(255, 255, 255))
    for p in level.phys["points"]:
        x, y = pt(p["x"], p["y"])
        colour = (40, 90, 255) if p["id"].startswith("user_") else (40, 220, 60)
        pen.ellipse((x - 4, y - 4, x + 4, y + 4), fill=colour, outline=(0, 0, 0))
        pen.text((x + 5, y - 12), p["id"].split("_")[1], fill=colour)


def overview(level: LevelFiles, zoom: float, collision: bool):
    size = (int(level.width * zoom), int(level.height * zoom))
    canvas = level.sky.resize(size, Image.BILINEAR)
    level.draw_world(canvas, 0, 0, zoom)
    if collision:
        outlines(level, canvas, 0, 0, zoom)
    return canvas


def camera_view(level: LevelFiles, fx: float, fy: float, collision: bool = False):
    vw, vh = VIEW
    canvas = level.sky.resize(VIEW, Image.BILINEAR)

    def offset(focus, view, extent):
        return max(0.0, min(focus - view / 2, extent - view))

    b = level.bundle
    if "mapparallax" in b.movies:
        for layer in b.movies["mapparallax"]["layers"]:
            name = layer["keys"][0]["symbol"]
            lw, lh = level.layer_size(name)
            lx = offset(fx / (level.width / lw), vw, lw)
            ly = offset(fy / (level.height / lh), vh, lh)
            preview_bundle.draw(b, canvas, name, 0, (1, 0, -lx, 0, 1, -ly), 1.0, {})
    ox, oy = offset(fx, vw, level.width), offset(fy, vh, level.height)
    level.draw_world(canvas, ox, oy, 1.0)
    if collision:
        outlines(level, canvas, ox, oy, 1.0)
    return canvas


def main() -> int:
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("app", type=pathlib.Path, help="the folder the asset build wrote (build/release)")
    p.add_argument("name")
    p.add_argument("--out", type=pathlib.Path, required=True)
    p.add_argument("--zoom", type=float, default=0.5)
    p.add_argument("--view", type=float, nargs=2, action="append", default=[], metavar=("X", "Y"))
    a = p.parse_args()
    level = LevelFiles(a.app, a.name)
    a.out.mkdir(parents=True, exist_ok=True)
    overview(level, a.zoom, True).save(a.out / f"{a.name}_collision.png")
    overview(level, a.zoom, False).save(a.out / f"{a.name}_art.png")
    views = a.view or [(p["x"], p["y"]) for p in level.phys["points"] if p["id"] in ("user_1", "user_5")]
    for i, (x, y) in enumerate(views):
        camera_view(level, x, y).save(a.out / f"{a.name}_view{i + 1}.png")
    return 0


if __name__ == "__main__":
    sys.exit(main())
