"""Runs the layer check on small source trees."""

import shutil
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


    def test_a_game_folder_may_include_those_before_it_and_the_registry(self):
        self.assertEqual(self.faults({
            "game/core/wallet/Inventory.cpp": '#include "game/root/Blackboard.h"\n#include "game/variables/Flag.h"\n',
            "game/root/Blackboard.h": '#include "game/core/singletons/ComponentSingleton.h"\n',
            "game/root/Blackboard.cpp": '#include "game/lessons/TutorialManager.h"\n',
            "game/tutorials/Lesson.cpp": '#include "game/hud/MainMenuHUD.h"\n#include "game/features/shop/Shop.h"\n',
            "game/Loose.h": '#include "game/root/AppInstaller.h"\n',
        }), [])

    def test_an_include_against_the_game_order_is_named(self):
        cases = [
            ({"game/core/wallet/Inventory.cpp": '#include "game/features/noads/NoAdsManager.h"\n'},
             "src/game/core/wallet/Inventory.cpp:1: game/core/ includes game/features/noads/NoAdsManager.h from "
             "game/features/, which comes after it"),
            ({"game/ui/hud/Menu.cpp": '\n#include "game/root/AppInstaller.h"\n'},
             "src/game/ui/hud/Menu.cpp:2: game/ui/ includes game/root/AppInstaller.h from game/root/, "
             "which comes after it"),
            ({"game/root/Configurations.h": '#include "game/tutorials/TutorialConfigList.h"\n'},
             "src/game/root/Configurations.h:1: game/core/ includes game/tutorials/TutorialConfigList.h from "
             "game/tutorials/, which comes after it"),
            ({"game/stray/A.cpp": ""},
             "src/game/stray/A.cpp: lies in no folder of the game; they are variables, core, ui, services, story, "
             "lessons, economy, progression, features, hud, tutorials, devtools, root"),
        ]
        for files, fault in cases:
            with self.subTest(fault=fault):
                self.assertEqual(self.faults(files), [fault])

    def test_the_sources_hold_to_the_order_and_a_planted_include_breaks_it(self):
        source = Path(__file__).resolve().parents[2] / "src"
        self.assertEqual(find_faults(source), [])
        with tempfile.TemporaryDirectory() as folder:
            copy = Path(folder) / "src"
            shutil.copytree(source, copy)
            wallet = copy / "game/core/wallet/Inventory.cpp"
            wallet.write_text('#include "game/hud/MainMenuHUD.h"\n' + wallet.read_text())
            self.assertEqual(find_faults(copy), [
                "src/game/core/wallet/Inventory.cpp:1: game/core/ includes game/hud/MainMenuHUD.h from game/hud/, "
                "which comes after it"])


if __name__ == "__main__":
    unittest.main()
