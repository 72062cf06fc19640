"""Runs the real game on a virtual display, for the scripts beside this file."""
import contextlib
import os
import subprocess
from pathlib import Path

from playing import ROOT, Game, write_save

REAL_GAME = ROOT / "build/release/bin/brindlemark"


@contextlib.contextmanager
def virtual_display(size):
    """While it lasts, every program started opens its window there."""
    with subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", f"{size}x24", "-nolisten", "tcp", "-noreset"],
                          text=True, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL) as server:
        os.environ.update(DISPLAY=f":{server.stdout.readline().strip()}", SDL_AUDIODRIVER="dummy")
        try:
            yield
        finally:
            server.terminate()


def prepare(directory, kingdom, **further_entries):
    """Makes a data directory from which the game reaches the map by itself, as its consent has been given."""
    with Game() as game:
        game.do("restart")
        Path(directory, "preferences.json").write_bytes(Path(game.directory.name, "preferences.json").read_bytes())
    write_save(directory, kingdom, **further_entries)


@contextlib.contextmanager
def real_game(directory, log=subprocess.DEVNULL, **environment):
    """The process, which is killed at the end."""
    with subprocess.Popen([REAL_GAME, "--data-dir", directory], env=os.environ | environment, text=True,
                          stderr=log) as process:
        try:
            yield process
        finally:
            process.kill()
