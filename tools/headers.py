"""Checks that every header compiles on its own, so that none leans on what its neighbours happen to include first:
headers.py BUILD_FOLDER SOURCE_FOLDER. It compiles with the flags of the build's widest command, the engine's."""

import json
import os
import shlex
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path


def flags(build):
    """The compiler and its flags from the compile command with the most of them, less its input and output."""
    commands = [shlex.split(entry["command"]) for entry in json.loads((build / "compile_commands.json").read_text())]
    words = max(commands, key=len)
    kept = []
    skip = False
    for word in words:
        if skip:
            skip = False
        elif word in ("-o", "-c"):
            skip = True
        else:
            kept.append(word)
    return kept + ["-fsyntax-only", "-x", "c++", "-"]


def check(command, source, header):
    name = header.relative_to(source).as_posix()
    done = subprocess.run(command, input=f'#include "{name}"\n', capture_output=True, text=True)
    return None if done.returncode == 0 else f"src/{name} does not compile on its own:\n{done.stderr}"


def main():
    build, source = Path(sys.argv[1]), Path(sys.argv[2]).resolve()
    command = flags(build)
    headers = sorted(source.rglob("*.h"))
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        faults = [fault for fault in pool.map(lambda header: check(command, source, header), headers) if fault]
    for fault in faults:
        print(fault, file=sys.stderr)
    print(f"{len(headers) - len(faults)} of {len(headers)} headers compile on their own")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
