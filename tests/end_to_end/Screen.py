"""Reads the pixels of an Xvfb screen from the file in which the server keeps them."""

import mmap
import struct
import zlib


class Screen:
    def __init__(self, path):
        with open(path, "rb") as file:
            self._memory = mmap.mmap(file.fileno(), 0, access=mmap.ACCESS_READ)
        # The XWD format: a header, a colour map of 12 bytes an entry, then rows of blue, green, red and a spare byte.
        header = struct.unpack_from(">20I", self._memory)
        self.width, self.height, self._row_bytes = header[4], header[5], header[12]
        self._first_row = header[0] + 12 * header[19]

    def row(self, left, top, width):
        """The pixels as bytes of red, green and blue."""
        start = self._first_row + top * self._row_bytes + 4 * left
        pixels = bytearray(self._memory[start:start + 4 * width])
        del pixels[3::4]
        pixels[0::3], pixels[2::3] = pixels[2::3], pixels[0::3]
        return bytes(pixels)

    def colour(self, x, y):
        return "#" + self.row(x, y, 1).hex()

    def corner_colours(self, left, top, width, height):
        return {self.colour(x, y) for x in (left, left + width - 1) for y in (top, top + height - 1)}

    def png(self, left, top, width, height):
        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

        rows = b"".join(b"\0" + self.row(left, y, width) for y in range(top, top + height))
        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
