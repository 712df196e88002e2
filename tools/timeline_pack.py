"""Packs an animation bundle: SVG art rendered into texture atlases plus the library description,
zipped as one "fla.zip" (the format is described in docs/formats.md).

A bundle source is a folder with a bundle.json:
    {"output": "assets/interObjects/hd/fla.zip", "frameRate": 30, "baseScale": 1, "atlasScale": 1.5,
     "art": ["art"], "symbols": ["symbols"], "generators": {"fighter": "fighter"}}
Every SVG below an "art" folder becomes an image symbol named after its file (without .svg); the
point (0, 0) of the drawing is the image's origin. Every JSON file below a "symbols" folder holds
{"symbols": {name: movie}}; generators turn their own descriptions into more movies.
"""
import hashlib
import io
import json
import math
import pathlib
import re
import zipfile

import cairosvg
from PIL import Image

FORMAT_VERSION = 1
PADDING = 2
ZIP_TIME = (1980, 1, 1, 0, 0, 0)
SVG_TAG = re.compile(r"<svg\b[^>]*>", re.S)
VIEWBOX = re.compile(r'viewBox\s*=\s*"([^"]*)"')
SIZE_ATTR = re.compile(r'\s(width|height)\s*=\s*"[^"]*"')


class BundleError(Exception):
    pass


# ---------------------------------------------------------------------------------------------
# Rendering


def view_box(svg_text: str, path) -> tuple:
    tag = SVG_TAG.search(svg_text)
    box = VIEWBOX.search(tag.group(0)) if tag else None
    if not box:
        raise BundleError(f"{path}: the <svg> element needs a viewBox")
    values = [float(v) for v in box.group(1).replace(",", " ").split()]
    if len(values) != 4 or values[2] <= 0 or values[3] <= 0:
        raise BundleError(f"{path}: bad viewBox {box.group(1)!r}")
    return tuple(values)


def render_svg(svg_text: str, scale: float, path="svg", trim=True):
    """Renders a drawing at `scale` pixels per unit; returns the trimmed image and the pixel
    position of the drawing's (0, 0) inside it, or (None, origin) for a blank drawing. Untrimmed,
    the image covers the whole view box (interface pictures keep their size and slice grid)."""
    min_x, min_y, width, height = view_box(svg_text, path)
    # Widen the view box to whole pixels so that the scale stays exact.
    px_w, px_h = math.ceil(width * scale - 1e-6), math.ceil(height * scale - 1e-6)
    tag = SVG_TAG.search(svg_text).group(0)
    new_tag = SIZE_ATTR.sub("", tag)
    new_tag = VIEWBOX.sub(f'viewBox="{min_x} {min_y} {px_w / scale} {px_h / scale}"', new_tag)
    new_tag = new_tag.replace("<svg", f'<svg width="{px_w}" height="{px_h}"', 1)
    text = svg_text.replace(tag, new_tag, 1)
    png = cairosvg.svg2png(bytestring=text.encode("utf-8"), output_width=px_w, output_height=px_h)
    image = Image.open(io.BytesIO(png)).convert("RGBA")
    origin = (-min_x * scale, -min_y * scale)
    if not trim:
        return image, origin
    box = image.getchannel("A").getbbox()
    if box is None:
        return None, origin
    return image.crop(box), (origin[0] - box[0], origin[1] - box[1])


# ---------------------------------------------------------------------------------------------
# Atlas packing


