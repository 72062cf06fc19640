"""Checks that each layer of src/ includes only itself and the layers before it, that each folder of the game layer
does the same within it, and that SDL stays inside the engine: layers.py SOURCE_FOLDER"""

import re
import sys
from pathlib import Path

# In order: each layer may include those before it. The programs may include them all.
LAYERS = ["engine", "server", "platform", "game", "scenes", "apps"]
# The folders of the game layer, in the same sense. The registry's headers count as core's: every folder reaches the
# managers through them, so they may include no more than core may.
GAME_FOLDERS = ["variables", "core", "ui", "services", "story", "lessons", "economy", "progression", "features",
                "hud", "tutorials", "devtools", "root"]
REGISTRY = {"game/root/AppState.h", "game/root/Blackboard.h", "game/root/Configurations.h"}
INCLUDE = re.compile(r'^[ \t]*#[ \t]*include[ \t]*([<"])([^>"]+)[>"]', re.MULTILINE)


def includes(file):
    """The quoted and the bracketed names that a file includes, each with its line number."""
    text = file.read_text(encoding="utf-8")
    for match in INCLUDE.finditer(text):
        yield text.count("\n", 0, match.start()) + 1, match.group(1) == "<", match.group(2)


def game_folder(name):
    """The folder of the game layer that a path of src/ counts in, or None outside the game layer."""
    parts = name.split("/")
    if parts[0] != "game" or len(parts) < 3:
        return None
    return "core" if name in REGISTRY else parts[1]


def find_faults(source):
    files = sorted(file for file in source.rglob("*") if file.suffix in (".h", ".cpp"))
    found = {file.relative_to(source).as_posix(): list(includes(file)) for file in files}

    # Headers that bring SDL in, directly or through another header.
    with_sdl = {name for name, lines in found.items()
                if any(system and path.startswith("SDL") for _, system, path in lines)}
    while True:
        more = {name for name, lines in found.items()
                if name not in with_sdl and any(not system and path in with_sdl for _, system, path in lines)}
        if not more:
            break
        with_sdl |= more

    faults = []
    for name, lines in found.items():
        layer = name.split("/")[0]
        if layer not in LAYERS:
            faults.append(f"src/{name}: lies in no layer; the layers are {', '.join(LAYERS)}")
            continue
        allowed = LAYERS[:LAYERS.index(layer) + 1]
        folder = game_folder(name)
        if folder and folder not in GAME_FOLDERS:
            faults.append(f"src/{name}: lies in no folder of the game; they are {', '.join(GAME_FOLDERS)}")
            continue
        for number, system, path in lines:
            if system:
                if path.startswith("SDL") and layer != "engine":
                    faults.append(f"src/{name}:{number}: includes <{path}>, but only the engine may use SDL")
                continue
            target = path.split("/")[0]
            if target in LAYERS and target not in allowed:
                faults.append(f"src/{name}:{number}: the {layer} layer includes {path} from the {target} layer")
            elif layer != "engine" and path in with_sdl:
                faults.append(f"src/{name}:{number}: includes {path}, which brings SDL outside the engine")
            elif folder and target == "game" and game_folder(path) in GAME_FOLDERS:
                other = game_folder(path)
                if GAME_FOLDERS.index(other) > GAME_FOLDERS.index(folder):
                    faults.append(f"src/{name}:{number}: game/{folder}/ includes {path} from game/{other}/, "
                                  "which comes after it")
    return faults


def main():
    faults = find_faults(Path(sys.argv[1]))
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
