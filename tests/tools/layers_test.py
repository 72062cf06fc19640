"""Runs the layer check on small source trees."""

import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools"))

from layers import find_faults


class LayersTest(unittest.TestCase):
    def faults(self, files):
        with tempfile.TemporaryDirectory() as folder:
            root = Path(folder)
            for name, text in files.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            return find_faults(root)

    def test_a_layer_may_include_itself_and_those_before_it(self):
        self.assertEqual(self.faults({
            "engine/base/Log.h": "#include <string>\n",
            "engine/draw/Sdl.h": "#include <SDL2/SDL.h>\n",
            "engine/draw/Renderer.cpp": '#include "engine/draw/Sdl.h"\n',
            "game/core/Rule.cpp": '#include "engine/base/Log.h"\n#include "platform/time/Clock.h"\n',
            "apps/main/Main.cpp": '#include "scenes/Game.h"\n',
        }), [])

    def test_each_wrong_include_is_named_with_its_line(self):
        cases = [
            ({"engine/a/A.cpp": '\n#include "game/core/Rule.h"\n'},
             "src/engine/a/A.cpp:2: the engine layer includes game/core/Rule.h from the game layer"),
            ({"server/A.h": '  #  include "platform/time/Clock.h"\n'},
             "src/server/A.h:1: the server layer includes platform/time/Clock.h from the platform layer"),
            ({"game/A.cpp": "#include <SDL2/SDL_rect.h>\n"},
             "src/game/A.cpp:1: includes <SDL2/SDL_rect.h>, but only the engine may use SDL"),
            ({"engine/draw/Sdl.h": "#include <SDL2/SDL.h>\n", "engine/draw/Device.h": '#include "engine/draw/Sdl.h"\n',
              "scenes/A.cpp": '#include "engine/draw/Device.h"\n'},
             "src/scenes/A.cpp:1: includes engine/draw/Device.h, which brings SDL outside the engine"),
            ({"stray/A.cpp": ""},
             "src/stray/A.cpp: lies in no layer; the layers are engine, server, platform, game, scenes, apps"),
        ]
        for files, fault in cases:
            with self.subTest(fault=fault):
                self.assertEqual(self.faults(files), [fault])


if __name__ == "__main__":
    unittest.main()
