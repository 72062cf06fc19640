"""Finds the drawings and turns each into its pictures. assets/art/README.md describes what a drawing may hold."""

import contextlib
import re
import subprocess
from dataclasses import dataclass
from pathlib import Path
from xml.etree import ElementTree

import png
from bitmap import Bitmap
from cache import cached, digest

ASSETS = Path(__file__).resolve().parents[2] / "assets"
ART = ASSETS / "art"
STYLESHEET = ART / "style.css"
SVG = "http://www.w3.org/2000/svg"
LARGEST_PICTURE = 2046
LIBRARY_LINK = re.compile(r'href="([^"#]+\.svg)#')

ElementTree.register_namespace("", SVG)


class ArtError(Exception):
    """A fault in a file, told in words for the artist."""


@contextlib.contextmanager
def blaming(file):
    try:
        yield
    except (ElementTree.ParseError, OSError, ValueError) as error:
        raise ArtError(f"{file}: error: {error}") from error


def rasterize(svg):
    command = ["rsvg-convert", "--unlimited", "--stylesheet", STYLESHEET]
    result = subprocess.run(command, input=svg.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        raise ValueError(result.stderr.decode().strip())
    return result.stdout


def with_libraries(file):
    """The file's text, with every library it links to copied in under ids that cannot clash with its own."""
    text = file.read_text(encoding="utf-8")
    ElementTree.fromstring(text)  # Before anything is added, so that an error has the right file and line.
    for link in sorted(set(LIBRARY_LINK.findall(text))):
        library = file.parent / link
        prefix = library.stem + "."
        with blaming(library):
            shapes = re.sub(r'(\sid="|href="#|url\(#)', rf"\1{prefix}", with_libraries(library))
        before, _, after = text.replace(f'href="{link}#', f'href="#{prefix}').rpartition("</svg>")
        text = f"{before}<defs>{shapes}</defs></svg>{after}"
    return text


@dataclass
class Picture:
    """The pixels of a drawing or of one of its parts, and where they lie in the drawing."""

    path: str
    drawing: "Drawing"
    bitmap: Bitmap
    place: list


class Drawing:
    """One SVG file."""

    def __init__(self, file):
        self.file = file
        self.path = file.relative_to(ART).with_suffix("").as_posix()
        with blaming(file):
            self.text = with_libraries(file)
            self.key = digest(self.path, self.text, STYLESHEET.read_text(encoding="utf-8"))
            root = ElementTree.fromstring(self.text)
            self._read_options(root)
            self._check_links(root)

    def _read_options(self, root):
        box = [float(number) for number in root.get("viewBox", "").split()]
        if len(box) != 4 or box[:2] != [0, 0]:
            raise ValueError('the root needs viewBox="0 0 W H"')
        self.size = box[2:]
        self.pixel_size = [round(length * float(root.get("data-scale", 1))) for length in self.size]
        if not all(0 < length <= LARGEST_PICTURE for length in self.pixel_size):
            raise ValueError(f"a picture is 1 to {LARGEST_PICTURE} pixels wide and high")
        self.slice = [float(number) for number in root.get("data-slice", "").split()]
        if len(self.slice) not in (0, 4):
            raise ValueError('data-slice is "left top right bottom"')
        self.atlas = root.get("data-atlas", self.path.split("/")[0])
        if not re.fullmatch(r"[\w -]+", self.atlas):
            raise ValueError("an atlas needs a plain name")
        self.grey = root.get("data-grey") == "true"
        self.tile = root.get("data-tile") == "true"
        self.parts = []
        if root.get("data-parts") == "true":
            self.parts = [group.get("id") for group in root.findall(f"{{{SVG}}}g[@id]")]
            if not self.parts or len(set(self.parts)) < len(self.parts):
                raise ValueError("data-parts needs top-level groups, each with an id of its own")

    @staticmethod
    def _check_links(root):
        ids = {element.get("id") for element in root.iter()}
        for use in root.iter(f"{{{SVG}}}use"):
            link = use.get("href", "")
            if link.startswith("#") and link[1:] not in ids:
                raise ValueError(f"there is no shape {link}")

    def pictures(self):
        return [self.picture(part) for part in self.parts or [None]]

    def picture(self, part=None):
        """One part, or the whole drawing."""
        with blaming(self.file):
            bitmap = png.decode(cached(digest(self.key, part or ""), lambda: rasterize(self._svg_of(part))))
        box = (0, 0, *self.pixel_size) if self.slice or self.tile else bitmap.visible_box()
        units = [length / pixels for length, pixels in zip(self.size, self.pixel_size)]
        place = [round(pixels * unit, 3) for pixels, unit in zip(box, units * 2)]
        return Picture(f"{self.path}/{part}" if part else self.path, self, bitmap.cropped(*box), place)

    def _svg_of(self, part):
        root = ElementTree.fromstring(self.text)
        width, height = self.pixel_size
        root.attrib.update(width=str(width), height=str(height), preserveAspectRatio="none")
        if part:
            # The other parts stay as definitions, since this one may use their shapes.
            unseen = ElementTree.Element(f"{{{SVG}}}defs")
            unseen.extend([child for child in root if child.get("id") != part])
            root[:] = [unseen, *(child for child in root if child.get("id") == part)]
        return ElementTree.tostring(root, encoding="unicode")


def find_drawings(folder=ART):
    return [Drawing(file) for file in sorted(folder.rglob("*.svg")) if not file.name.startswith("_")]
