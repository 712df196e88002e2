"""Shared utilities of the asset build steps: staleness checks, stable writes and CSV reading."""
import csv
import json
import pathlib
from typing import Iterable


def newest_mtime(paths: Iterable[pathlib.Path]) -> float:
    return max((p.stat().st_mtime for p in paths if p.exists()), default=0.0)


def is_stale(inputs: Iterable[pathlib.Path], outputs: Iterable[pathlib.Path]) -> bool:
    """True when any output is missing or older than the newest input."""
    outputs = list(outputs)
    if any(not p.exists() for p in outputs):
        return True
    return newest_mtime(inputs) > min(p.stat().st_mtime for p in outputs)


def write_text(path: pathlib.Path, text: str) -> None:
    """Writes only when the content differs, so unchanged outputs keep their time stamps."""
    if path.exists() and path.read_text(encoding="utf-8") == text:
        path.touch()
        return
    path.parent.mkdir(parents=True, exist_ok=True)
    tmp = path.with_name(path.name + ".tmp")
    tmp.write_text(text, encoding="utf-8", newline="\n")
    tmp.replace(path)


def write_json(path: pathlib.Path, value) -> None:
    write_text(path, json.dumps(value, indent=2, ensure_ascii=False) + "\n")


def read_csv(path: pathlib.Path) -> list[dict]:
    with path.open(encoding="utf-8", newline="") as f:
        return [row for row in csv.DictReader(f) if any(v.strip() for v in row.values() if v)]


class SourceError(Exception):
    """A source file is malformed; the message names the file and the row."""


def as_bool(path: pathlib.Path, row: dict, field: str) -> bool:
    value = row[field].strip().lower()
    if value in ("true", "1", "yes"):
        return True
    if value in ("false", "0", "no", ""):
        return False
    raise SourceError(f"{path}: field {field} of {row} is not a Boolean")


def as_int(path: pathlib.Path, row: dict, field: str) -> int:
    try:
        return int(row[field])
    except (TypeError, ValueError):
        raise SourceError(f"{path}: field {field} of {row} is not an integer") from None


def as_number(path: pathlib.Path, row: dict, field: str):
    try:
        value = float(row[field])
    except (TypeError, ValueError):
        raise SourceError(f"{path}: field {field} of {row} is not a number") from None
    return int(value) if value.is_integer() else value
