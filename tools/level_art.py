"""Drawing code of the levels: turns a level description into SVG for the terrain layers, the parallax
layers, the props and the sky. The terrain art is drawn from the very polygons that become the collision
shapes, so what looks solid is solid.

Every function returns SVG markup in world units (one unit is one pixel of the level art). Random
dressing uses a generator seeded from the level, so the same source always gives the same picture.
"""
import math
import random

OUTLINE = "#232637"


# ---------------------------------------------------------------------------------------------
# Colours


def rgb(colour: str) -> tuple:
    c = colour.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hex_colour(values) -> str:
    return "#" + "".join(f"{max(0, min(255, round(v))):02x}" for v in values)


def mix(a: str, b: str, t: float) -> str:
    """`a` moved the fraction `t` towards `b`."""
    ca, cb = rgb(a), rgb(b)
    return hex_colour(x + (y - x) * t for x, y in zip(ca, cb))


def shade(c: str, t: float = 0.28) -> str:
    return mix(c, "#101020", t)


def light(c: str, t: float = 0.3) -> str:
    return mix(c, "#ffffff", t)


# ---------------------------------------------------------------------------------------------
# Geometry


def num(v: float) -> str:
    text = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def path_d(points) -> str:
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points) + " Z"


def polyline_d(points) -> str:
    return "M" + " L".join(f"{num(x)} {num(y)}" for x, y in points)


def signed_area(points) -> float:
    """Positive for an outline that runs clockwise on screen (y downwards)."""
    return sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1])) / 2


def bounds(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def top_runs(points, max_slope_deg=60.0):
    """The walkable edges of a clockwise outline (outward normal pointing up within `max_slope_deg`),
    joined into runs of consecutive edges."""
    n = len(points)
    limit = math.cos(math.radians(max_slope_deg))
    flags = []
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        length = math.hypot(x1 - x0, y1 - y0) or 1.0
        # Outward normal of a clockwise edge is (dy, -dx); up is negative y.
        flags.append((x0 - x1) / length <= -limit)
    runs, current = [], []
    start = next((i for i in range(n) if not flags[i]), None)
    if start is None:
        return [points + points[:1]]
    for k in range(1, n + 1):
        i = (start + k) % n
        if flags[i]:
            if not current:
                current = [points[i]]
            current.append(points[(i + 1) % n])
        elif current:
            runs.append(current)
            current = []
    if current:
        runs.append(current)
    return runs


def point_in_polygon(x: float, y: float, points) -> bool:
    inside = False
    n = len(points)
    for i in range(n):
        (x0, y0), (x1, y1) = points[i], points[(i + 1) % n]
        if (y0 > y) != (y1 > y):
            cross = x0 + (y - y0) * (x1 - x0) / (y1 - y0)
            if x < cross:
                inside = not inside
    return inside


# ---------------------------------------------------------------------------------------------
# Terrain


class Art:
    """Collects the SVG of one layer together with the definitions (clip paths) it needs."""

    def __init__(self):
        self.defs = []
        self.body = []
        self._ids = 0

    def clip(self, points, holes=()) -> str:
        self._ids += 1
        ident = f"c{self._ids}"
        d = path_d(points) + "".join(" " + path_d(h) for h in holes)
        rule = ' clip-rule="evenodd"' if holes else ""
        self.defs.append(f'<clipPath id="{ident}"><path d="{d}"{rule}/></clipPath>')
        return ident

    def add(self, markup: str) -> None:
        self.body.append(markup)

    def svg(self, box) -> str:
        x, y, w, h = box
        defs = f"<defs>{''.join(self.defs)}</defs>" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{num(x)} {num(y)} {num(w)} {num(h)}">'
                f"{defs}{''.join(self.body)}</svg>\n")


def pattern_lines(kind: str, box, colour: str, rnd: random.Random, scale: float = 1.0) -> list:
    """Texture marks of a material inside `box` (clipped by the caller)."""
    x0, y0, x1, y1 = box
    out = []
    s = scale
    if kind == "bricks":
        row = 0
        y = y0 - (y0 % (26 * s))
        while y < y1:
            out.append(f'<path d="M{num(x0)} {num(y)} H{num(x1)}" stroke="{colour}" stroke-width="2"/>')
            offset = (row % 2) * 26 * s
            x = x0 - (x0 % (52 * s)) - offset
            while x < x1:
                out.append(f'<path d="M{num(x)} {num(y)} V{num(y + 26 * s)}" stroke="{colour}" stroke-width="2"/>')
                x += 52 * s
            y += 26 * s
            row += 1
    elif kind == "planks":
        y = y0 - (y0 % (20 * s))
        while y < y1:
            out.append(f'<path d="M{num(x0)} {num(y)} H{num(x1)}" stroke="{colour}" stroke-width="2"/>')
            x = x0 + rnd.uniform(0, 90) * s
            while x < x1:
                out.append(f'<path d="M{num(x)} {num(y)} v{num(20 * s)}" stroke="{colour}" stroke-width="1.5"/>')
                x += rnd.uniform(90, 160) * s
            y += 20 * s
    elif kind == "metal":
        x = x0 - (x0 % (44 * s))
        while x < x1:
            out.append(f'<path d="M{num(x)} {num(y0)} V{num(y1)}" stroke="{colour}" stroke-width="3"/>')
            x += 44 * s
        y = y0 - (y0 % (88 * s)) + 10
        while y < y1:
            x = x0 - (x0 % (44 * s)) + 22 * s
            while x < x1:
                out.append(f'<circle cx="{num(x)}" cy="{num(y)}" r="2.2" fill="{colour}"/>')
                x += 44 * s
            y += 88 * s
    elif kind == "hull":
        y = y0 - (y0 % (60 * s))
        while y < y1:
            out.append(f'<path d="M{num(x0)} {num(y)} H{num(x1)}" stroke="{colour}" stroke-width="2.5"/>')
            x = x0 - (x0 % (120 * s))
            while x < x1:
                out.append(f'<path d="M{num(x)} {num(y)} v{num(60 * s)}" stroke="{colour}" stroke-width="2.5"/>')
                for k in range(6):
                    out.append(f'<circle cx="{num(x + 10 + k * 20 * s)}" cy="{num(y + 7)}" r="1.8" fill="{colour}"/>')
                x += 120 * s
            y += 60 * s
    elif kind == "concrete":
        y = y0 - (y0 % (120 * s))
        while y < y1:
            out.append(f'<path d="M{num(x0)} {num(y)} H{num(x1)}" stroke="{colour}" stroke-width="2"/>')
            y += 120 * s
        count = int((x1 - x0) * (y1 - y0) / (9000 * s * s)) + 1
        for _ in range(min(count, 400)):
            cx, cy = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
            pts = [(cx, cy)]
            for _ in range(rnd.randint(2, 3)):
                cx += rnd.uniform(-14, 14)
                cy += rnd.uniform(4, 12)
                pts.append((cx, cy))
            out.append(f'<path d="{polyline_d(pts)}" stroke="{colour}" stroke-width="1.5" fill="none"/>')
    elif kind in ("rock", "dirt", "snow", "sand"):
        count = int((x1 - x0) * (y1 - y0) / ((1800 if kind == "rock" else 1200) * s * s)) + 1
        for _ in range(min(count, 900)):
            cx, cy = rnd.uniform(x0, x1), rnd.uniform(y0, y1)
            if kind == "rock":
                r = rnd.uniform(6, 16) * s
                pts = [(cx + r * math.cos(a) * rnd.uniform(0.7, 1.1), cy + r * 0.7 * math.sin(a) * rnd.uniform(0.7, 1.1))
                       for a in [k * math.pi / 3 for k in range(6)]]
                out.append(f'<path d="{path_d(pts)}" fill="{colour}"/>')
            else:
                r = rnd.uniform(1.5, 4) * s
                out.append(f'<ellipse cx="{num(cx)}" cy="{num(cy)}" rx="{num(r * 1.5)}" ry="{num(r)}" fill="{colour}"/>')
    elif kind == "crate":
        pass
    return out


