"""Draws pictures, folders of pictures and skeletons' animations on one contact sheet."""

import argparse
import base64
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path
from xml.sax.saxutils import escape

import png
from drawing import ART, ASSETS, SVG, ArtError, Drawing, find_drawings, rasterize
from skeleton import Skeleton

GAP = 10
LABEL_HEIGHT = 16
LETTER_WIDTH = 6.5


class Sheet:
    """Labelled cells that fill rows from the left."""

    def __init__(self, options):
        self.options = options
        self.definitions = []
        self.cells = []
        self.x = self.y = self.right = self.bottom = GAP

    def define(self, picture):
        """Returns the markup that shows the picture."""
        data = base64.b64encode(png.encode(picture.bitmap)).decode()
        x, y, width, height = picture.place
        name = f"picture{len(self.definitions)}"
        self.definitions.append(f'<image id="{name}" x="{x}" y="{y}" width="{width}" height="{height}" '
                                f'preserveAspectRatio="none" href="data:image/png;base64,{data}"/>')
        return f'<use href="#{name}"/>'

    def tinted(self, markup, tint):
        if not tint:
            return markup
        red, green, blue = tint
        name = f"tint{len(self.definitions)}"
        self.definitions.append(f'<filter id="{name}" color-interpolation-filters="sRGB"><feColorMatrix '
                                f'values="{red} 0 0 0 0 0 {green} 0 0 0 0 0 {blue} 0 0 0 0 0 1 0"/></filter>')
        return f'<g filter="url(#{name})">{markup}</g>'

    def add(self, label, size, markup):
        width, height = (length * self.options.zoom / 2 for length in size)
        room = round(max(width, len(label) * LETTER_WIDTH)) + GAP
        if self.x + room > self.options.width:
            self.new_row()
        self.cells.append(f'<g transform="translate({self.x} {self.y + LABEL_HEIGHT})">'
                          f'<text y="-4" font-family="sans-serif" font-size="11">{escape(label)}</text>'
                          f'<rect width="{width}" height="{height}" fill="{self.options.background}"/>'
                          f'<g transform="scale({self.options.zoom / 2})">{markup}</g></g>')
        self.x += room
        self.right = max(self.right, self.x)
        self.bottom = max(self.bottom, self.y + LABEL_HEIGHT + round(height) + GAP)

    def new_row(self):
        self.x, self.y = GAP, self.bottom

    def svg(self):
        return (f'<svg xmlns="{SVG}" width="{self.right}" height="{self.bottom}">'
                f'<defs>{"".join(self.definitions)}</defs><rect width="100%" height="100%" fill="#eee"/>'
                f'{"".join(self.cells)}</svg>')


def add_drawings(sheet, drawings):
    with ThreadPoolExecutor() as workers:
        for picture in workers.map(Drawing.picture, drawings):
            sheet.add(picture.drawing.file.stem, picture.drawing.size, sheet.define(picture))


def add_skeleton(sheet, file):
    skeleton = Skeleton(file)
    drawing = skeleton.drawing
    with ThreadPoolExecutor() as workers:
        parts = dict(zip(drawing.parts, map(sheet.define, workers.map(drawing.picture, drawing.parts))))
    frames = sheet.options.frames
    for name, animation in skeleton.animations.items():
        if frames > 1:
            sheet.new_row()
        for frame in range(frames):
            time = animation["duration"] * frame / frames
            markup = "".join(f'<g transform="{transform}" opacity="{alpha}">{sheet.tinted(parts[part], tint)}</g>'
                             for part, transform, alpha, tint in skeleton.pose(name, time))
            sheet.add(f"{name} {time:.2f}", drawing.size, markup)


def add_path(sheet, path):
    """Takes a file or folder, or else a resource path, which means the skeleton if a drawing has the same."""
    given = Path(path).resolve()
    candidates = [given] if given.is_relative_to(ASSETS) else []
    candidates += [ASSETS / "animation" / f"{path}.json", ART / f"{path}.svg", ART / path, ASSETS / "animation" / path]
    found = next((candidate for candidate in candidates if candidate.exists()), None)
    if not found:
        raise ArtError(f"{path}: error: no such picture, skeleton or folder")
    if found.is_relative_to(ART):
        add_drawings(sheet, find_drawings(found) if found.is_dir() else [Drawing(found)])
    else:
        for file in sorted(found.rglob("*.json")) if found.is_dir() else [found]:
            add_skeleton(sheet, file)


def main():
    parser = argparse.ArgumentParser(prog="art-preview", description=__doc__)
    parser.add_argument("output", type=Path, help="the PNG to write")
    parser.add_argument("paths", nargs="+", help="resource paths, or files and folders under assets/")
    parser.add_argument("--zoom", type=float, default=1, help="1 is half a pixel a unit, as the player sees it")
    parser.add_argument("--frames", type=int, default=5, help="frames of each animation")
    parser.add_argument("--width", type=int, default=1500, help="where rows wrap, in pixels")
    parser.add_argument("--background", default="#a9d866", help="the colour behind each picture")
    options = parser.parse_intermixed_args()

    sheet = Sheet(options)
    for path in options.paths:
        add_path(sheet, path)
    options.output.write_bytes(rasterize(sheet.svg()))


if __name__ == "__main__":
    try:
        main()
    except (ArtError, OSError, ValueError) as error:
        sys.exit(str(error))
