"""Asset build step: the interface pictures. Every texture of the interface atlases is named by
its path in the artwork tree ("Ingame/HUD/kill-icon.png"); its drawing is either an SVG under
content/ui/art/ at that path (".svg" for ".png") or a kit description in content/ui/kit.json (see
tools/ui_kit.py). Textures keep their whole view box (no trimming), so sizes and slice grids hold.
The loose pictures (the loading screen's, the backgrounds) are rendered to their own files.
"""
import hashlib
import io
import json
import pathlib

import numpy as np
from PIL import Image

import timeline_pack
import ui_kit
from assetlib import SourceError, write_text


def sources(root: pathlib.Path) -> list:
    return sorted(p for p in root.rglob("*") if p.is_file())


def stamp_key(root: pathlib.Path, palette_file: pathlib.Path) -> str:
    h = hashlib.sha256()
    tools = pathlib.Path(__file__).parent
    # Kit pictures may show drawings of the bundles (weapons, hats).
    bundles = sources(root.parent / "bundles") if (root.parent / "bundles").is_dir() else []
    for path in sources(root) + bundles + [palette_file, tools / "ui_kit.py", tools / "build_ui.py", tools / "timeline_pack.py"]:
        h.update(str(path).encode())
        h.update(path.read_bytes())
    return h.hexdigest()


def drawings(root: pathlib.Path, palette: dict) -> dict:
    """Texture path -> SVG text of every interface texture."""
    out = {}
    art = root / "art"
    for svg in sorted(art.rglob("*.svg")):
        out[svg.relative_to(art).with_suffix(".png").as_posix()] = svg.read_text()
    glyphs = {p.stem: p.read_text() for p in sorted((root / "glyphs").glob("*.svg"))}
    kit = json.loads((root / "kit.json").read_text())
    for name, entry in kit["textures"].items():
        if name in out:
            raise SourceError(f"{root}: {name} is both drawn and in kit.json")
        try:
            out[name] = ui_kit.make(name, entry, palette, glyphs, root.parent)
        except ui_kit.KitError as error:
            raise SourceError(f"{root / 'kit.json'}: {name}: {error}") from error
    return out


def render(name: str, svg: str, scale: float, palette: dict) -> Image.Image:
    try:
        timeline_pack.check_palette(svg, palette, name)
        image, _ = timeline_pack.render_svg(svg, scale, name, trim=False)
    except timeline_pack.BundleError as error:
        raise SourceError(str(error)) from error
    except Exception as error:  # the renderer's own complaints (malformed XML) name no file
        raise SourceError(f"{name}: {error}") from error
    return image


def holder(name: str, atlases: dict):
    """The atlas naming the longest folder (or the path itself) that holds the texture, or None."""
    best, best_length = None, -1
    for atlas, paths in atlases.items():
        for path in paths:
            if (name == path or name.startswith(path + "/")) and len(path) > best_length:
                best, best_length = atlas, len(path)
    return best


def atlas_of(name: str, atlases: dict, spec_file: pathlib.Path) -> str:
    """The atlas of a texture: the one naming the longest folder (or the path itself) that holds it."""
    best = holder(name, atlases)
    if best is None:
        raise SourceError(f"{spec_file}: no atlas takes {name}")
    return best


def pack_atlas(images: dict, max_size: int) -> tuple:
    """The page size and each texture's slot (padding included) on it."""
    sizes = {n: (im.size[0] + 2 * timeline_pack.PADDING, im.size[1] + 2 * timeline_pack.PADDING)
             for n, im in images.items()}
    pages = timeline_pack.pack_shelves(sizes, max_size) or [(1, 1, {})]
    if len(pages) != 1:
        raise SourceError(f"the textures of one interface atlas need {len(pages)} pages of {max_size} px")
    return pages[0]


def fit_into(width: int, height: int, taken: list, sizes: dict, page_name: str) -> dict:
    """Slots of the given sizes (padding included) in the room a page of that size leaves around the slots
    `taken` ((x, y, w, h) each): each at the first free place, row by row, the tallest first."""
    used = np.zeros((height, width), dtype=np.int32)
    for x, y, w, h in taken:
        used[y:y + h, x:x + w] = 1
    placed = {}
    for name in sorted(sizes, key=lambda n: (-sizes[n][1], -sizes[n][0], n)):
        w, h = sizes[name]
        if w > width or h > height:
            raise SourceError(f"{page_name}: no room for {name} ({w}x{h} px) on a page of {width}x{height} px")
        table = np.zeros((height + 1, width + 1), dtype=np.int64)
        table[1:, 1:] = used.cumsum(axis=0).cumsum(axis=1)
        covered = table[h:, w:] - table[:-h, w:] - table[h:, :-w] + table[:-h, :-w]
        room = np.flatnonzero(covered == 0)
        if room.size == 0:
            raise SourceError(f"{page_name}: no room for {name} ({w}x{h} px) on a page of {width}x{height} px")
        y, x = divmod(int(room[0]), covered.shape[1])
        used[y:y + h, x:x + w] = 1
        placed[name] = (x, y)
    return placed


