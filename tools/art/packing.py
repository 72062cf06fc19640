"""Arranges rectangles on pages."""

from drawing import ArtError

PAGE_SIZE = 2048


class Page:
    """A page's free room, as rectangles that do not overlap."""

    def __init__(self):
        self.free = [(0, 0, PAGE_SIZE, PAGE_SIZE)]

    def take(self, width, height):
        """The corner of the topmost room for a rectangle, or None."""
        fitting = [room for room in self.free if room[2] >= width and room[3] >= height]
        if not fitting:
            return None
        x, y, room_width, room_height = room = min(fitting, key=lambda room: (room[1], room[0]))
        self.free.remove(room)
        self.free += [(x + width, y, room_width - width, height), (x, y + height, room_width, room_height - height)]
        return x, y


def pack(sizes, names):
    """A (page, x, y) for each (width, height), whose picture is named for an error. The tallest go first, so that lower
    ones fill the room beside them."""
    pages = []
    spots = [None] * len(sizes)
    for index in sorted(range(len(sizes)), key=lambda index: -sizes[index][1]):
        for number, page in enumerate(pages):
            if corner := page.take(*sizes[index]):
                spots[index] = (number, *corner)
                break
        else:
            pages.append(Page())
            if not (corner := pages[-1].take(*sizes[index])):
                width, height = sizes[index]
                raise ArtError(f"{names[index]}: error: with its border it is {width} × {height} pixels, "
                               f"larger than a page of {PAGE_SIZE} × {PAGE_SIZE}")
            spots[index] = (len(pages) - 1, *corner)
    return spots
