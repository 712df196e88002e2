#!/usr/bin/python3
"""Contact sheets of the built interface atlases: every texture on a mid-blue tile with its name,
one sheet per top folder (or per folder prefix given with --prefix).

    /usr/bin/python3 tools/preview_ui.py build/release/assets/ui --out /tmp/ui-sheets
"""
import argparse
import pathlib
import xml.etree.ElementTree as ET

from PIL import Image, ImageDraw, ImageFont

TILE_BG = (46, 84, 160, 255)
SHEET_BG = (230, 234, 240, 255)


def textures(folder: pathlib.Path):
    for xml in sorted(folder.glob("*.xml")):
        root = ET.parse(xml).getroot()
        page = Image.open(xml.with_name(root.get("image"))).convert("RGBA")
        for t in root.iter("texture"):
            x, y, w, h = (int(t.get(k)) for k in ("x", "y", "width", "height"))
            yield t.get("name"), page.crop((x, y, x + w, y + h))


def sheet(items, columns: int, zoom: float, font) -> Image.Image:
    cell_w = max(160, max(int(im.size[0] * zoom) for _, im in items) + 12)
    cell_w = min(cell_w, 720)
    rows, heights = [], []
    for i in range(0, len(items), columns):
        row = items[i:i + columns]
        rows.append(row)
        heights.append(max(int(im.size[1] * zoom) for _, im in row) + 30)
    out = Image.new("RGBA", (cell_w * columns, sum(heights)), SHEET_BG)
    draw = ImageDraw.Draw(out)
    y = 0
    for row, h in zip(rows, heights):
        for c, (name, im) in enumerate(row):
            im = im.resize((max(1, int(im.size[0] * zoom)), max(1, int(im.size[1] * zoom))), Image.LANCZOS)
            x = c * cell_w
            draw.rectangle((x + 2, y + 2, x + cell_w - 3, y + h - 20), fill=TILE_BG)
            tile_w = min(im.size[0], cell_w - 8)
            out.alpha_composite(im.crop((0, 0, tile_w, im.size[1])), (x + (cell_w - tile_w) // 2, y + 6))
            draw.text((x + 4, y + h - 18), name.rsplit("/", 1)[-1][:44], fill=(20, 20, 30), font=font)
        y += h
    return out


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("atlases", type=pathlib.Path, help="the folder holding the ui_*.xml atlases")
    parser.add_argument("--out", type=pathlib.Path, required=True)
    parser.add_argument("--prefix", action="append", help="folder prefixes to show, each on a sheet")
    parser.add_argument("--columns", type=int, default=6)
    parser.add_argument("--zoom", type=float, default=1.0)
    args = parser.parse_args()
    font = ImageFont.load_default()
    groups = {}
    for name, image in textures(args.atlases):
        key = name.split("/", 1)[0]
        for prefix in args.prefix or []:
            if name.startswith(prefix):
                key = prefix
        if args.prefix and not any(name.startswith(p) for p in args.prefix):
            continue
        groups.setdefault(key, []).append((name, image))
    args.out.mkdir(parents=True, exist_ok=True)
    for key, items in sorted(groups.items()):
        path = args.out / (key.replace("/", "_").strip("_") + ".png")
        sheet(items, args.columns, args.zoom, font).save(path)
        print(path, len(items))


if __name__ == "__main__":
    main()
