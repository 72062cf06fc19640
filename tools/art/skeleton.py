"""Poses a skeleton as the game does, for previews."""

import json
import math

from drawing import ART, Drawing, blaming

EASINGS = {
    "smooth": lambda t: (1 - math.cos(math.pi * t)) / 2,
    "linear": lambda t: t,
    "step": lambda t: 0,
    "in": lambda t: t * t,
    "out": lambda t: t * (2 - t),
    "back": lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
}


def read_key(key):
    """A key's time, its values as numbers, and its easing."""
    time, *values = key
    easing = EASINGS[values.pop()] if values[-1] in EASINGS else EASINGS["smooth"]
    if isinstance(values[0], str):
        values = [byte / 255 for byte in bytes.fromhex(values[0].removeprefix("#"))[:3]]
    return time, values, easing


def sample(track, time, drawn):
    if not track:
        return drawn
    keys = [read_key(key) for key in track]
    for (start, first, easing), (end, second, _) in zip(keys, keys[1:]):
        if start <= time < end:
            share = easing((time - start) / (end - start))
            return [a + (b - a) * share for a, b in zip(first, second)]
    return keys[0][1] if time < keys[0][0] else keys[-1][1]


class Skeleton:
    """The bones and animations of one JSON file."""

    def __init__(self, file):
        with blaming(file):
            data = json.loads(file.read_text(encoding="utf-8"))
            self.drawing = Drawing(ART / f"{data['drawing']}.svg")
            self.bones = {bone["name"]: bone for bone in data["bones"]}
            self.animations = data["animations"]
            self._check_names()

    def _check_names(self):
        for name, bone in self.bones.items():
            if bone.get("picture", name) not in ("", *self.drawing.parts):
                raise ValueError(f"the drawing has no part for the bone {name}")
        named = [bone["parent"] for bone in self.bones.values() if "parent" in bone]
        named += [name for animation in self.animations.values() for name in animation.get("bones", {})]
        for name in named:
            if name not in self.bones:
                raise ValueError(f"there is no bone {name}")

    def pose(self, animation, time):
        """The part, SVG transform, alpha and tint of each bone that shows something, from back to front."""
        tracks = self.animations[animation].get("bones", {})
        for name, bone in self.bones.items():
            transform, alpha = self._place(name, tracks, time)
            if (part := bone.get("picture", name)) and alpha > 0:
                yield part, transform, alpha, sample(tracks.get(name, {}).get("color"), time, None)

    def _place(self, name, tracks, time):
        bone = self.bones[name]
        keys = tracks.get(name, {})
        x, y = bone.get("pivot", (0, 0))
        right, down = sample(keys.get("position"), time, (0, 0))
        (angle,) = sample(keys.get("rotation"), time, (0,))
        wide, high = sample(keys.get("scale"), time, (1, 1))
        (alpha,) = sample(keys.get("alpha"), time, (0 if bone.get("hidden") else 1,))
        outer, outer_alpha = self._place(bone["parent"], tracks, time) if "parent" in bone else ("", 1)
        own = f"translate({x + right} {y + down}) rotate({angle}) scale({wide} {high}) translate({-x} {-y})"
        return f"{outer} {own}", alpha * outer_alpha
