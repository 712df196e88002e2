"""Bitmap fonts: the coloured number and name fonts drawn over the world and in the round panels.

Each font is drawn from an installed condensed face: a vertical colour ramp inside a dark outline with a
soft drop shadow, packed glyph by glyph onto one page. The description (fonts/NAME.xml) follows the
bitmap font schema of docs/formats.md. The recipes are in content/fonts/fonts.json.
"""
import json
import pathlib
import xml.sax.saxutils

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

from assetlib import SourceError, is_stale, write_text

PAD = 3


def charset(spec: dict) -> list[str]:
    chars: list[str] = []
    for part in spec["chars"]:
        if isinstance(part, list):
            chars.extend(chr(c) for c in range(part[0], part[1] + 1))
        else:
            chars.extend(part)
    seen: list[str] = []
    for c in chars:
        if c not in seen:
            seen.append(c)
    return seen


def hex_rgb(value: str) -> tuple[int, int, int]:
    value = value.lstrip("#")
    return tuple(int(value[i : i + 2], 16) for i in (0, 2, 4))


def ramp(size: tuple[int, int], top: str, bottom: str, y0: int, y1: int) -> Image.Image:
    """A vertical gradient from `top` at row y0 to `bottom` at row y1, held beyond them."""
    width, height = size
    a, b = hex_rgb(top), hex_rgb(bottom)
    column = Image.new("RGBA", (1, height))
    span = max(1, y1 - y0)
    for y in range(height):
        t = min(1.0, max(0.0, (y - y0) / span))
        column.putpixel((0, y), tuple(round(a[i] + (b[i] - a[i]) * t) for i in range(3)) + (255,))
    return column.resize((width, height))


def draw_glyph(font: ImageFont.FreeTypeFont, char: str, spec: dict, ascent: int, line: int) -> tuple[Image.Image, int]:
    """The glyph on a canvas one line high; returns it trimmed and its left offset from the pen."""
    outline = int(spec["outline"])
    shadow = int(spec.get("shadow", 0))
    margin = outline + shadow + PAD
    advance = font.getlength(char)
    width = int(advance) + 2 * margin + int(font.size * 0.3)
    height = line + 2 * margin
    origin = (margin, margin)

    fill_mask = Image.new("L", (width, height))
    ImageDraw.Draw(fill_mask).text(origin, char, font=font, fill=255)
    edge_mask = Image.new("L", (width, height))
    ImageDraw.Draw(edge_mask).text(origin, char, font=font, fill=255, stroke_width=outline, stroke_fill=255)

    glyph = Image.new("RGBA", (width, height))
    if shadow:
        shade = edge_mask.filter(ImageFilter.GaussianBlur(shadow / 2))
        shade = ImageChops.offset(shade, 0, shadow).point(lambda v: v * 0.55)
        glyph.paste(Image.new("RGBA", (width, height), (0, 0, 0, 255)), (0, 0), shade)
    glyph.paste(Image.new("RGBA", (width, height), hex_rgb(spec["outlineColour"]) + (255,)), (0, 0), edge_mask)
    top = margin + int(ascent * 0.15)
    glyph.paste(ramp((width, height), spec["top"], spec["bottom"], top, margin + ascent), (0, 0), fill_mask)
    shine = spec.get("shine")
    if shine:
        band = Image.new("L", (width, height))
        ImageDraw.Draw(band).rectangle((0, margin, width, margin + int(ascent * 0.45)), fill=int(255 * shine))
        glyph.paste(Image.new("RGBA", (width, height), (255, 255, 255, 255)), (0, 0), ImageChops.multiply(band, fill_mask))

    box = glyph.getbbox()
    if not box:
        return None, 0
    return glyph.crop((box[0], 0, box[2], height)), box[0] - margin


