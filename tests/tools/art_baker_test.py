"""Runs a copy of the art baker on a few small drawings."""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "tools" / "art"
sys.path.insert(0, str(TOOLS))

import png
from drawing import ArtError
from packing import pack

RED = (255, 0, 0, 255)
BLUE = (0, 0, 255, 255)


class ArtBakerTest(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.art = self.root / "assets" / "art"
        self.output = self.root / "baked"
        self.cache = self.root / "cache"
        shutil.copytree(TOOLS, self.root / "tools" / "art")
        self.art.mkdir(parents=True)
        (self.art / "style.css").write_text(".red { fill: red }")

    def draw(self, path, body, attributes=""):
        file = self.art / f"{path}.svg"
        file.parent.mkdir(exist_ok=True)
        file.write_text(f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 40 20" {attributes}>{body}</svg>')
        return file

    def run_baker(self):
        command = [sys.executable, self.root / "tools" / "art" / "bake.py", self.output]
        environment = {**os.environ, "XDG_CACHE_HOME": str(self.cache)}
        return subprocess.run(command, env=environment, capture_output=True, text=True, check=False)

    def bake(self):
        result = self.run_baker()
        self.assertEqual(result.returncode, 0, result.stderr)
        self.index = json.loads((self.output / "pictures.json").read_text())
        return self.index["pictures"]

    def pixel(self, sprite, x, y):
        page = png.decode((self.output / self.index["pages"][sprite["page"]]).read_bytes())
        return tuple(page.cropped(sprite["source"][0] + x, sprite["source"][1] + y, 1, 1).pixels)

    def test_parts_are_trimmed_and_keep_their_place(self):
        self.draw("Town/mill", '<g id="wall"><rect x="10" y="4" width="8" height="8" class="red"/></g>'
                               '<g id="sky"><rect width="40" height="20" fill="blue"/></g>',
                  'data-parts="true" data-grey="true" data-scale="0.5"')
        pictures = self.bake()
        wall = pictures["Town/mill/wall"]
        self.assertEqual((wall["size"], wall["place"], wall["source"][2:]), ([40, 20], [8, 2, 12, 12], [6, 6]))
        self.assertEqual(self.pixel(wall, 1, 1), RED)
        self.assertEqual(self.pixel(wall["grey"], 1, 1), (76, 76, 76, 255))
        self.assertEqual(self.pixel(pictures["Town/mill/sky"], -1, -1), BLUE)

    def test_a_nine_slice_is_not_trimmed(self):
        self.draw("Kit/panel", '<rect x="10" width="8" height="8"/>', 'data-slice="1 2 3 4"')
        panel = self.bake()["Kit/panel"]
        self.assertEqual((panel["place"], panel["slice"]), ([0, 0, 40, 20], [1, 2, 3, 4]))

    def test_baking_again_follows_a_changed_library_and_a_removed_drawing(self):
        self.draw("_shapes", '<rect id="box" width="40" height="20" class="red"/>')
        self.draw("Town/barn", '<use href="../_shapes.svg#box"/>')
        doomed = self.draw("Kit/dot", '<circle r="4"/>')
        self.assertEqual(self.pixel(self.bake()["Town/barn"], 0, 0), RED)

        self.draw("_shapes", '<rect id="box" width="40" height="20" fill="blue"/>')
        doomed.unlink()
        pictures = self.bake()
        self.assertEqual(list(pictures), ["Town/barn"])
        self.assertEqual(self.pixel(pictures["Town/barn"], 0, 0), BLUE)
        self.assertEqual([page.name for page in self.output.glob("*.png")], ["Town.0.png"])

    def test_an_unusable_cache_is_harmless(self):
        self.cache.write_text("a file where the folder should be")
        self.draw("Kit/dot", '<circle r="4"/>')
        self.assertIn("Kit/dot", self.bake())

    def test_a_broken_drawing_is_named(self):
        for body in ("<g>", '<use href="#missing"/>'):
            with self.subTest(body):
                self.draw("Town/broken", body)
                result = self.run_baker()
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("broken.svg: error:", result.stderr)

    def test_a_picture_larger_than_a_page_is_named(self):
        self.assertEqual(pack([(2048, 2048), (4, 4)], ["Town/full", "Kit/dot"]), [(0, 0, 0), (1, 0, 0)])
        with self.assertRaisesRegex(ArtError, "^Town/huge: error: .* 2049 × 10 pixels, larger than a page"):
            pack([(4, 4), (2049, 10)], ["Kit/dot", "Town/huge"])


if __name__ == "__main__":
    unittest.main()
