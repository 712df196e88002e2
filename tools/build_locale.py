"""Asset build step: the locale table.

Texts are kept by feature in content/locale/*.csv, one row per key with a column per language
(key,en,ru,de,es,fr,it,pl,pt). This step merges them into assets/locale/texts_texts.csv, the semicolon table
that the game reads: a header naming every column, one quoted cell per language and a final line break.
The table keeps columns for ja and ko, which the configuration excludes; they repeat the English text.
"""
import csv
import pathlib

from assetlib import SourceError, is_stale, write_text

LANGUAGES = ("en", "ru", "de", "es", "fr", "it", "pl", "pt")
COLUMNS = ("en", "ru", "de", "es", "fr", "it", "ja", "ko", "pl", "pt")
STAND_INS = {"ja": "en", "ko": "en"}


def read_sources(folder: pathlib.Path) -> list[tuple[str, dict]]:
    rows, seen = [], {}
    for path in sorted(folder.glob("*.csv")):
        with path.open(encoding="utf-8", newline="") as f:
            reader = csv.DictReader(f)
            if tuple(reader.fieldnames or ()) != ("key",) + LANGUAGES:
                raise SourceError(f"{path}: the header must be key,{','.join(LANGUAGES)}")
            for line, row in enumerate(reader, start=2):
                key = (row["key"] or "").strip()
                if not key:
                    continue
                if key in seen:
                    raise SourceError(f"{path}:{line}: key {key} is already defined in {seen[key]}")
                seen[key] = path.name
                texts = {}
                for lang in LANGUAGES:
                    text = row[lang] or ""
                    if '"' in text:
                        raise SourceError(f"{path}:{line}: {key} ({lang}) holds a double quote")
                    texts[lang] = text.replace("\r\n", "\n").replace("\n", "<br>")
                rows.append((key, texts))
    return rows


def render(rows: list[tuple[str, dict]]) -> str:
    lines = [";" + ";".join(f'"{c}"' for c in COLUMNS)]
    for key, texts in rows:
        cells = [texts[STAND_INS.get(c, c)] for c in COLUMNS]
        lines.append(";".join(f'"{cell}"' for cell in [key, *cells]))
    return "\n".join(lines) + "\n"


def run(content: pathlib.Path, out: pathlib.Path) -> None:
    folder = content / "locale"
    target = out / "assets" / "locale" / "texts_texts.csv"
    inputs = [folder, *folder.glob("*.csv"), pathlib.Path(__file__)]
    if is_stale(inputs, [target]):
        write_text(target, render(read_sources(folder)))
