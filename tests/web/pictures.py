"""PNG pictures read without a library (8-bit RGB or RGBA, not interlaced: what the game's
screenshots and Chromium's are), with the checks the desktop client's tests make."""

import struct
import zlib


class Picture:
    def __init__(self, png):
        if png[:8] != b"\x89PNG\r\n\x1a\n":
            raise ValueError("not a PNG")
        at, idat = 8, b""
        while at < len(png):
            length, kind = struct.unpack(">I4s", png[at:at + 8])
            body = png[at + 8:at + 8 + length]
            if kind == b"IHDR":
                self.width, self.height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
                if depth != 8 or colour not in (2, 6) or interlace:
                    raise ValueError("only 8-bit RGB(A) pictures")
                self.channels = 4 if colour == 6 else 3
            elif kind == b"IDAT":
                idat += body
            at += 12 + length
        self.pixels = self._unfilter(zlib.decompress(idat))

    def _unfilter(self, raw):
        n, stride = self.channels, self.width * self.channels
        out, previous = bytearray(), bytearray(stride)
        for row in range(self.height):
            kind = raw[row * (stride + 1)]
            line = bytearray(raw[row * (stride + 1) + 1:(row + 1) * (stride + 1)])
            for i in range(stride):
                left = line[i - n] if i >= n else 0
                up = previous[i]
                corner = previous[i - n] if i >= n else 0
                if kind == 1:
                    line[i] = (line[i] + left) & 255
                elif kind == 2:
                    line[i] = (line[i] + up) & 255
                elif kind == 3:
                    line[i] = (line[i] + (left + up) // 2) & 255
                elif kind == 4:
                    p = left + up - corner
                    pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                    line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
            out += line
            previous = line
        return bytes(out)

    def rgb(self, x, y):
        at = (y * self.width + x) * self.channels
        return tuple(self.pixels[at:at + 3])

    def distinct_colours(self, step=4):
        return len({self.rgb(x, y) for y in range(0, self.height, step) for x in range(0, self.width, step)})

    def standing_out(self, rect):
        """The share of the rectangle's pixels that differ clearly from its most common colour:
        above a hundredth where text or a shape is drawn on a plain ground."""
        x0, y0 = max(0, int(rect[0])), max(0, int(rect[1]))
        x1, y1 = min(self.width, int(rect[0] + rect[2])), min(self.height, int(rect[1] + rect[3]))
        colours = [self.rgb(x, y) for y in range(y0, y1) for x in range(x0, x1)]
        if not colours:
            return 0.0
        ground = max(set(colours), key=colours.count)
        differ = sum(1 for c in colours if sum(abs(a - b) for a, b in zip(c, ground)) > 60)
        return differ / len(colours)