def paint(images: dict, width: int, height: int, placed: dict) -> tuple:
    page = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    regions = []
    for name in sorted(placed):
        x, y = placed[name]
        image = images[name]
        timeline_pack.extrude(page, image, x + timeline_pack.PADDING, y + timeline_pack.PADDING)
        regions.append((name, x + timeline_pack.PADDING, y + timeline_pack.PADDING, image.size[0], image.size[1]))
    return page, regions


def page_sizes(smallest_area: int, max_size: int) -> list:
    """Power-of-two page sizes of at least that area, the smallest first, the squarer first among equals."""
    sides = [1 << k for k in range(6, max_size.bit_length()) if (1 << k) <= max_size]
    sizes = [(w, h) for w in sides for h in sides if w * h >= smallest_area]
    return sorted(sizes, key=lambda s: (s[0] * s[1], abs(s[0] - s[1]), -s[0]))


def fit_under(width: int, height: int, slots: dict, sizes: dict):
    """Slots of the given sizes (padding included) on a page of that size, each at the first free place, row by row,
    that is no further right and no lower than the slot it had on the page it is sampled as ((x, y) each in
    `slots`); None where one finds no room. The slots are placed in the order of their places there, else the
    tallest first, else the most hemmed in first."""
    orders = (lambda n: (slots[n][1], slots[n][0], n), lambda n: (-sizes[n][1], -sizes[n][0], n),
              lambda n: (min(slots[n]), -sizes[n][1], n))
    for order in orders:
        placed = fit_in_order(width, height, slots, sizes, sorted(sizes, key=order))
        if placed is not None:
            return placed
    return None


def fit_in_order(width: int, height: int, slots: dict, sizes: dict, order: list):
    used = np.zeros((height, width), dtype=np.int32)
    placed = {}
    for name in order:
        w, h = sizes[name]
        if w > width or h > height:
            return None
        table = np.zeros((height + 1, width + 1), dtype=np.int64)
        table[1:, 1:] = used.cumsum(axis=0).cumsum(axis=1)
        covered = table[h:, w:] - table[:-h, w:] - table[h:, :-w] + table[:-h, :-w]
        x_most, y_most = slots[name]
        covered = covered[:y_most + 1, :x_most + 1]
        room = np.flatnonzero(covered == 0)
        if room.size == 0:
            return None
        y, x = divmod(int(room[0]), covered.shape[1])
        used[y:y + h, x:x + w] = 1
        placed[name] = (x, y)
    return placed


def pack_sampled(names: list, slots: dict, sizes: dict, side, max_size: int, page_name: str) -> list:
    """The textures of one of a split page's packs on pages of their own, [(width, height, {name: (x, y)})]: each on
    the smallest power-of-two page its textures fit on, or, with `side` given, on as many pages of that size as they
    fill, taken in the order of their places on the split page. A texture moves only up and to the left of its
    place on the split page: it is drawn at the texture coordinates it had there (see `sampled_xml`), and the texel
    a coordinate reaches there, less a whole number no larger than it, is exact in floating point."""
    if side:
        width, height = side
        pages, left = [], sorted(names, key=lambda n: (slots[n][1], slots[n][0], n))
        while left:
            taken, placed = [], None
            for name in left:
                tried = fit_under(width, height, slots, {n: sizes[n] for n in [*taken, name]})
                if tried is not None:
                    taken.append(name)
                    placed = tried
            if not taken:
                raise SourceError(f"{page_name}: {left[0]} fits no page of {width}x{height} px")
            pages.append((width, height, placed))
            left = [n for n in left if n not in taken]
        return pages
    area = sum(sizes[n][0] * sizes[n][1] for n in names)
    for width, height in page_sizes(area, max_size):
        placed = fit_under(width, height, slots, {n: sizes[n] for n in names})
        if placed is not None:
            return [(width, height, placed)]
    raise SourceError(f"{page_name}: its textures fit on no page of at most {max_size} px")


