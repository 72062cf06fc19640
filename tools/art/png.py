"""Reads and writes PNG. Reading goes through libpng, which rsvg-convert depends on too."""

import ctypes
import struct
import zlib

from bitmap import Bitmap

LIBPNG = ctypes.CDLL("libpng16.so.16")
IMAGE_VERSION = 1
FORMAT_RGBA = 3


class Image(ctypes.Structure):
    """libpng's png_image."""

    _fields_ = [
        ("opaque", ctypes.c_void_p),
        *((name, ctypes.c_uint32) for name in ("version", "width", "height", "format", "flags", "colors", "status")),
        ("message", ctypes.c_char * 64),
    ]


def decode(data):
    image = Image(version=IMAGE_VERSION)
    if LIBPNG.png_image_begin_read_from_memory(ctypes.byref(image), data, ctypes.c_size_t(len(data))):
        image.format = FORMAT_RGBA
        pixels = ctypes.create_string_buffer(image.width * image.height * 4)
        if LIBPNG.png_image_finish_read(ctypes.byref(image), None, pixels, 0, None):
            return Bitmap(image.width, image.height, pixels.raw)
    raise ValueError(image.message.decode())


# The game may unpack a page a band of rows at a time: the data of each band starts afresh, byte-aligned, at the place
# that the chunk "baNd" names (after the rows of a band, the IDAT offset of each). A band's rows divide by 2, 3 and 4,
# which the game's smaller copies of a page take.
BAND_ROWS = 96


def encode(bitmap):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    header = struct.pack(">IIBBBBB", bitmap.width, bitmap.height, 8, 6, 0, 0, 0)
    rows = list(bitmap.rows())
    compressor = zlib.compressobj(3)
    data, starts = b"", []
    for top in range(0, len(rows), BAND_ROWS):
        starts.append(len(data) if top else 2)  # past the stream's header
        data += compressor.compress(b"".join(b"\0" + row for row in rows[top:top + BAND_ROWS]))
        data += compressor.flush(zlib.Z_FULL_FLUSH)
    data += compressor.flush()
    bands = struct.pack(f">I{len(starts)}I", BAND_ROWS, *starts)
    chunks = chunk(b"IHDR", header) + chunk(b"baNd", bands) + chunk(b"IDAT", data) + chunk(b"IEND", b"")
    return b"\x89PNG\r\n\x1a\n" + chunks