def terrain_shape(art: Art, points, material: dict, rnd: random.Random, outline=True) -> None:
    """A solid polygon: fill, material marks, a darker band along its underside and sides, the trim
    along every walkable edge and a dark outline."""
    base = material["fill"]
    dark = material.get("shade", shade(base))
    lite = material.get("light", light(base))
    box = bounds(points)
    ident = art.clip(points)
    art.add(f'<path d="{path_d(points)}" fill="{base}"/>')
    inner = [f'<g clip-path="url(#{ident})">']
    if material.get("pattern") == "crate":
        inner += crate_marks(box, dark, lite)
    else:
        inner += pattern_lines(material.get("pattern", "none"), box, mix(base, dark, 0.7), rnd,
                               material.get("patternScale", 1.0))
    # Underside and sides in the shadow tone, so bodies read as volumes.
    inner.append(f'<path d="{path_d(points)}" fill="none" stroke="{dark}" stroke-width="16" '
                 f'stroke-linejoin="round" opacity="0.55"/>')
    trim = material.get("trim")
    depth = float(material.get("trimDepth", 12))
    for run in top_runs(points):
        if trim:
            inner.append(f'<path d="{polyline_d(run)}" fill="none" stroke="{shade(trim, 0.35)}" '
                         f'stroke-width="{num(2 * depth + 8)}" stroke-linejoin="round" stroke-linecap="round"/>')
            inner.append(f'<path d="{polyline_d(run)}" fill="none" stroke="{trim}" '
                         f'stroke-width="{num(2 * depth)}" stroke-linejoin="round" stroke-linecap="round"/>')
            inner.append(f'<path d="{polyline_d(run)}" fill="none" stroke="{light(trim, 0.45)}" '
                         f'stroke-width="6" stroke-linejoin="round" stroke-linecap="round"/>')
        else:
            inner.append(f'<path d="{polyline_d(run)}" fill="none" stroke="{lite}" stroke-width="8" '
                         f'stroke-linejoin="round" stroke-linecap="round"/>')
    inner.append("</g>")
    art.add("".join(inner))
    if material.get("tufts"):
        for run in top_runs(points):
            art.add(edge_tufts(run, material["tufts"], rnd))
    if outline:
        art.add(f'<path d="{path_d(points)}" fill="none" stroke="{OUTLINE}" stroke-width="3" '
                f'stroke-linejoin="round"/>')


def crate_marks(box, dark, lite) -> list:
    """Wooden crate faces: a frame, a diagonal brace and planks, fitted to the box."""
    x0, y0, x1, y1 = box
    w, h = x1 - x0, y1 - y0
    b = min(w, h) * 0.12 + 3
    out = [f'<path d="M{num(x0)} {num(y0 + h / 3)} H{num(x1)} M{num(x0)} {num(y0 + 2 * h / 3)} H{num(x1)}" '
           f'stroke="{dark}" stroke-width="2"/>',
           f'<path d="M{num(x0 + b)} {num(y1 - b)} L{num(x1 - b)} {num(y0 + b)}" stroke="{dark}" '
           f'stroke-width="{num(b * 1.1)}" opacity="0.8"/>',
           f'<rect x="{num(x0)}" y="{num(y0)}" width="{num(w)}" height="{num(h)}" fill="none" stroke="{dark}" '
           f'stroke-width="{num(b * 2)}"/>',
           f'<rect x="{num(x0 + b)}" y="{num(y0 + b)}" width="{num(w - 2 * b)}" height="{num(h - 2 * b)}" '
           f'fill="none" stroke="{lite}" stroke-width="2" opacity="0.7"/>']
    return out


