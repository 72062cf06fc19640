"""Writes the voices of a score as a standard MIDI file."""

import struct

TICKS_PER_BEAT = 480
RING_OUT_SECONDS = 4
DRUM_CHANNEL = 9
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM = 0x80, 0x90, 0xB0, 0xC0
VOLUME, PAN, REVERB = 7, 10, 91


def ticks(beats):
    return round(beats * TICKS_PER_BEAT)


def variable_length(number):
    groups = [number & 0x7F]
    while number := number >> 7:
        groups.append(number & 0x7F | 0x80)
    return bytes(reversed(groups))


def events_of(voice, channel, reverb):
    yield 0, bytes([PROGRAM | channel, voice.program or 0])
    for control, value in (VOLUME, voice.level), (PAN, 64 + voice.pan), (REVERB, reverb):
        yield 0, bytes([CONTROL | channel, control, value])
    for note in voice.notes:
        yield ticks(note.start), bytes([NOTE_ON | channel, note.key, note.strength])
        yield ticks(note.start + note.length), bytes([NOTE_OFF | channel, note.key, 0])


def encode(score):
    events = [(0, b"\xff\x51\x03" + round(60e6 / score.tempo).to_bytes(3, "big"))]
    channels = (channel for channel in range(16) if channel != DRUM_CHANNEL)
    for voice in score.voices.values():
        events += events_of(voice, DRUM_CHANNEL if voice.program is None else next(channels), score.reverb)
    # Rendering stops with the track, so the track outlasts its last echo.
    events.append((ticks(score.beats + RING_OUT_SECONDS * score.tempo / 60), b"\xff\x2f\x00"))

    track, now = bytearray(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        track += variable_length(time - now) + message
        now = time
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(track)) + track
