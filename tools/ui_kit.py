"""The interface kit: the shapes most interface pictures are made of (fills, pills, icons on plates,
painted words), written as SVG from a short description in content/ui/kit.json.

A description names its `kit` and its colours (palette names such as "ui.accent" or hex values
from the palette). Its size in points comes from the slice suffix of the texture's name when it has
one ("-a-b-cxd": corners a/2 and b/2, centre c/2 by d/2, so the picture is a + c/2 by b + d/2), and
from `size` otherwise. Glyphs are the drawings of content/ui/glyphs/ on one 24-unit grid with one
stroke weight; their ink (#ffffff) takes the colour asked for.
"""
import re

SLICE = re.compile(r"-(\d+)-(\d+)-(\d+)x(\d+)\.png$")
OUTLINE = "#232637"


class KitError(Exception):
    pass


def slice_grid(name: str):
    """The centre cell (x, y, width, height) in points of a sliced texture's name, or None."""
    m = SLICE.search(name)
    if not m:
        return None
    a, b, c, d = (int(v) for v in m.groups())
    return a / 2, b / 2, c / 2, d / 2


def picture_size(name: str, entry: dict):
    grid = slice_grid(name)
    if "size" in entry:
        return float(entry["size"][0]), float(entry["size"][1])
    if grid is None:
        raise KitError(f"{name}: a picture without a slice suffix needs a size")
    x, y, w, h = grid
    return 2 * x + w, 2 * y + h


def colour(palette: dict, value: str) -> str:
    if value.startswith("#"):
        return value
    node = palette
    for part in value.split("."):
        if isinstance(node, dict) and part in node:
            node = node[part]
        else:
            raise KitError(f"no palette colour {value}")
    if isinstance(node, list) and node:
        node = node[0]  # a colour family written as [base, shade, light]
    if not isinstance(node, str):
        raise KitError(f"palette entry {value} is not a colour")
    return node


def glyph_body(glyphs: dict, name: str, ink: str) -> str:
    if name not in glyphs:
        raise KitError(f"no glyph {name}")
    text = glyphs[name]
    body = re.sub(r"^.*?<svg\b[^>]*>", "", text, flags=re.S)
    body = re.sub(r"</svg>\s*$", "", body)
    return re.sub("#ffffff", ink, body, flags=re.I)


def place_glyph(glyphs, name, ink, cx, cy, size) -> str:
    s = size / 24
    return (f'<g transform="translate({cx - size / 2:.3f} {cy - size / 2:.3f}) scale({s:.4f})">'
            f"{glyph_body(glyphs, name, ink)}</g>")


def rounded(x, y, w, h, r, fill, extra="") -> str:
    r = max(0.0, min(r, w / 2, h / 2))
    return f'<rect x="{x:.3f}" y="{y:.3f}" width="{w:.3f}" height="{h:.3f}" rx="{r:.3f}" fill="{fill}"{extra}/>'


def plate(kind, w, h, fill, line, radius, opacity=None) -> str:
    """The shape behind an icon or a word."""
    if opacity is not None:
        fill = f'{fill}" fill-opacity="{opacity}'

    if kind == "circle":
        r = min(w, h) / 2
        extra = f' stroke="{line}" stroke-width="1.5"' if line else ""
        return f'<circle cx="{w / 2:.3f}" cy="{h / 2:.3f}" r="{r - 0.75:.3f}" fill="{fill}"{extra}/>' 
    if kind in ("square", "round"):
        extra = f' stroke="{line}" stroke-width="1.5"' if line else ""
        inset = 0.75 if line else 0
        return rounded(inset, inset, w - 2 * inset, h - 2 * inset, radius, fill, extra)
    if kind == "pill":
        extra = f' stroke="{line}" stroke-width="1.5"' if line else ""
        inset = 0.75 if line else 0
        return rounded(inset, inset, w - 2 * inset, h - 2 * inset, (h - 2 * inset) / 2, fill, extra)
    if kind == "shield":
        # A badge on the glyph grid, stretched to the box; its line keeps its width.
        extra = f' stroke="{line}" stroke-width="{1.5 * 24 / w:.3f}" stroke-linejoin="round"' if line else ""
        return (f'<path transform="scale({w / 24:.4f} {h / 24:.4f})" d="M12 0.8 L22.6 4.4 V11 C22.6 17.2 18 21.2 12 23.3 '
                f'C6 21.2 1.4 17.2 1.4 11 V4.4 Z" fill="{fill}"{extra}/>')
    raise KitError(f"unknown plate {kind}")


