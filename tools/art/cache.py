"""Keeps results under the hash of what they were made from, for all presets and checkouts to share."""

import contextlib
import hashlib
import os
import uuid
from pathlib import Path

FOLDER = Path(os.environ.get("XDG_CACHE_HOME") or os.path.expanduser("~/.cache")) / "brindlemark"


def digest(*texts):
    return hashlib.sha256("\0".join(texts).encode()).hexdigest()


def write_whole(file, data):
    """Writes so that nobody ever reads half a file."""
    file.parent.mkdir(parents=True, exist_ok=True)
    unfinished = file.with_name(f"{uuid.uuid4().hex}.tmp")
    try:
        unfinished.write_bytes(data)
        unfinished.replace(file)
    finally:
        unfinished.unlink(missing_ok=True)


def cached(key, make):
    """The bytes kept under the key, or else those from make(). A cache that cannot be used only costs time."""
    file = FOLDER / key
    with contextlib.suppress(OSError):
        if data := file.read_bytes():
            return data
    data = make()
    with contextlib.suppress(OSError):
        write_whole(file, data)
    return data
