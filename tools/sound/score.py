"""Reads the text scores that assets/audio/README.md describes."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

# General MIDI programs. The drum kit has none: it plays on a channel of its own.
INSTRUMENTS = {
    "celesta": 8, "glockenspiel": 9, "music-box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
    "guitar": 24, "bass": 32, "tremolo": 44, "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48,
    "slow-strings": 49, "choir": 52, "trumpet": 56, "horn": 60, "oboe": 68, "bassoon": 70, "clarinet": 71,
    "flute": 73, "ocarina": 79, "kalimba": 108, "woodblock": 115, "taiko": 116, "drums": None,
}
DRUMS = {"stick": 37, "snare": 38, "cymbal": 49, "tambourine": 54, "triangle": 81}
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


class SoundError(Exception):
    """A fault in a score or in a program that renders it, in words for whoever runs the build."""


@dataclass
class Note:
    start: Fraction
    length: Fraction
    key: int
    strength: int


@dataclass
class Voice:
    program: int | None
    level: int = 100
    pan: int = 0
    notes: list = field(default_factory=list)
    end: Fraction = Fraction(0)


@dataclass
class Score:
    name: str
    tempo: int = 120
    bar: int = 4
    reverb: int = 30
    loudness: int = -17
    loop: bool = False
    voices: dict = field(default_factory=dict)
    synths: list = field(default_factory=list)

    @property
    def beats(self):
        return max((voice.end for voice in self.voices.values()), default=0)

    @property
    def seconds(self):
        return self.beats * 60 / self.tempo


def key_of(pitch):
    if pitch in DRUMS:
        return DRUMS[pitch]
    if not (match := re.fullmatch(r"([A-G])([#b]?)([0-8])", pitch)):
        raise ValueError(f"'{pitch}' is not a note")
    letter, accidental, octave = match.groups()
    return 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental]


def add_notes(voice, words, bar):
    length, strength = Fraction(1), 80
    for word in words:
        if word == "|":
            if voice.end % bar:
                raise ValueError(f"a bar line falls inside bar {voice.end // bar + 1}")
        elif word.startswith("@"):
            strength = int(word[1:])
            if not 0 < strength < 128:
                raise ValueError(f"the strength {strength} is not between 1 and 127")
        else:
            pitches, _, beats = word.partition(":")
            length = Fraction(beats or length)
            if pitches != "-":
                voice.notes += [Note(voice.end, length, key_of(pitch), strength) for pitch in pitches.split("+")]
            voice.end += length


def expand(words, phrases):
    return [part for word in words for part in (phrases[word] if word.startswith("$") else [word])]


def read_line(words, score, phrases):
    match words:
        case ["tempo" | "bar" | "reverb" | "loudness" as setting, number]:
            setattr(score, setting, int(number))
        case ["loop"]:
            score.loop = True
        case ["voice", instrument, *numbers] if len(numbers) <= 2:
            score.voices[instrument] = Voice(INSTRUMENTS[instrument], *map(int, numbers))
        case ["synth", *arguments]:
            score.synths.append(arguments)
        case [phrase, "=", *notes] if phrase.startswith("$"):
            phrases[phrase] = expand(notes, phrases)
        case [label, *notes] if label.endswith(":"):
            voice = score.voices.setdefault(label[:-1], Voice(INSTRUMENTS[label[:-1]]))
            add_notes(voice, expand(notes, phrases), score.bar)
        case _:
            raise ValueError("the line is not understood")


def read_scores(file):
    scores, phrases = [], {}
    for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
        words = line.split()
        try:
            if not words or words[0].startswith("#"):
                continue
            if words[0] == "sound" and len(words) == 2:
                scores.append(Score(words[1]))
            elif scores:
                read_line(words, scores[-1], phrases)
            else:
                raise ValueError("a score starts with 'sound NAME'")
        except KeyError as name:
            raise SoundError(f"{file}:{number}: no instrument or phrase is called {name}") from None
        except (ValueError, ZeroDivisionError) as error:
            raise SoundError(f"{file}:{number}: {error}") from None
    return scores