def sampled_xml(image_file: str, scale: float, regions: list, layout: tuple, places: dict) -> str:
    """An atlas whose textures are drawn at the texture coordinates of the page they are laid out as: its size, and
    each texture's place there."""
    lines = ['<?xml version="1.0" encoding="UTF-8"?>',
             f'<atlas image="{image_file}" scale="{scale:g}" layoutWidth="{layout[0]}" layoutHeight="{layout[1]}">']
    for name, x, y, w, h in regions:
        lx, ly = places[name]
        lines.append(f'  <texture name="{name}" x="{x}" y="{y}" width="{w}" height="{h}" layoutX="{lx}" layoutY="{ly}"/>')
    lines.append("</atlas>")
    return "\n".join(lines) + "\n"


def place_drawings(target: str, svg: str, source: dict, content: pathlib.Path, palette: dict, glyphs: dict) -> str:
    """Drawings of the game (the weapon of an offer's pack) fitted into boxes of a loose picture, where
    the picture says "<!-- drawings -->" (else over everything), and interface glyphs over it all
    ("over": [glyph, colour, centre x, centre y, size], as in the kit)."""
    if not source.get("drawings") and not source.get("over"):
        return svg
    try:
        drawn = "".join(ui_kit.fit_drawing(target, content, d["source"], d["box"], d.get("pad", 0),
                                           flip=d.get("flip", False)) for d in source.get("drawings", []))
        over = "".join(ui_kit.place_glyph(glyphs, g, ui_kit.colour(palette, c), x, y, size)
                       for g, c, x, y, size in source.get("over", []))
    except (ui_kit.KitError, OSError, KeyError, ValueError) as error:
        raise SourceError(f"{target}: {error}") from error
    marker = "<!-- drawings -->"
    if marker in svg:
        svg = svg.replace(marker, drawn, 1)
        drawn = ""
    end = svg.rindex("</svg>")
    return svg[:end] + drawn + over + svg[end:]


def list_file(out: pathlib.Path, pages: list) -> pathlib.Path:
    """The list of the pages the build makes, "pages.txt" in their folder: one page a line, its name and whether the
    game drops its file once the page is drawn ("dropped": the round's pages) or keeps it ("kept": the lobby's)."""
    folders = {pathlib.PurePosixPath(page).parent for page in pages}
    if len(folders) != 1:
        raise SourceError(f"the interface pages lie in {len(folders)} folders, not in one beside their list")
    return out / folders.pop() / "pages.txt"


def write_bytes(path: pathlib.Path, data: bytes) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data)


