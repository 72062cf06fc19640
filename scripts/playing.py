"""Drives the play tool for the scripts beside this file."""
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAY = ROOT / "build/release/bin/brindlemark-play"
SAVES = ROOT / "tests/saves"
SAVE_FILE = "Brindlemark_1.json"
LOG_TAIL = 100  # lines, enough for a sanitizer's report


def require_build(program=PLAY):
    if not program.exists():
        sys.exit(f"{program} is missing: run scripts/build {program.parent.parent.name}")


def write_save(directory, kingdom, **further_entries):
    entries = json.loads((SAVES / f"{kingdom}.json").read_text()) | further_entries
    Path(directory, SAVE_FILE).write_text(json.dumps({key: json.dumps(value) for key, value in entries.items()}))


class Game:
    """A run of the play tool in the main scene: on a prepared save, on a copy of a data directory, or on a new game."""

    def __init__(self, kingdom=None, seed=1, copy_of=None, play=PLAY, switches=(), enters=True):
        self.directory = tempfile.TemporaryDirectory()
        if kingdom:
            write_save(self.directory.name, kingdom)
        if copy_of:
            shutil.copytree(copy_of, self.directory.name, dirs_exist_ok=True)
        self.log = tempfile.TemporaryFile("w+")
        self.enters = enters
        self.process = subprocess.Popen([play, "--data-dir", self.directory.name, "--seed", str(seed), *switches], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)

    def __enter__(self):
        if self.enters:
            self.enter()
        return self

    def __exit__(self, *_):
        self.process.communicate()
        self.directory.cleanup()
        if self.process.returncode != 0:
            self.log.seek(0)
            lines = self.log.readlines()
            errors = [line for line in lines[:-LOG_TAIL] if line.startswith("error:")]
            print("".join(errors + lines[-LOG_TAIL:]), file=sys.stderr)
            raise RuntimeError("the game failed")

    def enter(self):
        self.do("enter")
        self.do("wait 1")

    def start_over(self, kingdom=None):
        """Drops the game for a prepared save in the main scene, or with none for a first start at the splash screen."""
        for file in Path(self.directory.name).rglob("*"):
            if file.is_file():
                file.unlink()
        if kingdom:
            # Last active now, or the run so far would count as time away.
            time = json.loads((SAVES / f"{kingdom}.json").read_text())["TimeState"]
            time["lastActiveTime"]["value"] = self.do("wait 0")["now"]
            write_save(self.directory.name, kingdom, TimeState=time)
        self.do("crash")
        if kingdom:
            self.enter()

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has ended"}')
        if not answer["ok"]:
            print(f"{command}: {answer['error']}", file=sys.stderr)
        return answer

    def district_levels(self):
        self.do("away 0")  # the game saves when it loses focus
        records = (json.loads(text) for key, text in self.do("save")["entries"].items() if key.startswith("district_"))
        return [record["level"]["value"] for record in records if "level" in record]