def pack_shelves(sizes: dict, max_size: int):
    """Places rectangles (name -> (w, h), padding included) on shelves. Returns pages, each
    (width, height, {name: (x, y)}). Deterministic: sorted by height, width, then name."""
    order = sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n))
    for name in order:
        w, h = sizes[name]
        if w > max_size or h > max_size:
            raise BundleError(f"image {name} ({w}x{h} px) exceeds the atlas size {max_size}")
    area = sum(w * h for w, h in sizes.values())
    width = 64
    while width < max_size and width * width < area * 1.3:
        width *= 2
    widest = max((w for w, _ in sizes.values()), default=1)
    while width < widest:
        width *= 2
    pages, remaining = [], order
    while remaining:
        placed, left = {}, []
        x = y = shelf_h = 0
        for name in remaining:
            w, h = sizes[name]
            if x + w > width:
                x, y, shelf_h = 0, y + shelf_h, 0
            if y + h > max_size:
                left.append(name)
                continue
            placed[name] = (x, y)
            x += w
            shelf_h = max(shelf_h, h)
        # Rows below the last shelf would be blank pixels held in memory for the whole round: the page ends at its
        # content, on a multiple of four rows (textures need no power-of-two side).
        height = max(4, (y + shelf_h + 3) // 4 * 4)
        pages.append((width, height, placed))
        remaining = left
    return pages


def extrude(page: Image.Image, image: Image.Image, x: int, y: int) -> None:
    """Pastes with a one-pixel copy of the edges around it, so filtering never samples a
    neighbour."""
    w, h = image.size
    page.paste(image, (x, y))
    page.paste(image.crop((0, 0, w, 1)), (x, y - 1))
    page.paste(image.crop((0, h - 1, w, h)), (x, y + h))
    page.paste(image.crop((0, 0, 1, h)), (x - 1, y))
    page.paste(image.crop((w - 1, 0, w, h)), (x + w, y))


def atlas_xml(image_file: str, scale: float, regions: list) -> str:
    lines = ['<?xml version="1.0" encoding="UTF-8"?>', f'<atlas image="{image_file}" scale="{scale:g}">']
    for name, x, y, w, h in regions:
        lines.append(f'  <texture name="{name}" x="{x}" y="{y}" width="{w}" height="{h}"/>')
    lines.append("</atlas>")
    return "\n".join(lines) + "\n"


# ---------------------------------------------------------------------------------------------
# Symbols


TRANSFORM_KEYS = ("x", "y", "rotation", "scaleX", "scaleY", "skewX", "alpha")


def normalise_movie(name: str, movie: dict, known: set) -> dict:
    """Checks a movie description and brings it into the library's form."""
    layers_out = []
    last_frame = 0
    for layer in movie.get("layers", []):
        if "name" not in layer:
            raise BundleError(f"movie {name}: a layer has no name")
        keys_out = []
        previous = -1
        symbol = layer.get("symbol")
        for key in layer.get("keys", [{"frame": 0}]):
            frame = int(key.get("frame", 0))
            if frame <= previous:
                raise BundleError(f"movie {name}, layer {layer['name']}: keys must be in frame order")
            previous = frame
            out = {"frame": frame}
            sym = key.get("symbol", symbol) if key.get("empty") is not True else None
            if sym is not None:
                if sym not in known:
                    raise BundleError(f"movie {name}, layer {layer['name']}: unknown symbol {sym}")
                out["symbol"] = sym
                for k in TRANSFORM_KEYS:
                    if k in key:
                        out[k] = round(float(key[k]), 4)
                if key.get("tween"):
                    out["tween"] = True
            keys_out.append(out)
            last_frame = max(last_frame, frame)
        layers_out.append({"name": layer["name"], "keys": keys_out})
    frames = int(movie.get("frames", last_frame + 1))
    if frames < 1 or frames <= last_frame:
        raise BundleError(f"movie {name}: {frames} frames but a key at frame {last_frame}")
    labels = []
    for label, frame in movie.get("labels", {}).items():
        if not 0 <= int(frame) < frames:
            raise BundleError(f"movie {name}: label {label} at frame {frame} is outside the movie")
        labels.append({"name": label, "frame": int(frame)})
    labels.sort(key=lambda l: (l["frame"], l["name"]))
    return {"frames": frames, "labels": labels, "layers": layers_out}


def check_cycles(movies: dict) -> None:
    state = {}

    def visit(name, trail):
        if state.get(name) == 2:
            return
        if state.get(name) == 1:
            raise BundleError("movie nests itself: " + " > ".join(trail + [name]))
        state[name] = 1
        for layer in movies[name]["layers"]:
            for key in layer["keys"]:
                if key.get("symbol") in movies:
                    visit(key["symbol"], trail + [name])
        state[name] = 2

    for name in sorted(movies):
        visit(name, [])


# ---------------------------------------------------------------------------------------------
# The bundle


def source_files(root: pathlib.Path, spec: dict) -> list:
    files = [root / "bundle.json"]
    for folder in spec.get("art", []) + spec.get("symbols", []) + list(spec.get("generators", {}).values()):
        files += sorted(p for p in (root / folder).rglob("*") if p.is_file())
    files += [root / f for f in spec.get("variants", [])]
    return files


def digest(files: list, extra: bytes) -> str:
    h = hashlib.sha256(extra)
    for path in files:
        h.update(str(path).encode())
        h.update(path.read_bytes())
    return h.hexdigest()


def order_tiles(movies: dict, tiled: list, page_of: dict) -> None:
    """Movies whose layers are tiles that never overlap can be drawn in any order: their layers are
    grouped by atlas page, each movie starting on the page that the one before it (in `tiled`, the
    order in which they are drawn) ended on, so that a page switch breaks the sprite batch as seldom
    as possible."""
    current = None
    for name in tiled:
        movie = movies.get(name)
        if movie is None:
            raise BundleError(f"tiled movie {name} does not exist")
        pages = []
        for layer in movie["layers"]:
            symbols = {key["symbol"] for key in layer["keys"] if "symbol" in key}
            found = {page_of[s] for s in symbols if s in page_of}
            if len(symbols) != 1 or len(found) != 1:
                raise BundleError(f"tiled movie {name}: layer {layer['name']} is not one image")
            pages.append(found.pop())
        order = sorted(range(len(pages)), key=lambda i: (pages[i] != current, pages[i], i))
        movie["layers"] = [movie["layers"][i] for i in order]
        if order:
            current = pages[order[-1]]


def build_bundle(root: pathlib.Path, out_root: pathlib.Path, generators: dict, palette=None,
                 force=False) -> pathlib.Path:
    """Builds the bundle whose sources are in `root`; skipped when nothing changed."""
    spec = json.loads((root / "bundle.json").read_text())
    output = out_root / spec["output"]
    # The digest of the sources lives outside the asset folder, which ships as it is.
    stamp = out_root / ".bundle-stamps" / (spec["output"] + ".sha256")
    tool = pathlib.Path(__file__)
    files = source_files(root, spec)
    extra = b"".join(p.read_bytes() for p in sorted(tool.parent.glob("*.py")))
    if palette is not None:
        extra += json.dumps(palette, sort_keys=True).encode()
    key = digest(files, extra)
    if not force and output.exists() and stamp.exists() and stamp.read_text() == key:
        return output

    scale = float(spec.get("atlasScale", 1.5))
    images = {}
    for folder in spec.get("art", []):
        for svg in sorted((root / folder).rglob("*.svg")):
            name = svg.stem
            if name in images:
                raise BundleError(f"two drawings named {name}")
            text = svg.read_text()
            if palette is not None:
                check_palette(text, palette, svg)
            images[name] = render_svg(text, scale, svg)
    # Colour variants: a drawing rendered again with some palette colours swapped.
    sources = {svg.stem: svg for folder in spec.get("art", []) for svg in (root / folder).rglob("*.svg")}
    for variants_file in spec.get("variants", []):
        for group in json.loads((root / variants_file).read_text()).get("groups", []):
            for variant, colours in group["variants"].items():
                for drawing in group["drawings"]:
                    name = drawing.replace(group.get("replace", "default"), variant)
                    if name in images:
                        continue  # a drawing of its own wins over a recolouring
                    if drawing not in sources:
                        raise BundleError(f"{variants_file}: no drawing {drawing}")
                    text = sources[drawing].read_text()
                    swaps = {k.lower(): v for k, v in colours.items()}
                    text = re.sub("|".join(re.escape(k) for k in swaps), lambda m: swaps[m.group(0).lower()], text,
                                  flags=re.I)
                    if palette is not None:
                        check_palette(text, palette, f"{variants_file}: {name}")
                    images[name] = render_svg(text, scale, name)

    movies = {}
    for folder in spec.get("symbols", []):
        for path in sorted((root / folder).rglob("*.json")):
            for name, movie in json.loads(path.read_text()).get("symbols", {}).items():
                if name in movies or name in images:
                    raise BundleError(f"{path}: symbol {name} is defined twice")
                movies[name] = movie
    # Generators may place drawings by their size: name -> (width, height, originX, originY) in points.
    extents = {n: ((im.size[0] / scale, im.size[1] / scale, o[0] / scale, o[1] / scale) if im else (0, 0, 0, 0))
               for n, (im, o) in images.items()}
    for kind, folder in spec.get("generators", {}).items():
        for name, movie in generators[kind](root / folder, set(images) | set(movies), extents).items():
            if name in movies or name in images:
                raise BundleError(f"generator {kind}: symbol {name} is defined twice")
            movies[name] = movie

    known = set(images) | set(movies)
    library_movies = {name: normalise_movie(name, movies[name], known) for name in sorted(movies)}
    check_cycles(library_movies)

    # Blank drawings (markers such as a fire point) get a one-pixel clear texture.
    textures = {}
    for name, (image, origin) in images.items():
        if image is None:
            image = Image.new("RGBA", (1, 1), (0, 0, 0, 0))
            origin = (0.0, 0.0)
        textures[name] = (image, origin)
    sizes = {n: (im.size[0] + 2 * PADDING, im.size[1] + 2 * PADDING) for n, (im, _) in textures.items()}
    pages = pack_shelves(sizes, int(spec.get("maxAtlasSize", 2048)))

    entries = {}
    atlases = []
    library_images = {}
    for index, (width, height, placed) in enumerate(pages):
        page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
        regions = []
        for name in sorted(placed):
            x, y = placed[name]
            image, origin = textures[name]
            extrude(page, image, x + PADDING, y + PADDING)
            regions.append((name, x + PADDING, y + PADDING, image.size[0], image.size[1]))
            library_images[name] = {"texture": name,
                                    "originX": round(origin[0] / scale, 4),
                                    "originY": round(origin[1] / scale, 4)}
        png = io.BytesIO()
        page.save(png, "PNG", optimize=True)
        entries[f"atlas{index}.png"] = png.getvalue()
        entries[f"atlas{index}.xml"] = atlas_xml(f"atlas{index}.png", scale, regions).encode()
        atlases.append(f"atlas{index}.xml")

    order_tiles(library_movies, spec.get("tiled", []), {n: i for i, (_, _, placed) in enumerate(pages) for n in placed})

    library = {
        "format": "mrv-timeline",
        "version": FORMAT_VERSION,
        "frameRate": float(spec.get("frameRate", 30)),
        "baseScale": float(spec.get("baseScale", 1)),
        "atlases": atlases,
        "images": {n: library_images[n] for n in sorted(library_images)},
        "movies": library_movies,
    }
    entries["library.json"] = json.dumps(library, indent=1, sort_keys=False).encode()

    output.parent.mkdir(parents=True, exist_ok=True)
    with zipfile.ZipFile(output, "w") as archive:
        for name in ["library.json"] + sorted(n for n in entries if n != "library.json"):
            info = zipfile.ZipInfo(name, ZIP_TIME)
            info.compress_type = zipfile.ZIP_STORED if name.endswith(".png") else zipfile.ZIP_DEFLATED
            info.external_attr = 0o644 << 16
            archive.writestr(info, entries[name])
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text(key)
    return output


HEX_COLOUR = re.compile(r"#[0-9a-fA-F]{6}\b|#[0-9a-fA-F]{3}\b")


def check_palette(svg_text: str, palette: dict, path) -> None:
    """Every colour of a drawing comes from the shared palette."""
    allowed = {c.lower() for c in palette_colours(palette)}
    for colour in HEX_COLOUR.findall(svg_text):
        if colour.lower() not in allowed:
            raise BundleError(f"{path}: colour {colour} is not in the palette")


def palette_colours(palette: dict):
    for value in palette.values():
        if isinstance(value, dict):
            yield from palette_colours(value)
        elif isinstance(value, list):
            yield from value
        elif isinstance(value, str):
            yield value