def fit_drawing(name, content, source, box, pad=2, frame=None, flip=False, silhouette=None, swap=None) -> str:
    """Another drawing of the game (a weapon, a hat) fitted into `box` (x, y, w, h), centred, its own
    proportions kept; `source` is one path below `content` or a list of them that share one frame (a
    hat on a head)."""
    names = source if isinstance(source, list) else [source]
    bodies, boxes = [], []
    for source_name in names:
        text = (content / source_name).read_text()
        tag = re.search(r"<svg\b[^>]*>", text)
        view = re.search(r'viewBox="([^"]*)"', tag.group(0)) if tag else None
        if not view:
            raise KitError(f"{name}: {source_name} has no viewBox")
        boxes.append([float(v) for v in view.group(1).replace(",", " ").split()])
        bodies.append(text[tag.end():text.rindex("</svg>")])
    bx = min(b[0] for b in boxes)
    by = min(b[1] for b in boxes)
    bw = max(b[0] + b[2] for b in boxes) - bx
    bh = max(b[1] + b[3] for b in boxes) - by
    if frame:
        bx, by, bw, bh = frame
    x, y, w, h = box
    k = min((w - 2 * pad) / bw, (h - 2 * pad) / bh)
    if flip:
        transform = f"translate({x + (w + bw * k) / 2:.3f} {y + (h - bh * k) / 2:.3f}) scale({-k:.4f} {k:.4f})"
    else:
        transform = f"translate({x + (w - bw * k) / 2:.3f} {y + (h - bh * k) / 2:.3f}) scale({k:.4f})"
    body = "".join(bodies)
    if silhouette:
        # One flat colour for every fill and line: category marks and disabled forms.
        body = re.sub(r"#[0-9a-fA-F]{6}\b", silhouette, body)
    swaps = {k.lower(): v for k, v in (swap or {}).items()}
    if swaps:
        body = re.sub("|".join(re.escape(k) for k in swaps), lambda m: swaps[m.group(0).lower()], body, flags=re.I)
    return f'<g transform="{transform} translate({-bx:g} {-by:g})">{body}</g>'


