"""Bakes every score into NAME.ogg. From tools/: python3 -m sound.bake SOUNDFONT SCORE_FOLDER OUTPUT_FOLDER"""

import os
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from art.cache import cached, digest, write_whole

from .render import render
from .score import SoundError, read_scores

BAKER = digest(*(file.read_text(encoding="utf-8") for file in sorted(Path(__file__).parent.glob("*.py"))))


def find_scores(folder):
    scores = {}
    for file in sorted(folder.glob("*.score")):
        for score in read_scores(file):
            if scores.setdefault(score.name, score) is not score:
                raise SoundError(f"{file}: there is another sound called {score.name}")
    return scores.values()


def bake_score(score, soundfont, output):
    file = output / f"{score.name}.ogg"
    key = digest(BAKER, soundfont.name, str(soundfont.stat().st_size), repr(score))
    try:
        write_whole(file, cached(key, lambda: render(score, soundfont)))
    except SoundError as error:
        raise SoundError(f"{score.name}: {error}") from None
    return file


def bake(soundfont, sources, output):
    longest_first = sorted(find_scores(sources), key=lambda score: -score.seconds)
    with ThreadPoolExecutor(min(os.cpu_count() or 1, 8)) as workers:
        baked = set(workers.map(lambda score: bake_score(score, soundfont, output), longest_first))
    for outdated in set(output.glob("*.ogg")) - baked:
        outdated.unlink()


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    try:
        bake(*map(Path, sys.argv[1:]))
    except (SoundError, OSError) as error:
        sys.exit(str(error))