def build_font(name: str, spec: dict, fonts_dir: pathlib.Path) -> list[str]:
    """Writes the font's pages and description; returns its page files, the first one first."""
    face = pathlib.Path(spec["face"])
    if not face.is_file():
        raise SourceError(f"bitmap font {name}: face {face} is not installed")
    font = ImageFont.truetype(str(face), int(spec["size"]))
    ascent, descent = font.getmetrics()
    outline = int(spec["outline"])
    shadow = int(spec.get("shadow", 0))
    margin = outline + shadow + PAD
    line = ascent + descent
    line_height = line + 2 * outline

    glyphs = []
    for char in charset(spec):
        image, left = draw_glyph(font, char, spec, ascent, line)
        glyphs.append((char, image, left, font.getlength(char)))

    page_width = int(spec.get("pageWidth", 1024))
    x = y = 0
    row = 0
    placed = []
    for char, image, left, advance in glyphs:
        if image is None:
            placed.append((char, None, 0, 0, left, advance))
            continue
        if x + image.width > page_width:
            x, y = 0, y + row + 1
            row = 0
        placed.append((char, image, x, y, left, advance))
        x += image.width + 1
        row = max(row, image.height)
    page_height = 1
    while page_height < y + row + 1:
        page_height *= 2
    page = Image.new("RGBA", (page_width, page_height))
    for char, image, gx, gy, _, _ in placed:
        if image is not None:
            page.paste(image, (gx, gy))

    # With "firstPage", the rows of the glyphs it names (the ones every text draws) go on a page of their own, and
    # the rows below on a second, read only when one of theirs is first drawn. Both keep the glyphs at their places
    # on the whole page (see split_rows), which the game draws them as.
    cuts = [(0, page_height)]
    if spec.get("firstPage"):
        first = set(charset({"chars": spec["firstPage"]}))
        shelves = {gy for char, image, gx, gy, _, _ in placed if image is not None and char in first}
        last = max(gy + image.height for char, image, gx, gy, _, _ in placed if image is not None and gy in shelves)
        cuts = [(0, last + 1), (last, y + row + 1)]
    files = [f"{name}.png"] + [f"{name}-{i}.png" for i in range(1, len(cuts))]
    fonts_dir.mkdir(parents=True, exist_ok=True)
    for file, (top, bottom) in zip(files, cuts):
        side = 1
        while side < bottom - top:
            side *= 2
        part = Image.new("RGBA", (page_width, side))
        part.paste(page.crop((0, top, page_width, min(bottom, page_height))), (0, 0))
        part.save(fonts_dir / file, optimize=True)
    quote = xml.sax.saxutils.quoteattr
    lines = [
        f"<bitmapFont name={quote(name)} size=\"{spec['size']}\" lineHeight=\"{line_height}\" "
        f"base=\"{ascent + outline}\" pageWidth=\"{page_width}\" pageHeight=\"{page_height}\">",
    ]
    if len(cuts) == 1:
        lines.append(f"  <page file={quote(files[0])}/>")
    else:
        lines += [f'  <page file={quote(file)} layoutY="{top}"/>' for file, (top, _) in zip(files, cuts)]
    for char, image, gx, gy, left, advance in placed:
        adv = round(advance + outline * 0.5, 2)
        if image is None:
            lines.append(f'  <glyph code="{ord(char)}" x="0" y="0" width="0" height="0" advance="{adv}"/>')
            continue
        on = max(i for i, (top, _) in enumerate(cuts) if gy >= top + (1 if i else 0))
        lines.append(
            f'  <glyph code="{ord(char)}" x="{gx}" y="{gy}" width="{image.width}" height="{image.height}" '
            f'offsetX="{left}" offsetY="{outline - margin}" advance="{adv}"' + (f' page="{on}"' if on else "") + "/>"
        )
    lines.append("</bitmapFont>")
    write_text(fonts_dir / f"{name}.xml", "\n".join(lines) + "\n")
    return files


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    source = content / "fonts" / "fonts.json"
    recipes = json.loads(source.read_text())["fonts"]
    fonts_dir = out / "assets" / "fonts"
    outputs = [fonts_dir / f"{n}.{ext}" for n in recipes for ext in ("png", "xml")]
    outputs += [fonts_dir / f"{n}-1.png" for n, spec in recipes.items() if spec.get("firstPage")]
    outputs.append(fonts_dir / "pages.txt")
    if not is_stale([source, pathlib.Path(__file__)], outputs):
        return
    # The game loads the fonts pages.txt lists, in its order: each font's first page, which has the font's name and
    # is marked "first", then its further pages, each read only when one of its glyphs is first drawn, listed as the
    # interface's pages are (every font page drops its file).
    lines = []
    for name, spec in recipes.items():
        files = build_font(name, spec, fonts_dir)
        lines.append(f"{name} dropped first\n")
        lines += [f"{pathlib.PurePosixPath(file).stem} dropped\n" for file in files[1:]]
    write_text(fonts_dir / "pages.txt", "".join(lines))
    print(f"fonts: {len(recipes)} bitmap fonts")