def make(name: str, entry: dict, palette: dict, glyphs: dict, content=None) -> str:
    """The SVG drawing of one texture; `content` is the folder that "drawing" sources are relative to."""
    w, h = picture_size(name, entry)
    grid = slice_grid(name)
    col = lambda key, default=None: colour(palette, entry.get(key, default)) if entry.get(key, default) else None  # noqa: E731
    kind = entry.get("kit")
    parts = []
    opacity = entry.get("opacity")
    op = f' fill-opacity="{opacity}"' if opacity is not None else ""
    if kind == "fill":
        corner = entry.get("radius", min(grid[0], grid[1]) if grid else 0)
        line = col("line")
        extra = op + (f' stroke="{line}" stroke-width="{entry.get("lineWidth", 1.5)}"' if line else "")
        inset = entry.get("lineWidth", 1.5) / 2 if line else 0
        parts.append(rounded(inset, inset, w - 2 * inset, h - 2 * inset, corner, col("colour"), extra))
        if entry.get("shade"):
            # A flat lower lip: the picture's own shadow tone along its bottom edge.
            lip = entry.get("lip", 3)
            parts = [rounded(0, 0, w, h, corner, col("shade"), op), rounded(0, 0, w, h - lip, corner, col("colour"), op)]
        if entry.get("ends"):
            # Coloured chips inside both ends (a team plate's two scores): [left colour, right colour, width].
            left, right, chip = entry["ends"]
            inner = max(0.0, corner - 2)
            parts.append(rounded(3, 3, chip, h - 6, inner, colour(palette, left)))
            parts.append(rounded(w - 3 - chip, 3, chip, h - 6, inner, colour(palette, right)))
    elif kind == "pill":
        radius = entry.get("radius", h / 2)
        lip = entry.get("lip", 3 if entry.get("shade") else 0)
        if lip:
            parts.append(rounded(0, 0, w, h, radius, col("shade"), op))
        parts.append(rounded(0, 0, w, h - lip, radius, col("colour"), op))
        if entry.get("shine"):
            parts.append(rounded(radius * 0.6, 2, w - radius * 1.2, (h - lip) * 0.28, (h - lip) * 0.14,
                                 col("shine"), ' fill-opacity="0.35"'))
        if entry.get("glyph"):
            size = entry.get("glyphSize", (h - lip) * 0.62)
            cx = entry.get("glyphX", (h - lip) / 2 + 2)
            if grid and cx - size / 2 < grid[0] + grid[2] and cx + size / 2 > grid[0]:
                # The stretched middle column would smear the glyph across the whole button.
                raise KitError(f"{name}: its glyph crosses the stretched middle of the picture")
            parts.append(place_glyph(glyphs, entry["glyph"], col("ink", "white"), cx, (h - lip) / 2, size))
    elif kind == "icon":
        if entry.get("plate"):
            parts.append(plate(entry["plate"], w, h, col("plateColour", "ui.deep"), col("line"),
                               entry.get("radius", 6), entry.get("plateOpacity")))
        size = entry.get("glyphSize", min(w, h) * (0.62 if entry.get("plate") else 1.0))
        gx, gy = entry.get("glyphAt", [w / 2, h / 2])
        parts.append(place_glyph(glyphs, entry["glyph"], col("ink", "white"), gx, gy, size))
        if entry.get("badge"):
            b = entry["badge"]
            r = b.get("r", min(w, h) * 0.2)
            bx, by = b.get("at", [w - r - 0.5, r + 0.5])
            parts.append(f'<circle cx="{bx}" cy="{by}" r="{r}" fill="{colour(palette, b["colour"])}" '
                         f'stroke="{OUTLINE}" stroke-width="1"/>')
            if b.get("glyph"):
                parts.append(place_glyph(glyphs, b["glyph"], colour(palette, b.get("ink", "white")), bx, by, r * 1.5))
    elif kind == "word":
        if entry.get("stripes") or entry.get("bars") or entry.get("cross"):
            # A flag under the painted word, inside a rounded frame: equal horizontal bands ("stripes"), equal
            # upright bands ("bars"), or a field crossed straight and corner to corner ("cross": field, outer and
            # inner colour of the crosses).
            r = entry.get("radius", 4)
            if entry.get("stripes"):
                bands = entry["stripes"]
                cloth = "".join(f'<rect y="{i * h / len(bands):.3f}" width="{w}" height="{h / len(bands) + 0.05:.3f}" '
                                f'fill="{colour(palette, b)}"/>' for i, b in enumerate(bands))
            elif entry.get("bars"):
                bands = entry["bars"]
                cloth = "".join(f'<rect x="{i * w / len(bands):.3f}" width="{w / len(bands) + 0.05:.3f}" height="{h}" '
                                f'fill="{colour(palette, b)}"/>' for i, b in enumerate(bands))
            else:
                field, outer, inner = (colour(palette, c) for c in entry["cross"])
                diagonals = f'M0 0 L{w} {h} M{w} 0 L0 {h}'
                upright = f'M{w / 2:.2f} 0 V{h} M0 {h / 2:.2f} H{w}'
                cloth = (f'<rect width="{w}" height="{h}" fill="{field}"/>'
                         f'<path d="{diagonals}" stroke="{outer}" stroke-width="{h * 0.2:.2f}"/>'
                         f'<path d="{diagonals}" stroke="{inner}" stroke-width="{h * 0.07:.2f}"/>'
                         f'<path d="{upright}" stroke="{outer}" stroke-width="{h * 0.32:.2f}"/>'
                         f'<path d="{upright}" stroke="{inner}" stroke-width="{h * 0.18:.2f}"/>')
            parts.append(f'<clipPath id="f"><rect width="{w}" height="{h}" rx="{r}"/></clipPath><g clip-path="url(#f)">'
                         + cloth + "</g>")
            parts.append(rounded(0.6, 0.6, w - 1.2, h - 1.2, r, "none", f' stroke="{OUTLINE}" stroke-width="1.2"'))
        elif entry.get("plate"):
            parts.append(plate(entry["plate"], w, h, col("plateColour"), col("line"), entry.get("radius", 6),
                               entry.get("plateOpacity")))
        size = entry.get("fontSize", h * 0.62)
        outline = col("outline", "outline")
        stroke = entry.get("outlineWidth", size * 0.16)
        text = entry["text"]
        common = (f'x="{w / 2:.2f}" y="{h / 2 + size * 0.36:.2f}" text-anchor="middle" '
                  f'font-family="Roboto Condensed" font-weight="bold" font-size="{size:.2f}"')
        if entry.get("italic", True):
            common += f' transform="skewX(-8) translate({h * 0.07:.2f} 0)"'
        spacing = entry.get("spacing")
        if spacing:
            common += f' letter-spacing="{spacing}"'
        if stroke:
            parts.append(f'<text {common} fill="{outline}" stroke="{outline}" stroke-width="{stroke * 2:.2f}" '
                         f'stroke-linejoin="round">{text}</text>')
        if entry.get("shade"):
            parts.append(f'<text {common} fill="{col("shade")}" dy="{size * 0.06:.2f}">{text}</text>')
        parts.append(f'<text {common} fill="{col("colour", "white")}">{text}</text>')
    elif kind == "card":
        # A flat card: its colour, a lighter diagonal band, a big glyph and a darker foot.
        r = entry.get("radius", 3)
        parts.append(f'<clipPath id="c"><rect width="{w}" height="{h}" rx="{r}"/></clipPath>')
        band = col("light")
        parts.append(f'<g clip-path="url(#c)"><rect width="{w}" height="{h}" fill="{col("colour")}"/>'
                     f'<path d="M{w * 0.45:.2f} 0 H{w * 0.8:.2f} L{w * 0.55:.2f} {h} H{w * 0.2:.2f} Z" fill="{band}" '
                     f'fill-opacity="0.35"/><rect y="{h * 0.8:.2f}" width="{w}" height="{h * 0.2:.2f}" '
                     f'fill="{col("shade")}"/></g>')
        parts.append(place_glyph(glyphs, entry["glyph"], col("ink", "white"), w / 2, h * 0.42, h * 0.5))
        if entry.get("locked"):
            # The mode stays readable; a lock badge sits in the upper right corner.
            r2 = h * 0.16
            cx, cy = w - r2 - 5, r2 + 5
            parts.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r2:.2f}" fill="{colour(palette, "ui.night")}" '
                         f'stroke="{colour(palette, "white")}" stroke-width="1.5"/>')
            parts.append(place_glyph(glyphs, "lock", colour(palette, "white"), cx, cy, r2 * 1.2))
    elif kind == "emblem":
        # A wordless callout: a slanted ribbon with its shadow lip, carrying a row of glyph tokens (a disc of the
        # outline colour ringed in the ribbon's light tone), so it reads the same in every language.
        lip = entry.get("lip", 4)
        slant = (h - lip) * 0.35
        ribbon = lambda dy, fill: (f'<path d="M{slant + 2:.2f} {1 + dy:.2f} H{w - 1:.2f} L{w - slant - 2:.2f} '  # noqa: E731
                                   f'{h - lip - 1 + dy:.2f} H1 Z" fill="{fill}" stroke="{OUTLINE}" '
                                   f'stroke-width="2" stroke-linejoin="round"/>')
        parts.append(ribbon(lip, col("shade", "outline")))
        parts.append(ribbon(0, col("colour")))
        tokens = entry["glyphs"]
        r = (h - lip) * 0.5 - 1
        gap = min(2 * r + 4, (w - 2 * slant - 8) / max(1, len(tokens)))
        x0 = w / 2 - gap * (len(tokens) - 1) / 2
        ring = col("ring", "white")
        for i, g in enumerate(tokens):
            cx, cy = x0 + i * gap, (h - lip) / 2
            parts.append(f'<circle cx="{cx:.2f}" cy="{cy:.2f}" r="{r:.2f}" fill="{OUTLINE}" stroke="{ring}" '
                         f'stroke-width="2"/>')
            parts.append(place_glyph(glyphs, g, col("ink", "white"), cx, cy, r * 1.45))
    elif kind == "vignette":
        # Edges of one colour fading to a clear centre (a slice grid stretches the centre).
        c = col("colour")
        parts.append(f'<radialGradient id="v" cx="0.5" cy="0.5" r="0.72"><stop offset="0.45" stop-color="{c}" '
                     f'stop-opacity="0"/><stop offset="1" stop-color="{c}" stop-opacity="{entry.get("opacity", 0.8)}"/>'
                     f'</radialGradient><rect width="{w}" height="{h}" fill="url(#v)"/>')
    elif kind == "drawing":
        if entry.get("plate"):
            parts.append(plate(entry["plate"], w, h, col("plateColour", "white"), col("line"), entry.get("radius", 6),
                               entry.get("plateOpacity")))
        if content is None:
            raise KitError(f"{name}: no content folder for the drawing")
        silhouette = col("silhouette") if entry.get("silhouette") else None
        parts.append(fit_drawing(name, content, entry["source"], (0, 0, w, h), entry.get("pad", 2),
                                 frame=entry.get("frame"), flip=entry.get("flip", False), silhouette=silhouette,
                                 swap=entry.get("swap")))
    elif kind != "blank":
        raise KitError(f"{name}: unknown kit {kind!r}")
    for over in entry.get("over", []):
        # Extra glyphs over the shape: [glyph, colour, centre x, centre y, size].
        g, c, x, y, s = over
        parts.append(place_glyph(glyphs, g, colour(palette, c), x, y, s))
    body = "\n  ".join(parts)
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {w:g} {h:g}">\n  {body}\n</svg>\n')
