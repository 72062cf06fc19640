"""Bakes the drawings into PNG pages and their index, pictures.json: bake.py OUTPUT_FOLDER"""

import json
import os
import sys
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import png
from bitmap import compose
from cache import digest, write_whole
from drawing import ArtError, Drawing, find_drawings
from packing import pack

BAKER = digest(*(file.read_text(encoding="utf-8") for file in sorted(Path(__file__).parent.glob("*.py"))))


def bake_atlas(name, pictures, output):
    """Writes the pages that one atlas's pictures share, and returns their index."""
    entries = {}
    sprites = []
    for picture in pictures:
        entry = entries[picture.path] = {"size": picture.drawing.size, "place": picture.place}
        bordered = picture.bitmap.bordered(wrap=picture.drawing.tile)
        sprites.append((picture.path, entry, bordered))
        if picture.drawing.slice:
            entry["slice"] = picture.drawing.slice
        if picture.drawing.grey:
            sprites.append((f"{picture.path}, greyed", entry.setdefault("grey", {}), bordered.greyed()))

    pages = {}
    spots = pack([(bitmap.width, bitmap.height) for _, _, bitmap in sprites], [path for path, _, _ in sprites])
    for (_, entry, bitmap), (number, x, y) in zip(sprites, spots):
        entry.update(page=f"{name}.{number}.png", source=[x + 1, y + 1, bitmap.width - 2, bitmap.height - 2])
        pages.setdefault(entry["page"], []).append((x, y, bitmap))
    for page, placed in pages.items():
        write_whole(output / page, png.encode(compose(placed)))
    return {"pages": sorted(pages), "pictures": entries}


def index_of_atlas(name, drawings, output, workers):
    """Bakes an atlas only if its drawings changed. Returns the file that holds its index."""
    record = output / f"{name}.{digest(BAKER, *(drawing.key for drawing in drawings))[:16]}.json"
    if not record.exists() or not all((output / page).exists() for page in json.loads(record.read_text())["pages"]):
        for outdated in output.glob(f"{name}.*.json"):
            outdated.unlink()
        pictures = [picture for baked in workers.map(Drawing.pictures, drawings) for picture in baked]
        write_whole(record, json.dumps(bake_atlas(name, pictures, output)).encode())
    return record


def merge(indexes):
    """One index for all atlases, in which pages go by number."""
    pages = [page for index in indexes for page in index["pages"]]
    pictures = {path: entry for index in indexes for path, entry in index["pictures"].items()}
    for entry in pictures.values():
        for sprite in filter(None, (entry, entry.get("grey"))):
            sprite["page"] = pages.index(sprite["page"])
    return {"pages": pages, "pictures": pictures}


def bake(output):
    atlases = {}
    for drawing in find_drawings():
        atlases.setdefault(drawing.atlas, []).append(drawing)
    with ProcessPoolExecutor(min(os.cpu_count() or 1, 8)) as workers:
        records = [index_of_atlas(name, drawings, output, workers) for name, drawings in atlases.items()]

    index = merge([json.loads(record.read_text()) for record in records])
    write_whole(output / "pictures.json", json.dumps(index, sort_keys=True).encode())

    current = {*records, *(output / page for page in index["pages"])}
    for file in {*output.glob("*.*.png"), *output.glob("*.*.json")} - current:
        file.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    try:
        bake(Path(sys.argv[1]))
    except ArtError as error:
        sys.exit(str(error))
