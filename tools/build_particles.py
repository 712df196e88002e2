"""The particle package particles/sde/project.sde: the emitter descriptions of content/particles, in the order
the game numbers them (blood 0, smoke 1), and an atlas of their particle images. The images are drawn white
and soft-edged so that each particle's colour tints them."""
import io
import json
import pathlib
import zipfile

from PIL import Image, ImageDraw, ImageFilter

from assetlib import SourceError, is_stale
from timeline_pack import ZIP_TIME

# Emitter ids in package order, with the images each draws: (size, shape).
EMITTERS = (
    ("blood", ((10, "drop"), (8, "dot"), (6, "dot"))),
    ("smoke", ((28, "puff"), (24, "puff2"))),
)


def draw(size: int, shape: str) -> Image.Image:
    scale = 4
    big = Image.new("RGBA", (size * scale, size * scale), (255, 255, 255, 0))
    d = ImageDraw.Draw(big)
    s = size * scale
    if shape == "drop":
        d.ellipse((s * 0.15, s * 0.3, s * 0.85, s * 0.95), fill=(255, 255, 255, 255))
        d.polygon(((s * 0.5, s * 0.02), (s * 0.2, s * 0.55), (s * 0.8, s * 0.55)), fill=(255, 255, 255, 255))
    elif shape == "dot":
        d.ellipse((s * 0.1, s * 0.1, s * 0.9, s * 0.9), fill=(255, 255, 255, 255))
    else:
        # A cloud of three overlapping discs, blurred so that puffs blend into each other.
        discs = ((0.5, 0.55, 0.3), (0.35, 0.45, 0.22), (0.62, 0.4, 0.2)) if shape == "puff" else \
            ((0.45, 0.5, 0.28), (0.62, 0.58, 0.22), (0.5, 0.35, 0.2))
        for cx, cy, r in discs:
            d.ellipse((s * (cx - r), s * (cy - r), s * (cx + r), s * (cy + r)), fill=(255, 255, 255, 200))
        big = big.filter(ImageFilter.GaussianBlur(s * 0.06))
    return big.resize((size, size), Image.LANCZOS)


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    sources = [content / "particles" / f"{e}.xml" for e, _ in EMITTERS]
    target = out / "assets" / "particles" / "sde" / "project.sde"
    if not is_stale(sources + [pathlib.Path(__file__)], [target]):
        return
    for path in sources:
        if not path.is_file():
            raise SourceError(f"{path}: missing emitter description")
    # One row of images, 1 pixel apart so that sampling never bleeds between them.
    images = []
    for emitter, shapes in EMITTERS:
        for n, (size, shape) in enumerate(shapes):
            images.append((f"emitter_{emitter}_image_{n:02d}", draw(size, shape)))
    width = sum(im.width + 1 for _, im in images)
    height = max(im.height for _, im in images)
    atlas = Image.new("RGBA", (width, height), (255, 255, 255, 0))
    lines, x = ['<atlas image="atlas_0.png" scale="1">'], 0
    for name, im in images:
        atlas.paste(im, (x, 0))
        lines.append(f'  <texture name="{name}" x="{x}" y="0" width="{im.width}" height="{im.height}"/>')
        x += im.width + 1
    lines.append("</atlas>")
    png = io.BytesIO()
    atlas.save(png, "PNG")
    target.parent.mkdir(parents=True, exist_ok=True)
    entries = [("descriptor.json", json.dumps({"version": "2.1"}).encode())]
    entries += [(f"emitter_{emitter}.xml", path.read_bytes()) for (emitter, _), path in zip(EMITTERS, sources)]
    entries += [("atlas_0.png", png.getvalue()), ("atlas_0.xml", ("\n".join(lines) + "\n").encode())]
    # Fixed times and modes, so that the same sources give the same bytes.
    with zipfile.ZipFile(target, "w") as z:
        for name, data in entries:
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            z.writestr(info, data)
    print(f"particles: {len(EMITTERS)} emitters, {len(images)} images")
