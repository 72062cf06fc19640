"""Drives the play tool for the scripts beside this file."""
import json
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
PLAY = ROOT / "build/release/bin/brindlemark-play"
SAVES = ROOT / "tests/saves"


def require_build():
    if not PLAY.exists():
        sys.exit(f"{PLAY} is missing: run scripts/build release")


class Game:
    """A run of the play tool on a copy of a prepared save, or with none on a new game, in the main scene."""

    def __init__(self, kingdom=None, seed=1):
        self.directory = tempfile.TemporaryDirectory()
        if kingdom:
            entries = json.loads((SAVES / f"{kingdom}.json").read_text())
            save = {key: json.dumps(value) for key, value in entries.items()}
            Path(self.directory.name, "Brindlemark_1.json").write_text(json.dumps(save))
        self.log = tempfile.TemporaryFile("w+")
        self.process = subprocess.Popen([PLAY, "--data-dir", self.directory.name, "--seed", str(seed)], text=True,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log)

    def __enter__(self):
        self.do("enter")
        self.do("wait 1")
        return self

    def __exit__(self, *_):
        self.process.stdin.close()
        failed = self.process.wait() != 0
        self.directory.cleanup()
        if failed:
            self.log.seek(0)
            print(self.log.read(), file=sys.stderr)
            raise RuntimeError("the game failed")

    def do(self, command):
        print(command, file=self.process.stdin, flush=True)
        answer = json.loads(self.process.stdout.readline() or '{"ok": false, "error": "the game has ended"}')
        if not answer["ok"]:
            print(f"{command}: {answer['error']}", file=sys.stderr)
        return answer
