#!/usr/bin/python3
"""Renders frame strips and contact sheets of a packed animation bundle, for looking at the art.

    preview_bundle.py BUNDLE.zip --out DIR [--symbol NAME ...] [--zoom 4] [--sheet] [--all]

A strip shows every frame of a movie side by side (nested movies shown at the parent's frame
modulo their own length, and at a chosen "skin" label when --label is given); the sheet shows
every image of the atlases with its name. A red cross marks each symbol's origin.
"""
import argparse
import io
import json
import math
import pathlib
import sys
import zipfile
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw


class Bundle:
    def __init__(self, path: pathlib.Path):
        archive = zipfile.ZipFile(path)
        self.library = json.loads(archive.read("library.json"))
        self.textures = {}
        for atlas in self.library["atlases"]:
            root = ET.fromstring(archive.read(atlas))
            page = Image.open(io.BytesIO(archive.read(root.get("image")))).convert("RGBA")
            self.scale = float(root.get("scale", "1"))
            for sub in root.iter("texture"):
                x, y, w, h = (int(sub.get(k)) for k in ("x", "y", "width", "height"))
                self.textures[sub.get("name")] = page.crop((x, y, x + w, y + h))
        self.images = self.library["images"]
        self.movies = self.library["movies"]

    def frames(self, name):
        return self.movies[name]["frames"] if name in self.movies else 1


def matrix(k):
    r = math.radians(k.get("rotation", 0.0))
    sx, sy = k.get("scaleX", 1.0), k.get("scaleY", 1.0)
    c, s = math.cos(r), math.sin(r)
    return (c * sx, -s * sy, k.get("x", 0.0), s * sx, c * sy, k.get("y", 0.0))


def mul(a, b):
    return (a[0] * b[0] + a[1] * b[3], a[0] * b[1] + a[1] * b[4], a[0] * b[2] + a[1] * b[5] + a[2],
            a[3] * b[0] + a[4] * b[3], a[3] * b[1] + a[4] * b[4], a[3] * b[2] + a[4] * b[5] + a[5])


def layer_state(layer, frame):
    keys = layer["keys"]
    current = None
    for i, k in enumerate(keys):
        if k["frame"] <= frame:
            current = (i, k)
    if current is None or "symbol" not in current[1]:
        return None
    i, k = current
    if k.get("tween") and i + 1 < len(keys) and keys[i + 1].get("symbol") == k["symbol"]:
        n = keys[i + 1]
        t = (frame - k["frame"]) / (n["frame"] - k["frame"])
        defaults = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "alpha": 1}
        k = dict(k)
        for f, d in defaults.items():
            k[f] = k.get(f, d) + (n.get(f, d) - k.get(f, d)) * t
    return k


def draw(bundle, canvas, name, frame, transform, zoom, labels, alpha=1.0):
    if name in bundle.images:
        info = bundle.images[name]
        tex = bundle.textures[info["texture"]]
        s = 1.0 / bundle.scale
        local = (s, 0, -info["originX"], 0, s, -info["originY"])
        m = mul((zoom, 0, 0, 0, zoom, 0), mul(transform, local))
        # PIL wants the inverse: output pixel -> texture pixel.
        det = m[0] * m[4] - m[1] * m[3]
        inv = (m[4] / det, -m[1] / det, (m[1] * m[5] - m[4] * m[2]) / det,
               -m[3] / det, m[0] / det, (m[3] * m[2] - m[0] * m[5]) / det)
        layer = tex.transform(canvas.size, Image.AFFINE, inv, resample=Image.BILINEAR)
        if alpha < 1.0:
            layer.putalpha(layer.getchannel("A").point(lambda v: int(v * alpha)))
        canvas.alpha_composite(layer)
        return
    name = labels.get("sub", {}).get(name, name)
    if name in bundle.images:
        return draw(bundle, canvas, name, frame, transform, zoom, labels, alpha)
    movie = bundle.movies[name]
    if name in labels:
        frame = labels[name]
    else:
        frames_by_label = {label["name"]: label["frame"] for label in movie["labels"]}
        for wanted in labels.get("*", ()):
            if wanted in frames_by_label:
                frame = frames_by_label[wanted]
                break
    frame = frame % movie["frames"]
    for layer in movie["layers"]:
        k = layer_state(layer, frame)
        if k is not None and layer["name"] not in labels.get("-", ()):
            draw(bundle, canvas, k["symbol"], frame, mul(transform, matrix(k)), zoom, labels,
                 alpha * k.get("alpha", 1.0))