def save(image: Image.Image, path: pathlib.Path) -> None:
    data = io.BytesIO()
    if path.suffix == ".jpg":
        image.convert("RGB").save(data, "JPEG", quality=90, optimize=True)
    else:
        image.save(data, "PNG", optimize=True)
    write_bytes(path, data.getvalue())


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    root = content / "ui"
    if not (root / "ui.json").exists():
        return
    palette_file = content / "art" / "palette.json"
    palette = json.loads(palette_file.read_text())
    spec = json.loads((root / "ui.json").read_text())
    stamp = out / ".bundle-stamps" / "ui.sha256"
    key = stamp_key(root, palette_file)
    split = spec.get("splitPages", {})
    written = [*spec["atlases"]]
    for page, entry in split.items():
        packs = entry.get("packs")
        written += [p["page"] + ("0" if p.get("side") else "") for p in packs] if packs else [page]
    listing = list_file(out, written)
    outputs = [out / (a + ".png") for a in written] + [out / p for p in spec["loose"]] + [listing]
    if stamp.exists() and stamp.read_text() == key and all(p.exists() for p in outputs):
        return

    scale = float(spec.get("atlasScale", 1.5))
    max_size = int(spec.get("maxAtlasSize", 2048))
    textures = drawings(root, palette)
    groups = {atlas: {} for atlas in spec["atlases"]}
    for name, svg in textures.items():
        groups[atlas_of(name, spec["atlases"], root / "ui.json")][name] = render(name, svg, scale, palette)
    # Every texture keeps the place its atlas packs it at, on a page of that atlas's size, so that a texture taken
    # onto a split page samples as it did on its atlas, to the last bit (the texture coordinates are fractions of
    # the page). The textures of a split page from other atlases go into the room it has left.
    layouts = {atlas: pack_atlas(images, max_size) for atlas, images in groups.items()}
    images = {name: image for group in groups.values() for name, image in group.items()}
    takers = {page: entry["takes"] for page, entry in split.items()}
    pages = {atlas: {"size": layout[:2], "placed": {}} for atlas, layout in layouts.items()}
    pages.update({page: {"size": layouts[entry["layoutOf"]][:2], "placed": {}, "room": {}}
                  for page, entry in split.items()})
    for atlas, (_, _, placed) in layouts.items():
        for name, slot in placed.items():
            page = holder(name, takers) or atlas
            if page == atlas or split[page]["layoutOf"] == atlas:
                pages[page]["placed"][name] = slot
            else:
                pages[page]["room"][name] = slot
    # A split page's copies stay on their atlas where it packs them, for the screens that draw them there, and go
    # under a folder of the page's own into the room it has left.
    for page, entry in split.items():
        for folder, renamed in entry.get("copies", {}).items():
            copied = sorted(n for n in images if n.startswith(folder + "/"))
            if not copied:
                raise SourceError(f"{root / 'ui.json'}: {page} copies {folder}, which holds no texture")
            for name in copied:
                copy = renamed + name[len(folder):]
                if copy in images:
                    raise SourceError(f"{root / 'ui.json'}: {page} copies {name} as {copy}, which is drawn already")
                images[copy] = images[name]
                pages[page]["room"][copy] = None
    pad = 2 * timeline_pack.PADDING
    made = {page: [] for page in pages}
    for page, entry in pages.items():
        width, height = entry["size"]
        if entry.get("room"):
            taken = [(x, y, images[n].size[0] + pad, images[n].size[1] + pad) for n, (x, y) in entry["placed"].items()]
            sizes = {n: (images[n].size[0] + pad, images[n].size[1] + pad) for n in entry["room"]}
            entry["placed"].update(fit_into(width, height, taken, sizes, page))
        packs = split.get(page, {}).get("packs")
        if not packs:
            picture, regions = paint(images, width, height, entry["placed"])
            base = out / page
            save(picture, base.with_suffix(".png"))
            write_bytes(base.with_suffix(".xml"), timeline_pack.atlas_xml(base.name + ".png", scale, regions).encode())
            made[page].append(page)
            continue
        # The split page is not written: its packs hold its textures on pages of their own, each texture drawn at
        # the coordinates it has on it.
        slots = entry["placed"]
        places = {n: (x + timeline_pack.PADDING, y + timeline_pack.PADDING) for n, (x, y) in slots.items()}
        sizes = {n: (images[n].size[0] + pad, images[n].size[1] + pad) for n in slots}
        chosen = {pack["page"]: [] for pack in packs}
        for name in slots:
            chosen[holder(name, {pack["page"]: pack.get("takes", []) for pack in packs}) or packs[0]["page"]].append(name)
        for pack in packs:
            packed = pack_sampled(chosen[pack["page"]], slots, sizes, pack.get("side"), max_size, pack["page"])
            for index, (w, h, placed) in enumerate(packed):
                picture, regions = paint(images, w, h, placed)
                name = pack["page"] + (str(index) if pack.get("side") else "")
                base = out / name
                save(picture, base.with_suffix(".png"))
                write_bytes(base.with_suffix(".xml"),
                            sampled_xml(base.name + ".png", scale, regions, (width, height), places).encode())
                made[page].append(name)
    # The round's pages (those of the split pages) first, then the lobby's: the order the theme searches them in.
    rows = [(name, "dropped") for page in split for name in made[page]]
    rows += [(name, "kept") for atlas in spec["atlases"] for name in made[atlas]]
    write_text(listing, "".join(f"{pathlib.PurePosixPath(name).name} {file}\n" for name, file in rows))

    glyphs = {p.stem: p.read_text() for p in sorted((root / "glyphs").glob("*.svg"))}
    for target, source in spec["loose"].items():
        # Loose pictures are drawn in pixels (one unit of the view box is one pixel of the file)
        # unless a scale says otherwise; a kit description works as in the atlases.
        if "kit" in source:
            try:
                svg = ui_kit.make(target, source["kit"], palette, glyphs, content)
            except ui_kit.KitError as error:
                raise SourceError(f"{root / 'ui.json'}: {target}: {error}") from error
        else:
            svg = (root / source["svg"]).read_text()
            svg = place_drawings(target, svg, source, content, palette, glyphs)
        save(render(target, svg, float(source.get("scale", 1)), palette), out / target)
    stamp.parent.mkdir(parents=True, exist_ok=True)
    stamp.write_text(key)
