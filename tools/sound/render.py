"""Turns a score into Ogg Vorbis with fluidsynth, sox and oggenc."""

import re
import subprocess
import tempfile
from pathlib import Path

from . import midi
from .score import SoundError

RATE = 44100
# Leaves room for the encoder's overshoot and for sounds that play together.
HIGHEST_PEAK_DB = -4
FORMAT = ["-r", RATE, "-c", 2, "-e", "floating-point", "-b", 32]


def run(*command):
    try:
        result = subprocess.run([str(word) for word in command], capture_output=True, text=True)
    except OSError as error:
        raise SoundError(f"cannot run {command[0]}: {error.strerror}") from None
    if result.returncode:
        raise SoundError(f"{command[0]} failed: {result.stderr.strip()}")
    return result.stderr


def sox(*arguments):
    """Runs sox so that its noise is the same every time."""
    return run("sox", "-R", *arguments)


def play_voices(score, soundfont, folder):
    notes, output = folder / "voices.mid", folder / "voices.wav"
    notes.write_bytes(midi.encode(score))
    settings = ["dynamic-sample-loading=1", "chorus.active=0", "reverb.room-size=0.6", "reverb.damp=0.4"]
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", "-F", output,
        *(word for setting in settings for word in ("-o", f"synth.{setting}")), soundfont, notes)
    return output


def synthesise(arguments, output):
    sox("-r", RATE, "-n", *FORMAT, output, "synth", *arguments, "highpass", 30)
    return output


def mix(layers, output):
    inputs = [word for layer in layers for word in ("-v", 1, layer)]
    sox(*(["-m"] if len(layers) > 1 else []), *inputs, *FORMAT, output)
    return output


def close_loop(source, seconds, folder):
    """Lays what rings on after the last bar over the first, so that the end leads into the start."""
    seam = f"{round(seconds * RATE)}s"
    body, tail = folder / "body.wav", folder / "tail.wav"
    sox(source, body, "trim", 0, seam)
    sox(source, tail, "trim", seam)
    return mix([body, tail], folder / "loop.wav")


def cut_silence(source, folder):
    output = folder / "cut.wav"
    sox(source, output, "norm", -1, "reverse", "silence", 1, "1s", "-44d", "fade", 0.02, "reverse")
    return output


def gain_for(source, loudness):
    """The gain in dB that brings the loudest twentieth of a second to `loudness`, as far as the peak allows."""
    # The meter overlooks the start of what it is given.
    report = sox(source, "-n", "pad", 0.5, 0.5, "stats")
    peak, loudest = (float(re.search(rf"^{row} dB +(\S+)", report, re.M)[1]) for row in ("Pk lev", "RMS Pk"))
    return min(loudness - loudest, HIGHEST_PEAK_DB - peak)


def render(score, soundfont):
    if not score.voices and not score.synths:
        raise SoundError("there is nothing to play")
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        layers = [synthesise(arguments, folder / f"synth{i}.wav") for i, arguments in enumerate(score.synths)]
        if score.voices:
            layers.append(play_voices(score, soundfont, folder))
        mixed = mix(layers, folder / "mixed.wav")
        whole = close_loop(mixed, score.seconds, folder) if score.loop else cut_silence(mixed, folder)

        master, encoded = folder / "master.wav", folder / "encoded.ogg"
        sox(whole, "-b", 16, master, "gain", gain_for(whole, score.loudness))
        run("oggenc", "--quiet", "--quality", 4, "--serial", 1, "--output", encoded, master)
        return encoded.read_bytes()