def strip(bundle, name, zoom, box, labels, frames=None, floor=None):
    frames = frames if frames is not None else range(bundle.frames(name))
    frames = list(frames)
    (x0, y0, x1, y1) = box
    w, h = int((x1 - x0) * zoom), int((y1 - y0) * zoom)
    out = Image.new("RGBA", (w * len(frames), h + 14), (236, 240, 246, 255))
    pen = ImageDraw.Draw(out)
    for i, f in enumerate(frames):
        cell = Image.new("RGBA", (w, h), (236, 240, 246, 255))
        if floor is not None:
            ImageDraw.Draw(cell).rectangle((0, int((floor - y0) * zoom), w, h), fill=(200, 208, 220, 255))
        draw(bundle, cell, name, f, (1, 0, -x0, 0, 1, -y0), zoom, labels)
        cx, cy = -x0 * zoom, -y0 * zoom
        ImageDraw.Draw(cell).line((cx - 4, cy, cx + 4, cy), fill=(255, 0, 0, 255))
        ImageDraw.Draw(cell).line((cx, cy - 4, cx, cy + 4), fill=(255, 0, 0, 255))
        out.paste(cell, (i * w, 14))
        marks = [l["name"] for l in bundle.movies.get(name, {"labels": []})["labels"] if l["frame"] == f]
        pen.text((i * w + 2, 1), f"{f} {' '.join(marks)}", fill=(20, 20, 40, 255))
    return out