def edge_tufts(run, colour: str, rnd: random.Random) -> str:
    """Small blades of grass or icicles standing on a walkable run."""
    out = []
    for (x0, y0), (x1, y1) in zip(run, run[1:]):
        length = math.hypot(x1 - x0, y1 - y0)
        steps = int(length // 26)
        for k in range(steps):
            t = (k + rnd.uniform(0.2, 0.8)) / max(steps, 1)
            x, y = x0 + (x1 - x0) * t, y0 + (y1 - y0) * t
            hgt = rnd.uniform(5, 11)
            out.append(f'<path d="M{num(x - 5)} {num(y + 2)} Q{num(x - 2)} {num(y - hgt)} {num(x + 1)} {num(y - hgt - 2)} '
                       f'Q{num(x + 1)} {num(y - hgt / 2)} {num(x + 5)} {num(y + 2)} Z" fill="{colour}"/>')
    return "".join(out)


def platform_art(art: Art, x, y, width, depth, material: dict) -> None:
    """A one-way platform: a thin deck with its brackets, drawn on the deck's own rectangle."""
    base = material["fill"]
    dark = material.get("shade", shade(base))
    lite = material.get("light", light(base))
    for bx in (x + 14, x + width - 14):
        art.add(f'<path d="M{num(bx)} {num(y + depth)} l-10 0 l10 26 z" fill="{dark}" stroke="{OUTLINE}" '
                f'stroke-width="2" stroke-linejoin="round"/>')
    art.add(f'<rect x="{num(x)}" y="{num(y)}" width="{num(width)}" height="{num(depth)}" rx="2" fill="{base}" '
            f'stroke="{OUTLINE}" stroke-width="3"/>')
    art.add(f'<path d="M{num(x + 3)} {num(y + 3)} H{num(x + width - 3)}" stroke="{lite}" stroke-width="3"/>')
    step = 18
    k = x + step
    while k < x + width - 4:
        art.add(f'<path d="M{num(k)} {num(y + 5)} V{num(y + depth - 2)}" stroke="{dark}" stroke-width="2"/>')
        k += step


def ladder_art(art: Art, x, top, bottom, width, colour: str) -> None:
    """Rails and rungs; the rails rise a little above the floor the ladder reaches."""
    y0 = top - 26
    dark = shade(colour)
    for rx in (x - width / 2 + 3, x + width / 2 - 3):
        art.add(f'<path d="M{num(rx)} {num(y0)} V{num(bottom)}" stroke="{OUTLINE}" stroke-width="8" '
                f'stroke-linecap="round"/>')
        art.add(f'<path d="M{num(rx)} {num(y0)} V{num(bottom)}" stroke="{colour}" stroke-width="4" '
                f'stroke-linecap="round"/>')
    y = bottom - 12
    while y > y0 + 6:
        art.add(f'<path d="M{num(x - width / 2 + 3)} {num(y)} H{num(x + width / 2 - 3)}" stroke="{OUTLINE}" '
                f'stroke-width="6"/>')
        art.add(f'<path d="M{num(x - width / 2 + 3)} {num(y)} H{num(x + width / 2 - 3)}" stroke="{dark}" '
                f'stroke-width="3"/>')
        y -= 20


def backdrop_art(art: Art, points, material: dict, rnd: random.Random, dim: str, holes=()) -> None:
    """A wall behind the playing field: the material, dimmed towards `dim`, without a hard outline.
    `holes` (outlines) are left open, so that the distant layers show through them (windows)."""
    faded = {k: (mix(v, dim, 0.45) if isinstance(v, str) and v.startswith("#") else v) for k, v in material.items()}
    faded.pop("tufts", None)
    base = faded["fill"]
    ident = art.clip(points, holes)
    d = path_d(points) + "".join(" " + path_d(h) for h in holes)
    art.add(f'<path d="{d}" fill="{base}"' + (' fill-rule="evenodd"' if holes else "") + "/>")
    marks = pattern_lines(faded.get("pattern", "none"), bounds(points), mix(base, shade(base), 0.6), rnd,
                          faded.get("patternScale", 1.0))
    art.add(f'<g clip-path="url(#{ident})">{"".join(marks)}</g>')


# ---------------------------------------------------------------------------------------------
# Decoration


def decor(item: dict, rnd: random.Random, dim: str) -> str:
    """One piece of dressing. Items in the back layer are dimmed so that they read as background;
    nothing drawn here collides, so nothing here may look like a floor."""
    kind = item["kind"]
    x, y = float(item["x"]), float(item["y"])
    fn = DECOR.get(kind)
    if fn is None:
        raise ValueError(f"unknown decoration {kind!r}")
    markup = fn(x, y, item, rnd)
    fade = float(item.get("fade", 0.45 if item.get("layer", "back") == "back" else 0.0))
    if fade > 0:
        markup = recolour(markup, dim, fade)
    return markup


def recolour(markup: str, towards: str, t: float) -> str:
    import re
    return re.sub(r"#[0-9a-fA-F]{6}", lambda m: mix(m.group(0), towards, t), markup)


def d_crates(x, y, item, rnd):
    out = []
    size = float(item.get("size", 40))
    count = int(item.get("count", 3))
    col = item.get("colour", "#a4703f")
    pos = []
    row_x = x
    for level in range(count):
        for k in range(count - level):
            pos.append((row_x + k * size + level * size / 2, y - (level + 1) * size))
    for px, py in pos:
        out.append(crate_svg(px, py, size, col))
    return "".join(out)


def crate_svg(px, py, size, col):
    dark, lite = shade(col), light(col)
    b = size * 0.13
    return (f'<rect x="{num(px)}" y="{num(py)}" width="{num(size)}" height="{num(size)}" fill="{col}" '
            f'stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<rect x="{num(px + b / 2)}" y="{num(py + b / 2)}" width="{num(size - b)}" height="{num(size - b)}" '
            f'fill="none" stroke="{dark}" stroke-width="{num(b)}"/>'
            f'<path d="M{num(px + b)} {num(py + size - b)} L{num(px + size - b)} {num(py + b)}" stroke="{dark}" '
            f'stroke-width="{num(b)}"/>'
            f'<path d="M{num(px + 2)} {num(py + 2)} H{num(px + size - 2)}" stroke="{lite}" stroke-width="2"/>')


def d_barrels(x, y, item, rnd):
    out = []
    col = item.get("colour", "#3f7fd9")
    for k in range(int(item.get("count", 2))):
        bx = x + k * 30
        out.append(f'<rect x="{num(bx)}" y="{num(y - 40)}" width="28" height="40" rx="4" fill="{col}" '
                   f'stroke="{OUTLINE}" stroke-width="2.5"/>'
                   f'<path d="M{num(bx)} {num(y - 28)} h28 M{num(bx)} {num(y - 12)} h28" stroke="{shade(col)}" '
                   f'stroke-width="3"/><path d="M{num(bx + 6)} {num(y - 36)} v30" stroke="{light(col)}" '
                   f'stroke-width="3" stroke-linecap="round"/>')
    return "".join(out)


def d_lamp(x, y, item, rnd):
    """A hanging lamp from the ceiling at y, with its cone of light."""
    drop = float(item.get("drop", 60))
    reach = float(item.get("reach", 260))
    glow = item.get("glow", "#fff3b0")
    return (f'<path d="M{num(x - 34)} {num(y + drop + 14)} L{num(x - reach * 0.45)} {num(y + drop + reach)} '
            f'L{num(x + reach * 0.45)} {num(y + drop + reach)} L{num(x + 34)} {num(y + drop + 14)} Z" '
            f'fill="{glow}" opacity="0.16"/>'
            f'<path d="M{num(x)} {num(y)} V{num(y + drop)}" stroke="{OUTLINE}" stroke-width="3"/>'
            f'<path d="M{num(x - 22)} {num(y + drop + 14)} Q{num(x)} {num(y + drop - 14)} {num(x + 22)} '
            f'{num(y + drop + 14)} Z" fill="#4a4f5c" stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<ellipse cx="{num(x)}" cy="{num(y + drop + 15)}" rx="10" ry="5" fill="{glow}"/>')


def d_window(x, y, item, rnd):
    w, h = float(item.get("width", 90)), float(item.get("height", 70))
    sky = item.get("sky", "#9fc2e6")
    frame = item.get("frame", "#4a4f5c")
    # A glazed window over an opening of the backdrop tints what lies beyond instead of hiding it.
    glass = item.get("glass")
    tint = f' fill-opacity="{num(float(glass))}"' if glass is not None else ""
    out = [f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{sky}"{tint} stroke="{frame}" '
           f'stroke-width="6"/>',
           f'<path d="M{num(x + w / 2)} {num(y)} V{num(y + h)} M{num(x)} {num(y + h / 2)} H{num(x + w)}" '
           f'stroke="{frame}" stroke-width="4"/>',
           f'<path d="M{num(x + 8)} {num(y + h - 10)} L{num(x + w / 2 - 8)} {num(y + 10)}" stroke="#ffffff" '
           f'stroke-width="4" opacity="0.5"/>']
    return "".join(out)


def d_sign(x, y, item, rnd):
    """A hazard or arrow plate."""
    w, h = float(item.get("width", 70)), float(item.get("height", 24))
    col = item.get("colour", "#f4c430")
    stripes = []
    k = -h
    while k < w:
        stripes.append(f'<path d="M{num(x + k)} {num(y + h)} l{num(h)} {num(-h)} h10 l{num(-h)} {num(h)} z" '
                       f'fill="{OUTLINE}"/>')
        k += 22
    ident = f"s{rnd.randint(0, 10 ** 9)}"
    return (f'<defs><clipPath id="{ident}"><rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}"/>'
            f'</clipPath></defs><rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{col}"/>'
            f'<g clip-path="url(#{ident})">{"".join(stripes)}</g>'
            f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="none" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/>')


def d_pipe(x, y, item, rnd):
    """A pipe run along the given points (relative to x, y)."""
    pts = [(x + px, y + py) for px, py in item.get("points", [[0, 0], [200, 0]])]
    col = item.get("colour", "#7b8292")
    thick = float(item.get("thickness", 14))
    out = [f'<path d="{polyline_d(pts)}" fill="none" stroke="{OUTLINE}" stroke-width="{num(thick + 5)}" '
           f'stroke-linejoin="round"/>',
           f'<path d="{polyline_d(pts)}" fill="none" stroke="{col}" stroke-width="{num(thick)}" stroke-linejoin="round"/>',
           f'<path d="{polyline_d(pts)}" fill="none" stroke="{light(col)}" stroke-width="{num(thick / 4)}" '
           f'stroke-linejoin="round" transform="translate(0 {num(-thick / 4)})"/>']
    for (ax, ay), (bx, by) in zip(pts, pts[1:]):
        length = math.hypot(bx - ax, by - ay)
        for k in range(1, int(length // 120) + 1):
            t = k * 120 / length
            cx, cy = ax + (bx - ax) * t, ay + (by - ay) * t
            out.append(f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(thick * 0.75)}" fill="{shade(col)}" '
                       f'stroke="{OUTLINE}" stroke-width="2"/>')
    return "".join(out)


def d_chain(x, y, item, rnd):
    length = float(item.get("length", 120))
    out = []
    k = 0.0
    while k < length:
        out.append(f'<ellipse cx="{num(x)}" cy="{num(y + k + 5)}" rx="{3 if int(k / 10) % 2 else 5}" ry="6" '
                   f'fill="none" stroke="#4a4f5c" stroke-width="2.5"/>')
        k += 10
    out.append(f'<path d="M{num(x)} {num(y + length + 4)} q0 14 -10 14" fill="none" stroke="#4a4f5c" stroke-width="4"/>')
    return "".join(out)


def d_container(x, y, item, rnd):
    """A shipping container standing at x, bottom y."""
    w, h = float(item.get("width", 240)), float(item.get("height", 110))
    col = item.get("colour", "#d8443a")
    out = [f'<rect x="{num(x)}" y="{num(y - h)}" width="{num(w)}" height="{num(h)}" fill="{col}" stroke="{OUTLINE}" '
           f'stroke-width="3"/>']
    k = x + 10
    while k < x + w - 6:
        out.append(f'<path d="M{num(k)} {num(y - h + 6)} V{num(y - 6)}" stroke="{shade(col)}" stroke-width="4"/>')
        k += 14
    out.append(f'<rect x="{num(x)}" y="{num(y - h)}" width="{num(w)}" height="8" fill="{light(col)}"/>')
    return "".join(out)


def d_tires(x, y, item, rnd):
    out = []
    for k in range(int(item.get("count", 3))):
        cy = y - 9 - k * 16
        out.append(f'<ellipse cx="{num(x)}" cy="{num(cy)}" rx="26" ry="9" fill="#2e2a2a" stroke="{OUTLINE}" '
                   f'stroke-width="2"/><ellipse cx="{num(x)}" cy="{num(cy - 2)}" rx="12" ry="4" fill="#4a4f5c"/>')
    return "".join(out)


def d_cone(x, y, item, rnd):
    return (f'<path d="M{num(x - 13)} {num(y)} L{num(x - 4)} {num(y - 30)} H{num(x + 4)} L{num(x + 13)} {num(y)} Z" '
            f'fill="#f08a24" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>'
            f'<path d="M{num(x - 8)} {num(y - 14)} H{num(x + 8)}" stroke="#ffffff" stroke-width="5"/>'
            f'<rect x="{num(x - 16)}" y="{num(y - 4)}" width="32" height="4" fill="{OUTLINE}"/>')


def d_bush(x, y, item, rnd):
    col = item.get("colour", "#5c9a2c")
    r = float(item.get("size", 26))
    out = []
    for k in range(4):
        cx = x + (k - 1.5) * r * 0.8 + rnd.uniform(-4, 4)
        cr = r * rnd.uniform(0.6, 0.9)
        out.append(f'<circle cx="{num(cx)}" cy="{num(y - cr * 0.8)}" r="{num(cr)}" fill="{col}" stroke="{OUTLINE}" '
                   f'stroke-width="2.5"/>')
    out.append(f'<path d="M{num(x - r * 1.6)} {num(y - r * 0.5)} Q{num(x)} {num(y - r * 1.3)} {num(x + r * 1.6)} '
               f'{num(y - r * 0.5)}" fill="none" stroke="{light(col)}" stroke-width="3" opacity="0.7"/>')
    return "".join(out)


def d_pine(x, y, item, rnd):
    col = item.get("colour", "#2b7f5e")
    h = float(item.get("height", 160))
    snow = item.get("snow")
    out = [f'<rect x="{num(x - 5)}" y="{num(y - h * 0.25)}" width="10" height="{num(h * 0.25)}" fill="#6b4427" '
           f'stroke="{OUTLINE}" stroke-width="2"/>']
    for k in range(3):
        top = y - h + k * h * 0.22
        wid = h * (0.22 + 0.1 * k)
        out.append(f'<path d="M{num(x)} {num(top)} L{num(x + wid)} {num(top + h * 0.38)} H{num(x - wid)} Z" '
                   f'fill="{col}" stroke="{OUTLINE}" stroke-width="2.5" stroke-linejoin="round"/>')
        if snow:
            out.append(f'<path d="M{num(x)} {num(top + 2)} L{num(x + wid * 0.45)} {num(top + h * 0.17)} '
                       f'L{num(x)} {num(top + h * 0.13)} L{num(x - wid * 0.45)} {num(top + h * 0.17)} Z" fill="{snow}"/>')
    return "".join(out)


def d_rocks(x, y, item, rnd):
    col = item.get("colour", "#8f96a3")
    out = []
    for k in range(int(item.get("count", 3))):
        cx, r = x + k * 22 + rnd.uniform(-5, 5), rnd.uniform(9, 18)
        out.append(f'<path d="M{num(cx - r)} {num(y)} Q{num(cx - r)} {num(y - r * 1.3)} {num(cx)} {num(y - r * 1.2)} '
                   f'Q{num(cx + r)} {num(y - r)} {num(cx + r)} {num(y)} Z" fill="{col}" stroke="{OUTLINE}" '
                   f'stroke-width="2.5"/>')
    return "".join(out)


def d_shelf(x, y, item, rnd):
    """A storage rack with boxes, standing on y."""
    w, h = float(item.get("width", 160)), float(item.get("height", 180))
    frame = item.get("frame", "#3f7fd9")
    out = []
    levels = 3
    for k in range(levels):
        sy = y - (k + 1) * h / levels
        bx = x + 8
        while bx < x + w - 30:
            bw = rnd.uniform(22, 40)
            bh = rnd.uniform(20, h / levels - 10)
            col = rnd.choice(["#ab7a50", "#8a5a36", "#c3cad6", "#d19f12"])
            out.append(f'<rect x="{num(bx)}" y="{num(sy + h / levels - bh - 4)}" width="{num(bw)}" height="{num(bh)}" '
                       f'fill="{col}" stroke="{OUTLINE}" stroke-width="2"/>')
            bx += bw + rnd.uniform(3, 10)
        out.append(f'<rect x="{num(x)}" y="{num(sy + h / levels - 5)}" width="{num(w)}" height="6" fill="{frame}" '
                   f'stroke="{OUTLINE}" stroke-width="2"/>')
    for px in (x, x + w - 7):
        out.append(f'<rect x="{num(px)}" y="{num(y - h)}" width="7" height="{num(h)}" fill="{frame}" stroke="{OUTLINE}" '
                   f'stroke-width="2"/>')
    return "".join(out)


def d_fence(x, y, item, rnd):
    w = float(item.get("width", 200))
    h = float(item.get("height", 70))
    col = item.get("colour", "#8f96a3")
    out = [f'<path d="M{num(x)} {num(y - h)} H{num(x + w)} M{num(x)} {num(y - h * 0.5)} H{num(x + w)}" '
           f'stroke="{col}" stroke-width="4"/>']
    k = x
    while k <= x + w:
        out.append(f'<path d="M{num(k)} {num(y)} V{num(y - h - 6)}" stroke="{OUTLINE}" stroke-width="6"/>'
                   f'<path d="M{num(k)} {num(y)} V{num(y - h - 6)}" stroke="{col}" stroke-width="3"/>')
        k += 40
    mesh = []
    k = x
    while k < x + w:
        mesh.append(f'M{num(k)} {num(y - h)} l{num(h * 0.5)} {num(h * 0.5)} M{num(k + h * 0.5)} {num(y - h)} '
                    f'l{num(-h * 0.5)} {num(h * 0.5)}')
        k += 16
    out.append(f'<path d="{" ".join(mesh)}" stroke="{col}" stroke-width="1.2" opacity="0.6"/>')
    return "".join(out)


def d_car(x, y, item, rnd):
    """A getaway car, facing right, standing on y with its left end at x."""
    col = item.get("colour", "#d8443a")
    dark, lite = shade(col), light(col)
    out = [f'<path d="M{num(x)} {num(y - 20)} V{num(y - 46)} Q{num(x)} {num(y - 54)} {num(x + 14)} {num(y - 56)} '
           f'L{num(x + 50)} {num(y - 60)} L{num(x + 80)} {num(y - 92)} H{num(x + 160)} L{num(x + 196)} {num(y - 60)} '
           f'L{num(x + 226)} {num(y - 54)} Q{num(x + 236)} {num(y - 50)} {num(x + 236)} {num(y - 36)} V{num(y - 20)} Z" '
           f'fill="{col}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>',
           f'<path d="M{num(x + 88)} {num(y - 84)} H{num(x + 118)} V{num(y - 62)} H{num(x + 64)} Z" fill="#cfe3f7" '
           f'stroke="{OUTLINE}" stroke-width="2"/>',
           f'<path d="M{num(x + 126)} {num(y - 84)} H{num(x + 156)} L{num(x + 184)} {num(y - 62)} H{num(x + 126)} Z" '
           f'fill="#cfe3f7" stroke="{OUTLINE}" stroke-width="2"/>',
           f'<path d="M{num(x + 4)} {num(y - 34)} H{num(x + 232)}" stroke="{dark}" stroke-width="4"/>',
           f'<path d="M{num(x + 16)} {num(y - 52)} L{num(x + 50)} {num(y - 56)}" stroke="{lite}" stroke-width="3"/>',
           f'<rect x="{num(x + 222)}" y="{num(y - 48)}" width="12" height="8" rx="2" fill="#ffe066" stroke="{OUTLINE}" '
           f'stroke-width="1.5"/>']
    for wx in (x + 50, x + 186):
        out.append(f'<circle cx="{num(wx)}" cy="{num(y - 18)}" r="18" fill="#2e2a2a" stroke="{OUTLINE}" '
                   f'stroke-width="3"/><circle cx="{num(wx)}" cy="{num(y - 18)}" r="8" fill="#b3b9c4"/>')
    return "".join(out)


def d_lifebuoy(x, y, item, rnd):
    return (f'<circle cx="{num(x)}" cy="{num(y)}" r="20" fill="none" stroke="{OUTLINE}" stroke-width="14"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="20" fill="none" stroke="#ffffff" stroke-width="9"/>'
            f'<circle cx="{num(x)}" cy="{num(y)}" r="20" fill="none" stroke="#d8443a" stroke-width="9" '
            f'stroke-dasharray="15.7 15.7"/>')


def d_poster(x, y, item, rnd):
    w, h = float(item.get("width", 60)), float(item.get("height", 84))
    col = item.get("colour", "#8a5cc7")
    return (f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{col}" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/><circle cx="{num(x + w / 2)}" cy="{num(y + h * 0.38)}" r="{num(w * 0.26)}" '
            f'fill="{light(col, 0.5)}"/><rect x="{num(x + 8)}" y="{num(y + h * 0.72)}" width="{num(w - 16)}" '
            f'height="6" fill="#ffffff"/><rect x="{num(x + 14)}" y="{num(y + h * 0.84)}" width="{num(w - 28)}" '
            f'height="4" fill="{light(col, 0.6)}"/>')


def d_grass(x, y, item, rnd):
    """Foreground grass along a stretch of floor."""
    w = float(item.get("width", 160))
    col = item.get("colour", "#7cc242")
    return edge_tufts([(x, y), (x + w, y)], col, rnd) + edge_tufts([(x + 8, y + 1), (x + w, y + 1)], shade(col, 0.2), rnd)


def d_beam(x, y, item, rnd):
    """A roof truss: a girder with diagonal bracing between x and x + width at height y."""
    w = float(item.get("width", 400))
    h = float(item.get("height", 30))
    col = item.get("colour", "#7b8292")
    out = [f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="6" fill="{col}" stroke="{OUTLINE}" stroke-width="2"/>',
           f'<rect x="{num(x)}" y="{num(y + h)}" width="{num(w)}" height="6" fill="{col}" stroke="{OUTLINE}" '
           f'stroke-width="2"/>']
    k, up = x, True
    zig = []
    while k < x + w:
        zig.append((k, y + (3 if up else h + 3)))
        k += h
        up = not up
    out.append(f'<path d="{polyline_d(zig)}" fill="none" stroke="{col}" stroke-width="4"/>')
    return "".join(out)


def d_pillar(x, y, item, rnd):
    """A column or post from y down to y + height, centred on x."""
    h = float(item.get("height", 200))
    w = float(item.get("width", 24))
    col = item.get("colour", "#6f7684")
    return (f'<rect x="{num(x - w / 2)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{col}" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/><path d="M{num(x - w / 2 + 4)} {num(y + 2)} V{num(y + h - 2)}" stroke="{light(col)}" '
            f'stroke-width="3"/><path d="M{num(x - w / 2)} {num(y + 10)} h{num(w)} M{num(x - w / 2)} {num(y + h - 10)} '
            f'h{num(w)}" stroke="{shade(col)}" stroke-width="3"/>')


def d_glow(x, y, item, rnd):
    r = float(item.get("radius", 60))
    col = item.get("colour", "#ffe066")
    return "".join(f'<circle cx="{num(x)}" cy="{num(y)}" r="{num(r * f)}" fill="{col}" opacity="0.10"/>'
                   for f in (1.0, 0.7, 0.45))


def d_screen(x, y, item, rnd):
    """A cinema screen or billboard with a bright picture."""
    w, h = float(item.get("width", 400)), float(item.get("height", 200))
    col = item.get("colour", "#d0e6ff")
    return (f'<rect x="{num(x - 10)}" y="{num(y - 10)}" width="{num(w + 20)}" height="{num(h + 20)}" fill="#2e2a2a"/>'
            f'<rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" fill="{col}"/>'
            f'<path d="M{num(x)} {num(y + h)} L{num(x + w * 0.3)} {num(y + h * 0.45)} L{num(x + w * 0.5)} '
            f'{num(y + h * 0.7)} L{num(x + w * 0.7)} {num(y + h * 0.3)} L{num(x + w)} {num(y + h)} Z" '
            f'fill="{shade(col, 0.25)}"/><circle cx="{num(x + w * 0.8)}" cy="{num(y + h * 0.25)}" r="{num(h * 0.1)}" '
            f'fill="#ffe066"/>')


def d_seats(x, y, item, rnd):
    """A row of cinema seats standing on y."""
    w = float(item.get("width", 300))
    col = item.get("colour", "#a9322b")
    out = []
    k = x
    while k < x + w - 30:
        out.append(f'<rect x="{num(k)}" y="{num(y - 46)}" width="32" height="30" rx="6" fill="{col}" stroke="{OUTLINE}" '
                   f'stroke-width="2"/><rect x="{num(k + 2)}" y="{num(y - 20)}" width="28" height="10" fill="{shade(col)}"/>'
                   f'<rect x="{num(k + 12)}" y="{num(y - 10)}" width="8" height="10" fill="#343844"/>')
        k += 36
    return "".join(out)


def d_lighthouse(x, y, item, rnd):
    """The lighthouse tower, drawn behind the play field with its lamp room at the top."""
    h = float(item.get("height", 700))
    w0, w1 = 150, 90
    out = [f'<path d="M{num(x - w0 / 2)} {num(y)} L{num(x - w1 / 2)} {num(y - h)} H{num(x + w1 / 2)} '
           f'L{num(x + w0 / 2)} {num(y)} Z" fill="#eef1f5" stroke="{OUTLINE}" stroke-width="3"/>']
    for k in range(1, 5):
        t0, t1 = k * 0.2 - 0.1, k * 0.2
        ya, yb = y - h * t0, y - h * t1
        wa, wb = w0 + (w1 - w0) * t0, w0 + (w1 - w0) * t1
        out.append(f'<path d="M{num(x - wa / 2)} {num(ya)} L{num(x - wb / 2)} {num(yb)} H{num(x + wb / 2)} '
                   f'L{num(x + wa / 2)} {num(ya)} Z" fill="#d8443a"/>')
    out.append(f'<rect x="{num(x - 40)}" y="{num(y - h - 60)}" width="80" height="60" fill="#ffe066" stroke="{OUTLINE}" '
               f'stroke-width="3"/><path d="M{num(x - 55)} {num(y - h - 60)} L{num(x)} {num(y - h - 100)} '
               f'L{num(x + 55)} {num(y - h - 60)} Z" fill="#a9322b" stroke="{OUTLINE}" stroke-width="3"/>'
               f'<rect x="{num(x - 60)}" y="{num(y - h - 6)}" width="120" height="8" fill="#343844"/>')
    return "".join(out)


def d_curtain(x, y, item, rnd):
    """A stage drape hanging from y, folds down its length and a gold tie-back, gathered towards the
    side it is tied to ("side": "left" or "right")."""
    w, h = float(item.get("width", 90)), float(item.get("height", 320))
    col = item.get("colour", "#a9322b")
    left = item.get("side", "left") == "left"
    tie = y + h * 0.62
    # Tied back: the drape narrows at the tie and flares again below it.
    narrow = w * 0.45
    inner = x + (narrow if left else w - narrow)
    outer_x = x if left else x + w
    far = x + w if left else x
    body = (f'<path d="M{num(outer_x)} {num(y)} L{num(far)} {num(y)} Q{num(inner)} {num(y + h * 0.4)} {num(inner)} '
            f'{num(tie)} Q{num(inner)} {num(y + h * 0.85)} {num(far + (-w * 0.15 if left else w * 0.15))} {num(y + h)} '
            f'L{num(outer_x)} {num(y + h)} Z" fill="{col}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>')
    folds = []
    for k in range(1, 4):
        fx = outer_x + (k * narrow / 4 if left else -k * narrow / 4)
        folds.append(f'<path d="M{num(fx)} {num(y + 8)} V{num(y + h - 6)}" stroke="{shade(col, 0.3)}" stroke-width="5" '
                     f'stroke-linecap="round"/>')
    folds.append(f'<path d="M{num(outer_x + (6 if left else -6))} {num(y + 8)} V{num(y + h - 6)}" stroke="{light(col, 0.25)}" '
                 f'stroke-width="3" stroke-linecap="round"/>')
    band = (f'<rect x="{num(min(outer_x, inner) - 4)}" y="{num(tie - 6)}" width="{num(abs(inner - outer_x) + 8)}" '
            f'height="12" rx="5" fill="#e8c547" stroke="{OUTLINE}" stroke-width="2.5"/>')
    return body + "".join(folds) + band


def d_valance(x, y, item, rnd):
    """The scalloped pelmet across the top of a stage or screen."""
    w, h = float(item.get("width", 600)), float(item.get("height", 40))
    col = item.get("colour", "#a9322b")
    count = max(2, int(w // 60))
    step = w / count
    d = f"M{num(x)} {num(y)} H{num(x + w)} V{num(y + h * 0.6)}"
    for k in range(count, 0, -1):
        d += f" Q{num(x + (k - 0.5) * step)} {num(y + h * 1.25)} {num(x + (k - 1) * step)} {num(y + h * 0.6)}"
    d += " Z"
    return (f'<path d="{d}" fill="{col}" stroke="{OUTLINE}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path d="M{num(x + 4)} {num(y + h * 0.3)} H{num(x + w - 4)}" stroke="#e8c547" stroke-width="4"/>')


def d_projector(x, y, item, rnd):
    """The projection booth's window at (x, y) and its beam spreading to the screen's box."""
    tx, ty, tw, th = (float(v) for v in item["target"])
    glow = item.get("glow", "#fff3b0")
    return (f'<path d="M{num(x)} {num(y - 8)} L{num(tx)} {num(ty)} L{num(tx)} {num(ty + th)} L{num(x)} {num(y + 8)} Z" '
            f'fill="{glow}" opacity="0.10"/>'
            f'<path d="M{num(x)} {num(y - 3)} L{num(tx)} {num(ty + th * 0.2)} L{num(tx)} {num(ty + th * 0.8)} '
            f'L{num(x)} {num(y + 3)} Z" fill="{glow}" opacity="0.10"/>'
            f'<rect x="{num(x - 26)}" y="{num(y - 16)}" width="30" height="32" rx="3" fill="#2e2a2a" stroke="{OUTLINE}" '
            f'stroke-width="2.5"/><circle cx="{num(x - 4)}" cy="{num(y)}" r="7" fill="{glow}"/>')


def d_exit(x, y, item, rnd):
    """A lit exit sign: a green box with a white arrow pointing to "side"."""
    w, h = float(item.get("width", 44)), float(item.get("height", 22))
    col = item.get("colour", "#2fa335")
    sign = -1 if item.get("side", "right") == "left" else 1
    cx, cy = x + w / 2, y + h / 2
    arrow = (f'M{num(cx - sign * 11)} {num(cy)} H{num(cx + sign * 9)} M{num(cx + sign * 3)} {num(cy - 6)} '
             f'L{num(cx + sign * 9)} {num(cy)} L{num(cx + sign * 3)} {num(cy + 6)}')
    return (f'<rect x="{num(x - 6)}" y="{num(y - 6)}" width="{num(w + 12)}" height="{num(h + 12)}" rx="8" fill="{col}" '
            f'opacity="0.25"/><rect x="{num(x)}" y="{num(y)}" width="{num(w)}" height="{num(h)}" rx="3" fill="{col}" '
            f'stroke="{OUTLINE}" stroke-width="2.5"/><path d="{arrow}" stroke="#ffffff" stroke-width="3.5" '
            f'stroke-linecap="round" stroke-linejoin="round" fill="none"/>')


def d_marquee(x, y, item, rnd):
    """A row of warm bulbs along a frame's edge."""
    w = float(item.get("width", 300))
    glow = item.get("glow", "#ffe07a")
    out = [f'<rect x="{num(x - 6)}" y="{num(y - 8)}" width="{num(w + 12)}" height="16" rx="8" fill="#4b2e20" '
           f'stroke="{OUTLINE}" stroke-width="2.5"/>']
    k = x + 6
    while k <= x + w - 6:
        out.append(f'<circle cx="{num(k)}" cy="{num(y)}" r="9" fill="{glow}" opacity="0.25"/>'
                   f'<circle cx="{num(k)}" cy="{num(y)}" r="4" fill="{glow}"/>')
        k += 24
    return "".join(out)


def d_cactus(x, y, item, rnd):
    """A saguaro standing on y: a ribbed trunk with one or two arms."""
    h = float(item.get("height", 110))
    col = item.get("colour", "#3aa37a")
    w = h * 0.2
    arms = []
    for side, at, reach in ((-1, 0.45, 0.3), (1, 0.6, 0.25))[:int(item.get("arms", 2))]:
        ax, ay = x + side * w / 2, y - h * at
        ex = ax + side * h * reach
        arms.append(f'M{num(ax)} {num(ay)} H{num(ex)} V{num(ay - h * 0.25)}')
    arm_d = " ".join(arms)
    out = []
    if arm_d:
        out.append(f'<path d="{arm_d}" fill="none" stroke="{OUTLINE}" stroke-width="{num(w * 0.75 + 5)}" '
                   f'stroke-linecap="round" stroke-linejoin="round"/>'
                   f'<path d="{arm_d}" fill="none" stroke="{col}" stroke-width="{num(w * 0.75)}" stroke-linecap="round" '
                   f'stroke-linejoin="round"/>')
    out.append(f'<rect x="{num(x - w / 2)}" y="{num(y - h)}" width="{num(w)}" height="{num(h + 2)}" rx="{num(w / 2)}" '
               f'fill="{col}" stroke="{OUTLINE}" stroke-width="2.5"/>'
               f'<path d="M{num(x)} {num(y - h + 6)} V{num(y - 4)}" stroke="{shade(col)}" stroke-width="2"/>'
               f'<path d="M{num(x - w * 0.25)} {num(y - h + 8)} V{num(y - 8)}" stroke="{light(col)}" stroke-width="2" '
               f'stroke-linecap="round"/>')
    return "".join(out)


def d_wheel(x, y, item, rnd):
    """An old cart wheel leaning on y."""
    r = float(item.get("size", 22))
    col = item.get("colour", "#8a5a36")
    cx, cy = x, y - r
    spokes = " ".join(f"M{num(cx)} {num(cy)} l{num(r * 0.9 * c)} {num(r * 0.9 * s)}"
                      for c, s in ((1, 0), (0.5, 0.87), (-0.5, 0.87), (-1, 0), (-0.5, -0.87), (0.5, -0.87)))
    return (f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="none" stroke="{OUTLINE}" stroke-width="7"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="none" stroke="{col}" stroke-width="3.5"/>'
            f'<path d="{spokes}" stroke="{shade(col)}" stroke-width="3"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r * 0.2)}" fill="{col}" stroke="{OUTLINE}" stroke-width="2"/>')


def d_antenna(x, y, item, rnd):
    """A lattice mast standing on y with cross braces and a red warning light at the top."""
    h = float(item.get("height", 160))
    col = item.get("colour", "#8f96a3")
    w0, w1 = h * 0.12, h * 0.03
    legs = (f'M{num(x - w0)} {num(y)} L{num(x - w1)} {num(y - h)} M{num(x + w0)} {num(y)} L{num(x + w1)} {num(y - h)}')
    braces = []
    steps = max(3, int(h // 28))
    for k in range(steps):
        t0, t1 = k / steps, (k + 1) / steps
        a = (x - w0 + (w0 - w1) * t0, y - h * t0)
        b = (x + w0 - (w0 - w1) * t1, y - h * t1)
        c = (x + w0 - (w0 - w1) * t0, y - h * t0)
        d = (x - w0 + (w0 - w1) * t1, y - h * t1)
        braces.append(f"M{num(a[0])} {num(a[1])} L{num(b[0])} {num(b[1])} M{num(c[0])} {num(c[1])} L{num(d[0])} {num(d[1])}")
    light = item.get("light", "#ff432f")
    return (f'<path d="{legs}" stroke="{OUTLINE}" stroke-width="6" stroke-linecap="round"/>'
            f'<path d="{legs}" stroke="{col}" stroke-width="3" stroke-linecap="round"/>'
            f'<path d="{" ".join(braces)}" stroke="{col}" stroke-width="1.6"/>'
            f'<circle cx="{num(x)}" cy="{num(y - h - 4)}" r="10" fill="{light}" opacity="0.25"/>'
            f'<circle cx="{num(x)}" cy="{num(y - h - 4)}" r="4" fill="{light}" stroke="{OUTLINE}" stroke-width="1.5"/>')


def d_dish(x, y, item, rnd):
    """A satellite dish on a short post standing on y, facing the sky."""
    r = float(item.get("size", 24))
    col = item.get("colour", "#eef1f5")
    side = -1 if item.get("side", "right") == "left" else 1
    cy = y - r * 1.1
    return (f'<path d="M{num(x)} {num(y)} V{num(cy)}" stroke="{OUTLINE}" stroke-width="6"/>'
            f'<path d="M{num(x)} {num(y)} V{num(cy)}" stroke="#8f96a3" stroke-width="3"/>'
            f'<g transform="rotate({-35 * side} {num(x)} {num(cy)})">'
            f'<path d="M{num(x - r)} {num(cy)} Q{num(x)} {num(cy + r * 0.9)} {num(x + r)} {num(cy)} Z" fill="{col}" '
            f'stroke="{OUTLINE}" stroke-width="2.5"/><path d="M{num(x)} {num(cy + r * 0.3)} V{num(cy - r * 0.7)}" '
            f'stroke="{OUTLINE}" stroke-width="2"/><circle cx="{num(x)}" cy="{num(cy - r * 0.7)}" r="3" fill="#4a4f5c"/></g>')


def d_aircon(x, y, item, rnd):
    """A rooftop air-conditioning unit standing on y: a box with a fan grille."""
    w, h = float(item.get("width", 56)), float(item.get("height", 40))
    col = item.get("colour", "#c3cad6")
    cx, cy, r = x + w * 0.62, y - h / 2, min(w, h) * 0.33
    blades = " ".join(f"M{num(cx)} {num(cy)} l{num(r * c)} {num(r * s)}" for c, s in ((1, 0), (-0.5, 0.87), (-0.5, -0.87)))
    return (f'<rect x="{num(x)}" y="{num(y - h)}" width="{num(w)}" height="{num(h)}" rx="3" fill="{col}" '
            f'stroke="{OUTLINE}" stroke-width="2.5"/>'
            f'<path d="M{num(x + 6)} {num(y - h + 8)} V{num(y - 8)} M{num(x + 12)} {num(y - h + 8)} V{num(y - 8)}" '
            f'stroke="{shade(col)}" stroke-width="2.5"/>'
            f'<circle cx="{num(cx)}" cy="{num(cy)}" r="{num(r)}" fill="{shade(col, 0.35)}" stroke="{OUTLINE}" stroke-width="2"/>'
            f'<path d="{blades}" stroke="{light(col)}" stroke-width="3" stroke-linecap="round"/>'
            f'<rect x="{num(x + 3)}" y="{num(y - 4)}" width="{num(w - 6)}" height="4" fill="{shade(col)}"/>')


DECOR = {"crates": d_crates, "barrels": d_barrels, "lamp": d_lamp, "window": d_window, "sign": d_sign,
         "pipe": d_pipe, "chain": d_chain, "container": d_container, "tires": d_tires, "cone": d_cone,
         "bush": d_bush, "pine": d_pine, "rocks": d_rocks, "shelf": d_shelf, "fence": d_fence, "car": d_car,
         "lifebuoy": d_lifebuoy, "poster": d_poster, "grass": d_grass, "beam": d_beam, "glow": d_glow,
         "screen": d_screen, "pillar": d_pillar, "seats": d_seats, "lighthouse": d_lighthouse,
         "curtain": d_curtain, "valance": d_valance, "projector": d_projector, "exit": d_exit,
         "marquee": d_marquee, "cactus": d_cactus, "wheel": d_wheel,
         "antenna": d_antenna, "dish": d_dish, "aircon": d_aircon}


# ---------------------------------------------------------------------------------------------
# Props


def prop_svg(kind: str, w: float, h: float, colour: str = None) -> str:
    """The picture of a prop, with its top-left corner at (0, 0) like its collision box."""
    if kind == "barrel_explosive":
        col = colour or "#d8443a"
        body = (f'<rect x="1.5" y="1.5" width="{num(w - 3)}" height="{num(h - 3)}" rx="5" fill="{col}" '
                f'stroke="{OUTLINE}" stroke-width="3"/>'
                f'<path d="M1.5 {num(h * 0.25)} H{num(w - 1.5)} M1.5 {num(h * 0.75)} H{num(w - 1.5)}" '
                f'stroke="{shade(col)}" stroke-width="3.5"/>'
                f'<path d="M{num(w * 0.5)} {num(h * 0.36)} L{num(w * 0.72)} {num(h * 0.64)} H{num(w * 0.28)} Z" '
                f'fill="#ffe066" stroke="{OUTLINE}" stroke-width="2" stroke-linejoin="round"/>'
                f'<path d="M{num(w * 0.5)} {num(h * 0.45)} V{num(h * 0.56)}" stroke="{OUTLINE}" stroke-width="2.5"/>'
                f'<path d="M{num(w * 0.22)} {num(h * 0.08)} V{num(h * 0.92)}" stroke="{light(col)}" stroke-width="3" '
                f'stroke-linecap="round" opacity="0.8"/>')
    elif kind == "wall":
        col = colour or "#8f96a3"
        body = (f'<rect x="1.5" y="1.5" width="{num(w - 3)}" height="{num(h - 3)}" fill="{col}" stroke="{OUTLINE}" '
                f'stroke-width="3"/>')
        y = 24.0
        row = 0
        while y < h:
            body += f'<path d="M3 {num(y)} H{num(w - 3)}" stroke="{shade(col)}" stroke-width="2"/>'
            x = 3 + (row % 2) * w / 2
            body += f'<path d="M{num(x)} {num(y - 24)} V{num(y)}" stroke="{shade(col)}" stroke-width="2"/>'
            y += 24
            row += 1
        body += f'<path d="M4 4 H{num(w - 4)}" stroke="{light(col)}" stroke-width="3"/>'
    elif kind == "target":
        col = colour or "#f4c430"
        body = (f'<rect x="1.5" y="{num(h * 0.2)}" width="{num(w - 3)}" height="{num(h * 0.8 - 1.5)}" rx="4" '
                f'fill="#4a4f5c" stroke="{OUTLINE}" stroke-width="3"/>'
                f'<rect x="{num(w * 0.15)}" y="{num(h * 0.32)}" width="{num(w * 0.7)}" height="{num(h * 0.3)}" '
                f'fill="{col}" stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M{num(w * 0.3)} {num(h * 0.2)} V2 M{num(w * 0.7)} {num(h * 0.2)} V2" stroke="{OUTLINE}" '
                f'stroke-width="4" stroke-linecap="round"/>'
                f'<circle cx="{num(w * 0.5)}" cy="{num(h * 0.8)}" r="{num(min(w, h) * 0.09)}" fill="#e8430f" '
                f'stroke="{OUTLINE}" stroke-width="2"/>'
                f'<path d="M{num(w * 0.2)} {num(h * 0.47)} H{num(w * 0.8)}" stroke="{shade(col)}" stroke-width="3"/>')
    else:
        raise ValueError(f"unknown prop kind {kind!r}")
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {num(w)} {num(h)}">{body}</svg>\n'


# ---------------------------------------------------------------------------------------------
# Parallax and sky


def parallax_svg(layer: dict, sky: str, seed: int) -> str:
    """A distant layer: silhouettes of the given kind from a base line to the layer's bottom, faded
    towards the sky colour by the layer's distance."""
    rnd = random.Random(seed)
    w, h = float(layer["width"]), float(layer["height"])
    base_y = h * float(layer.get("horizon", 0.6))
    colour = mix(layer["colour"], sky, float(layer.get("fade", 0.4)))
    dark = shade(colour, 0.12)
    lite = light(colour, 0.15)
    kind = layer["kind"]
    out = []
    if kind == "skyline":
        x = 0.0
        while x < w:
            bw = rnd.uniform(60, 150)
            bh = rnd.uniform(0.3, 1.0) * base_y * 0.9
            out.append(f'<rect x="{num(x)}" y="{num(base_y - bh)}" width="{num(bw + 1)}" height="{num(h - base_y + bh)}" '
                       f'fill="{colour}"/>')
            if rnd.random() < 0.4:
                out.append(f'<rect x="{num(x + bw * 0.4)}" y="{num(base_y - bh - 24)}" width="6" height="24" fill="{colour}"/>')
            wy = base_y - bh + 14
            while wy < base_y - 10:
                wx = x + 10
                while wx < x + bw - 14:
                    if rnd.random() < 0.35:
                        out.append(f'<rect x="{num(wx)}" y="{num(wy)}" width="8" height="10" '
                                   f'fill="{layer.get("lights", lite)}"/>')
                    wx += 18
                wy += 22
            x += bw + rnd.uniform(0, 20)
    elif kind in ("hills", "mountains", "dunes"):
        pts = [(0, h), (0, base_y)]
        x = 0.0
        step = {"hills": 140, "mountains": 110, "dunes": 220}[kind]
        while x < w:
            x += rnd.uniform(step * 0.6, step * 1.4)
            amp = base_y * (0.55 if kind == "mountains" else 0.25)
            pts.append((min(x, w), base_y - rnd.uniform(0.1, 1.0) * amp))
        pts += [(w, h)]
        if kind == "mountains":
            out.append(f'<path d="{path_d(pts)}" fill="{colour}"/>')
            caps = []
            for (x0, y0), (x1, y1), (x2, y2) in zip(pts[1:], pts[2:], pts[3:]):
                if y1 < y0 and y1 < y2 and y1 < base_y - base_y * 0.3:
                    caps.append(f'<path d="M{num(x1)} {num(y1)} L{num(x1 + (x2 - x1) * 0.3)} {num(y1 + (y2 - y1) * 0.3)} '
                                f'L{num(x1)} {num(y1 + 18)} L{num(x1 + (x0 - x1) * 0.3)} {num(y1 + (y0 - y1) * 0.3)} Z" '
                                f'fill="{layer.get("caps", lite)}"/>')
            out += caps
        else:
            smooth = [pts[0], pts[1]]
            d = f"M0 {num(h)} L0 {num(base_y)}"
            for (x0, y0), (x1, y1) in zip(pts[1:-1], pts[2:-1]):
                d += f" Q{num(x0 + (x1 - x0) / 2)} {num(y0)} {num(x1)} {num(y1)}"
            d += f" L{num(w)} {num(h)} Z"
            del smooth
            out.append(f'<path d="{d}" fill="{colour}"/>')
    elif kind == "mesas":
        out.append(f'<rect x="0" y="{num(base_y)}" width="{num(w)}" height="{num(h - base_y)}" fill="{colour}"/>')
        x = rnd.uniform(-60, 20)
        while x < w:
            top_w = rnd.uniform(160, 380)
            rise = rnd.uniform(0.12, 0.32) * base_y
            slope = rise * rnd.uniform(0.3, 0.5)
            top = base_y - rise
            out.append(f'<path d="M{num(x)} {num(base_y + 1)} L{num(x + slope)} {num(top)} H{num(x + slope + top_w)} '
                       f'L{num(x + 2 * slope + top_w)} {num(base_y + 1)} Z" fill="{colour}"/>')
            out.append(f'<path d="M{num(x + slope)} {num(top)} H{num(x + slope + top_w)} l{num(-slope * 0.2)} 10 '
                       f'H{num(x + slope * 1.1)} Z" fill="{layer.get("caps", lite)}"/>')
            out.append(f'<path d="M{num(x + slope + top_w * 0.7)} {num(top + 10)} L{num(x + 2 * slope + top_w)} '
                       f'{num(base_y + 1)} H{num(x + slope + top_w * 0.85)} Z" fill="{dark}"/>')
            x += top_w + 2 * slope + rnd.uniform(20, 160)
    elif kind == "trees":
        out.append(f'<rect x="0" y="{num(base_y)}" width="{num(w)}" height="{num(h - base_y)}" fill="{colour}"/>')
        x = 0.0
        while x < w:
            th = rnd.uniform(60, 130)
            tw = th * 0.35
            out.append(f'<path d="M{num(x)} {num(base_y - th)} L{num(x + tw)} {num(base_y + 2)} H{num(x - tw)} Z" '
                       f'fill="{colour}"/>')
            x += rnd.uniform(20, 50)
    elif kind == "sea":
        out.append(f'<rect x="0" y="{num(base_y)}" width="{num(w)}" height="{num(h - base_y)}" fill="{colour}"/>')
        y = base_y + 12
        while y < h:
            x = rnd.uniform(0, 60)
            while x < w:
                out.append(f'<path d="M{num(x)} {num(y)} q12 -6 24 0" fill="none" stroke="{lite}" stroke-width="2"/>')
                x += rnd.uniform(60, 140)
            y += 18
        for _ in range(int(layer.get("ships", 2))):
            sx = rnd.uniform(100, w - 200)
            out.append(f'<path d="M{num(sx)} {num(base_y - 4)} h140 l-16 18 h-108 Z M{num(sx + 30)} {num(base_y - 4)} '
                       f'v-26 h50 v26 Z M{num(sx + 90)} {num(base_y - 4)} v-40 h8 v40 Z" fill="{dark}"/>')
    elif kind == "cranes":
        out.append(f'<rect x="0" y="{num(base_y)}" width="{num(w)}" height="{num(h - base_y)}" fill="{colour}"/>')
        x = rnd.uniform(40, 120)
        while x < w - 120:
            ch = rnd.uniform(0.5, 0.9) * base_y
            out.append(f'<path d="M{num(x)} {num(base_y)} V{num(base_y - ch)} M{num(x - 60)} {num(base_y - ch + 10)} '
                       f'H{num(x + 160)} M{num(x)} {num(base_y - ch)} L{num(x + 150)} {num(base_y - ch + 10)} '
                       f'M{num(x + 120)} {num(base_y - ch + 10)} v60" stroke="{colour}" stroke-width="8" fill="none"/>')
            out.append(f'<rect x="{num(x + 110)}" y="{num(base_y - ch + 70)}" width="24" height="14" fill="{colour}"/>')
            x += rnd.uniform(260, 420)
        x = 0.0
        while x < w:
            cw, chh = rnd.uniform(100, 180), rnd.uniform(30, 70)
            out.append(f'<rect x="{num(x)}" y="{num(base_y - chh)}" width="{num(cw)}" height="{num(chh + 1)}" fill="{dark}"/>')
            x += cw + rnd.uniform(10, 80)
    elif kind == "junk":
        pts = [(0, h), (0, base_y)]
        x = 0.0
        while x < w:
            x += rnd.uniform(20, 60)
            pts.append((min(x, w), base_y - rnd.uniform(0, base_y * 0.4)))
        pts.append((w, h))
        out.append(f'<path d="{path_d(pts)}" fill="{colour}"/>')
        for _ in range(int(w // 120)):
            cx = rnd.uniform(0, w)
            out.append(f'<circle cx="{num(cx)}" cy="{num(base_y - rnd.uniform(0, base_y * 0.25))}" r="{num(rnd.uniform(8, 18))}" '
                       f'fill="none" stroke="{dark}" stroke-width="6"/>')
    elif kind == "clouds":
        for _ in range(int(layer.get("count", 8))):
            cx, cy = rnd.uniform(0, w), rnd.uniform(h * 0.05, base_y)
            r = rnd.uniform(18, 40)
            for k in range(4):
                out.append(f'<circle cx="{num(cx + (k - 1.5) * r * 0.9)}" cy="{num(cy + (0 if k in (1, 2) else r * 0.3))}" '
                           f'r="{num(r * (1.0 if k in (1, 2) else 0.7))}" fill="{colour}" opacity="0.85"/>')
    else:
        raise ValueError(f"unknown parallax kind {kind!r}")
    # Faint marks at the two corners keep the layer's bounds at its full size, starting at (0, 0).
    out.append(f'<rect x="0" y="0" width="1" height="1" fill="{colour}" opacity="0.02"/>'
               f'<rect x="{num(w - 1)}" y="{num(h - 1)}" width="1" height="1" fill="{colour}" opacity="0.02"/>')
    return "".join(out)


def sky_svg(sky: dict, width=1280, height=720, seed=1) -> str:
    """The picture behind everything: a gradient, a sun or moon, stars or clouds."""
    rnd = random.Random(seed)
    top, bottom = sky["top"], sky["bottom"]
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}">',
           f'<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{top}"/>'
           f'<stop offset="1" stop-color="{bottom}"/></linearGradient>'
           f'<radialGradient id="halo"><stop offset="0" stop-color="{sky.get("sun", "#fff8e1")}" stop-opacity="0.55"/>'
           f'<stop offset="1" stop-color="{sky.get("sun", "#fff8e1")}" stop-opacity="0"/></radialGradient></defs>',
           f'<rect width="{width}" height="{height}" fill="url(#g)"/>']
    for _ in range(int(sky.get("stars", 0))):
        out.append(f'<circle cx="{num(rnd.uniform(0, width))}" cy="{num(rnd.uniform(0, height * 0.6))}" '
                   f'r="{num(rnd.uniform(0.8, 2.2))}" fill="#ffffff" opacity="{num(rnd.uniform(0.4, 0.9))}"/>')
    if "sunAt" in sky:
        sx, sy = sky["sunAt"]
        r = float(sky.get("sunRadius", 50))
        out.append(f'<circle cx="{num(sx * width)}" cy="{num(sy * height)}" r="{num(r * 3.2)}" fill="url(#halo)"/>'
                   f'<circle cx="{num(sx * width)}" cy="{num(sy * height)}" r="{num(r)}" fill="{sky.get("sun", "#fff8e1")}"/>')
    for _ in range(int(sky.get("clouds", 0))):
        cx, cy = rnd.uniform(0, width), rnd.uniform(height * 0.08, height * 0.5)
        r = rnd.uniform(24, 50)
        col = sky.get("cloud", "#ffffff")
        for k in range(5):
            out.append(f'<circle cx="{num(cx + (k - 2) * r * 0.8)}" cy="{num(cy + abs(k - 2) * r * 0.18)}" '
                       f'r="{num(r * (1 - abs(k - 2) * 0.22))}" fill="{col}" opacity="0.75"/>')
    out.append("</svg>\n")
    return "".join(out)
