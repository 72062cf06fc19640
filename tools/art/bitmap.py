"""Pixel work, done on whole rows and channels at a time: a Python loop over pixels would be far too slow."""

from dataclasses import dataclass

# Each channel's share of a pixel's brightness, rounded down so that the three never add up to more than a byte.
BRIGHTNESS = [bytes(int(value * weight) for value in range(256)) for weight in (0.299, 0.587, 0.114)]


@dataclass
class Bitmap:
    """Rows of RGBA bytes with straight alpha."""

    width: int
    height: int
    pixels: bytes

    def rows(self):
        stride = self.width * 4
        return [self.pixels[start:start + stride] for start in range(0, len(self.pixels), stride)]

    def visible_box(self):
        """The x, y, width and height of all that can be seen, with a clear pixel around it where there is room."""
        alphas = [row[3::4] for row in self.rows()]
        filled = [y for y, row in enumerate(alphas) if row.strip(b"\0")]
        if not filled:
            return 0, 0, 1, 1
        left = max(min(self.width - len(alphas[y].lstrip(b"\0")) for y in filled) - 1, 0)
        right = min(max(len(alphas[y].rstrip(b"\0")) for y in filled) + 1, self.width)
        top = max(filled[0] - 1, 0)
        bottom = min(filled[-1] + 2, self.height)
        return left, top, right - left, bottom - top

    def cropped(self, x, y, width, height):
        return Bitmap(width, height, b"".join(row[x * 4:(x + width) * 4] for row in self.rows()[y:y + height]))

    def bordered(self, wrap):
        """One pixel larger on every side, repeating the nearest edge or, to wrap around, the opposite one."""
        if wrap:
            rows = [row[-4:] + row + row[:4] for row in self.rows()]
            rows = [rows[-1], *rows, rows[0]]
        else:
            rows = [row[:4] + row + row[-4:] for row in self.rows()]
            rows = [rows[0], *rows, rows[-1]]
        return Bitmap(self.width + 2, self.height + 2, b"".join(rows))

    def greyed(self):
        # No byte overflows, so adding the channels as huge integers adds them pixel by pixel.
        shares = (self.pixels[channel::4].translate(table) for channel, table in enumerate(BRIGHTNESS))
        grey = sum(int.from_bytes(share, "big") for share in shares).to_bytes(self.width * self.height, "big")
        pixels = bytearray(self.pixels)
        pixels[0::4] = pixels[1::4] = pixels[2::4] = grey
        return Bitmap(self.width, self.height, bytes(pixels))


def compose(placed):
    """The smallest bitmap that holds every (x, y, bitmap)."""
    width = max(x + bitmap.width for x, _, bitmap in placed)
    height = max(y + bitmap.height for _, y, bitmap in placed)
    pixels = bytearray(width * height * 4)
    for x, y, bitmap in placed:
        for line, row in enumerate(bitmap.rows(), y):
            start = (line * width + x) * 4
            pixels[start:start + len(row)] = row
    return Bitmap(width, height, bytes(pixels))
