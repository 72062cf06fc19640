"""Kills the play tool at each file operation of an offering and of a cloud restore in turn, for scripts/kills."""
import contextlib
import json
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from playing import PLAY, SAVE_FILE, Game, write_save

ROOT = Path(__file__).resolve().parent.parent
SERVER = ROOT / "build/release/bin/brindlemark-server"
# What the game does to the disk. A kill lands as the call begins, so the call itself never happens.
OPERATIONS = ("openat", "write", "fsync", "rename", "unlink")
FILES = (SAVE_FILE, "temporary.json", "preferences.json")
SUFFIXES = ("", ".tmp", ".bak", *(f".{kind}{number}{tmp}" for kind in ("damaged", "replaced")
                                  for number in ("", ".2", ".3") for tmp in ("", ".tmp")))

LINK = ["tap settingButton", "wait 0.3", "tap connectButton", "wait 2"]
OFFERING = ["tap rebuildTab", "wait 2.2", "tap offeringButton", "wait 0.5", "tap confirmOfferingButton", "wait 0.5",
            "tap OfferingPopupAdsMenu/skipButton", "until RebuildRewardMenu", "wait 0.5",
            "tap RebuildRewardMenu/confirmButton", "wait 2"]
RESTORE = ["until NotificationMenu", "tap NotificationMenu/okayButton", "wait 1", "enter", "wait 2"]


def play(directory, commands, switches=(), traced=None, kill_at=None):
    """Runs the commands, under strace when asked to. Answers the tool's exit code and what strace saw."""
    command = [PLAY, "--data-dir", directory, "--seed", "1", *switches]
    with tempfile.NamedTemporaryFile("r") as trace:
        if traced:
            paths = [f"-P{Path(directory, name + suffix)}" for name in FILES for suffix in SUFFIXES]
            injection = [f"-einject={kill_at[0]}:signal=KILL:when={kill_at[1]}"] if kill_at else []
            command = ["strace", "-qq", "-o", trace.name, *paths, f"-etrace={','.join(OPERATIONS)}", *injection,
                       *command]
        run = subprocess.run(command, input="\n".join(commands) + "\n", text=True, stdout=subprocess.DEVNULL,
                             stderr=subprocess.PIPE, timeout=300)
        return run.returncode, trace.read()


def counts(directory, commands, switches):
    """How often the commands call each operation on the save's files, in a run from a copy of the directory."""
    with copy(directory) as trial:
        code, trace = play(trial, commands, switches, traced=True)
    if code != 0:
        sys.exit(f"The kill run's commands failed: {commands}")
    calls = [line.split("(", 1)[0].split()[-1] for line in trace.splitlines() if "(" in line]
    return {operation: calls.count(operation) for operation in OPERATIONS}


@contextlib.contextmanager
def copy(directory):
    with tempfile.TemporaryDirectory() as fresh:
        shutil.copytree(directory, fresh, dirs_exist_ok=True)
        yield fresh


def levels_of(directory):
    """The district levels that a start on a copy finds, or nothing when it finds any damage."""
    with Game(copy_of=directory) as game:
        levels = game.district_levels()
        return None if any(Path(game.directory.name).glob("*.damaged*")) else levels


def levels_kept(file):
    """Those of the save kept in that file."""
    with tempfile.TemporaryDirectory() as start:
        shutil.copy(file, Path(start, SAVE_FILE))
        return levels_of(start)


def kill_at_every_operation(name, directory, commands, switches, check):
    """Kills a run of the commands at each call that it makes, from its start to its quit, and checks what each kill
    left."""
    kills = 0
    for operation, calls in counts(directory, commands, switches).items():
        for number in range(1, calls + 1):
            with copy(directory) as killed:
                code, _ = play(killed, commands, switches, traced=True, kill_at=(operation, number))
                if code not in (-9, 137):
                    sys.exit(f"The run of {name} was not killed at {operation} number {number}: the runs differ")
                problem = check(killed)
                if problem:
                    sys.exit(f"A kill during {name} at {operation} number {number} left {problem}")
                kills += 1
    print(f"The save loaded whole after each of {kills} kills, one at each file operation of a start, {name} and a quit.")


def offering():
    with tempfile.TemporaryDirectory() as directory:
        write_save(directory, "late")
        before = levels_of(directory)
        with copy(directory) as done:
            play(done, ["enter", "wait 1", *OFFERING])
            after = levels_of(done)

        def check(killed):
            levels = levels_of(killed)
            return None if levels in (before, after) else f"the levels {levels}"

        kill_at_every_operation("an offering", directory, ["enter", "wait 1", *OFFERING], (), check)


@contextlib.contextmanager
def server():
    with tempfile.TemporaryDirectory() as files, subprocess.Popen(
            [SERVER, "--port", "0", "--bind", "127.0.0.1", "--db", Path(files, "kills.db")], stdout=subprocess.PIPE,
            text=True) as process:
        try:
            yield ["--server", process.stdout.readline().split()[-1]]
        finally:
            process.kill()


def cloud_restore():
    with tempfile.TemporaryDirectory() as first, tempfile.TemporaryDirectory() as second, server() as switches:
        write_save(first, "late")
        play(first, ["enter", "wait 1", *LINK], switches)
        cloud = levels_of(first)
        write_save(second, "middle")
        shutil.copy(Path(first, "account.json"), second)
        own = levels_of(second)

        def check(killed):
            levels = levels_of(killed)
            if levels == own:
                return None
            if levels != cloud:
                return f"the levels {levels}"
            kept = Path(killed, SAVE_FILE + ".replaced")
            return None if kept.exists() and levels_kept(kept) == own else "the replaced kingdom lost"

        kill_at_every_operation("a cloud restore", second, ["enter", "wait 1", *LINK, *RESTORE], switches, check)


def run():
    for needed in (PLAY, SERVER):
        if not needed.exists():
            sys.exit(f"{needed} is missing: run scripts/build release")
    if not shutil.which("strace"):
        sys.exit("strace is missing: run scripts/setup")
    offering()
    cloud_restore()