def sheet(bundle, zoom=2):
    names = sorted(bundle.textures)
    cell = 110
    cols = 8
    rows = (len(names) + cols - 1) // cols
    out = Image.new("RGBA", (cols * cell, rows * (cell + 12)), (236, 240, 246, 255))
    pen = ImageDraw.Draw(out)
    for i, n in enumerate(names):
        tex = bundle.textures[n]
        f = min(1.0, (cell - 8) / max(tex.size))
        t = tex.resize((max(1, int(tex.size[0] * f)), max(1, int(tex.size[1] * f))), Image.LANCZOS)
        x, y = (i % cols) * cell, (i // cols) * (cell + 12)
        out.alpha_composite(t, (x + (cell - t.size[0]) // 2, y + 12 + (cell - t.size[1]) // 2))
        pen.text((x + 2, y), n[:18], fill=(20, 20, 40, 255))
    return out


FIGHTER_ANIMATIONS = ("stay", "run", "runBack", "jump", "crouch", "crouchWalk", "crouchWalkBack")
EFFECTS = (  # symbol, box, zoom
    ("explosion_normal", (-70, -80, 70, 50), 1.5), ("explosion_snow", (-70, -80, 70, 50), 1.5),
    ("muzzle_flash", (-4, -10, 22, 10), 4), ("defence_effect", (-36, -36, 36, 36), 2),
    ("flag_red", (-2, -46, 26, -24), 4), ("flag_blue", (-2, -46, 26, -24), 4), ("power_progress", (-15, -15, 15, 15), 3),
    ("climb_legs", (-20, -26, 20, 12), 3), ("punch", (-8, -14, 24, 20), 3), ("pickup_sparkle", (-14, -22, 14, 0), 3))


def stack(images):
    width = max(i.size[0] for i in images)
    out = Image.new("RGBA", (width, sum(i.size[1] for i in images)), (255, 255, 255, 255))
    y = 0
    for i in images:
        out.paste(i, (0, y))
        y += i.size[1]
    return out


def render_all(bundle, out, weapon="tt"):
    """The review set: the texture sheet, a strip of every fighter animation dressed with
    `weapon`, a strip of every weapon clip and effect, and the hat and clothes line-ups."""
    sheet(bundle).save(out / "sheet.png")
    holder = {"frames": 1, "labels": [], "layers": [{"name": "w", "keys": [
        {"frame": 0, "symbol": weapon, "x": -2.05, "y": 2.8}]}]}
    bundle.movies["preview_gun_holder"] = holder
    dressed = {"*": ["default"], "-": ["flag", "defence_effect"],
               "sub": {"body_holder": "bodyAsset", "gun_holder": "preview_gun_holder"}}
    stack([strip(bundle, f"anim_{a}", 2.5, (-30, -65, 45, 15), dressed, floor=10)
           for a in FIGHTER_ANIMATIONS]).save(out / "fighter_animations.png")
    weapons = sorted(n for n in bundle.movies if f"gun_clip_{n}" in bundle.movies)
    for start in range(0, len(weapons), 8):
        stack([strip(bundle, n, 2, (-24, -24, 52, 26), {"*": ["default"], "-": []})
               for n in weapons[start:start + 8]]).save(out / f"weapons_{start // 8 + 1}.png")
    stack([strip(bundle, n, zoom, box, {"*": ["default"], "-": []})
           for n, box, zoom in EFFECTS if n in bundle.movies]).save(out / "effects.png")
    hats = [l["name"] for l in bundle.movies["part_hat"]["labels"]]
    torsos = [l["name"] for l in bundle.movies["part_torso1"]["labels"]]
    legs = [l["name"] for l in bundle.movies["part_thigh"]["labels"]]
    cells = []
    for i, hat in enumerate(hats):
        labels = {"*": [hat, torsos[i % len(torsos)], legs[i % len(legs)], "default"], "-": []}
        cells.append(strip(bundle, "profile_char", 2, (-24, -80, 24, 14), labels, frames=[0], floor=10))
    rows = [cells[r:r + 10] for r in range(0, len(cells), 10)]
    line_ups = []
    for row in rows:
        line = Image.new("RGBA", (sum(c.size[0] for c in row), row[0].size[1]), (255, 255, 255, 255))
        x = 0
        for c in row:
            line.paste(c, (x, 0))
            x += c.size[0]
        line_ups.append(line)
    stack(line_ups).save(out / "skins.png")


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("bundle", type=pathlib.Path)
    p.add_argument("--out", type=pathlib.Path, required=True)
    p.add_argument("--symbol", action="append", default=[])
    p.add_argument("--zoom", type=float, default=4)
    p.add_argument("--box", type=float, nargs=4, default=(-40, -65, 40, 15))
    p.add_argument("--label", action="append", default=[], help="pick this frame label in nested movies")
    p.add_argument("--hide", action="append", default=[], help="skip layers of this name")
    p.add_argument("--floor", type=float)
    p.add_argument("--fighter", metavar="WEAPON", help="dress the animations with the upper body and this weapon")
    p.add_argument("--weapon-frame", type=int, default=0)
    p.add_argument("--sheet", action="store_true")
    p.add_argument("--frames", type=int, help="show only the first N frames")
    p.add_argument("--all", action="store_true", help="render the whole review set")
    a = p.parse_args()
    bundle = Bundle(a.bundle)
    a.out.mkdir(parents=True, exist_ok=True)
    labels = {"*": a.label, "-": a.hide}
    if a.fighter:
        bundle.movies["preview_gun_holder"] = {"frames": 1, "labels": [], "layers": [{"name": "w", "keys": [
            {"frame": 0, "symbol": a.fighter, "x": -2.05, "y": 2.8}]}]}
        bundle.movies["preview_char_anim"] = {"frames": 1, "labels": [], "layers": []}
        labels["sub"] = {"body_holder": "bodyAsset", "gun_holder": "preview_gun_holder"}
        labels[a.fighter] = a.weapon_frame
        labels["-"] = list(a.hide) + ["flag", "defence_effect"]
    for name in a.symbol:
        frames = range(min(a.frames, bundle.frames(name))) if a.frames else None
        strip(bundle, name, a.zoom, a.box, labels, frames=frames, floor=a.floor).save(a.out / f"{name}.png")
    if a.sheet:
        sheet(bundle).save(a.out / "sheet.png")
    if a.all:
        render_all(bundle, a.out, a.fighter or "tt")
    return 0


if __name__ == "__main__":
    sys.exit(main())
