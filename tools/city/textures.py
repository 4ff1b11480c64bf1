"""Flat-colour textures of the city, drawn pixel by pixel and written as PNG files: facades with
their windows, and road surfaces with their markings. Templates name a texture by its resource
path; only the textures some template asked for are written."""

import os
import struct
import zlib

FOLDER = "Env/NewYork/Textures/"
PX = 16  # pixels per window cell and per unit of road


class Image:
    def __init__(self, w, h, fill):
        self.w, self.h = w, h
        self.px = [list(fill) for _ in range(w * h)]

    def rect(self, x0, y0, x1, y1, color):
        """Fills [x0, x1) x [y0, y1), y counted from the top row down."""
        for y in range(max(0, y0), min(self.h, y1)):
            for x in range(max(0, x0), min(self.w, x1)):
                self.px[y * self.w + x] = list(color)

    def png(self):
        raw = b"".join(b"\x00" + bytes(v for p in self.px[y * self.w:(y + 1) * self.w] for v in p)
                       for y in range(self.h))

        def chunk(kind, data):
            return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

        return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", self.w, self.h, 8, 2, 0, 0, 0)) +
                chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def _c(color):
    return [max(0, min(255, int(round(v * 255)))) for v in color[:3]]


def _shade(color, f):
    return [min(1.0, v * f) for v in color[:3]]


GLASS = (0.26, 0.34, 0.46)
GLASS_LIT = (0.45, 0.56, 0.68)
SHOP = (0.18, 0.22, 0.26)


def facade(wall, cols, floors, style):
    """A whole face of a building: `floors` rows of `cols` windows over a shop floor, seen as it
    stands (top row of the image is the top of the wall)."""
    img = Image(cols * PX, floors * PX, _c(wall))
    trim = _c(_shade(wall, 0.78))
    img.rect(0, 0, img.w, 2, trim)
    for f in range(floors):
        top = f * PX
        ground = f == floors - 1
        for col in range(cols):
            left = col * PX
            if ground:
                img.rect(left + 1, top + 5, left + PX - 1, top + PX, _c(SHOP))
                img.rect(left + 2, top + 6, left + PX - 2, top + 9, _c(GLASS_LIT))
            elif style == "office":
                img.rect(left, top + 4, left + PX, top + 12, _c(GLASS))
                img.rect(left + PX - 1, top + 4, left + PX, top + 12, trim)
            elif style == "tower":
                img.rect(left + 1, top + 1, left + PX - 1, top + PX - 1, _c(GLASS))
                img.rect(left + 2, top + 2, left + 6, top + 4, _c(GLASS_LIT))
            else:
                img.rect(left + 4, top + 3, left + 12, top + 13, _c(GLASS))
                img.rect(left + 4, top + 3, left + 12, top + 5, _c(GLASS_LIT))
                img.rect(left + 3, top + 13, left + 13, top + 14, trim)
        if ground:
            img.rect(0, top + 2, img.w, top + 5, trim)
    return img


ASPHALT = (0.25, 0.25, 0.28)
PAINT = (0.92, 0.92, 0.88)
YELLOW_PAINT = (0.95, 0.78, 0.2)


def road(kind):
    """The three-lane road, 6 wide and one cell long (u across, v along +z; the image's top row
    is the far end). Kinds: "city" lane dashes and edge lines; "cross" a junction with zebra
    crossings; "start" a start line; "bridge" lines on a deck."""
    w, h = 6 * PX, 40 * PX
    img = Image(w, h, _c(ASPHALT))
    edge = _c(YELLOW_PAINT if kind in ("bridge", "lane") else PAINT)
    if kind == "lane":
        # One lane's deck: its edges only, drawn at either side of the whole texture.
        img.rect(0, 0, 6, h, edge)
        img.rect(w - 6, 0, w, h, edge)
        return img
    for x in (int(0.25 * PX), w - int(0.25 * PX) - 2):
        img.rect(x, 0, x + 2, h, edge)

    def dashes(z_from, z_to):
        z = z_from
        while z < z_to:
            for lane_edge in (2.25, 3.75):
                x = int(lane_edge * PX) - 1
                img.rect(x, h - int((z + 2.0) * PX), x + 2, h - int(z * PX), _c(PAINT))
            z += 5.0

    if kind == "cross":
        dashes(0.5, 12.0)
        dashes(28.5, 40.0)
        img.rect(0, h - int(28 * PX), w, h - int(12 * PX), _c(ASPHALT))
        for zc in (13.0, 27.0):
            for stripe in range(6):
                x = int((0.4 + stripe * 0.95) * PX)
                img.rect(x, h - int((zc + 1.0) * PX), x + int(0.5 * PX), h - int((zc - 1.0) * PX), _c(PAINT))
    else:
        dashes(0.5, 40.0)
    if kind == "start":
        for i in range(12):
            for row in range(2):
                x0 = i * PX // 2
                dark = (i + row) % 2 == 0
                y0 = h - int(21.5 * PX) + row * PX // 2
                img.rect(x0, y0, x0 + PX // 2, y0 + PX // 2, _c((0.1, 0.1, 0.1) if dark else PAINT))
    return img


GRASS, GRASS_MOWN = (0.36, 0.62, 0.27), (0.42, 0.69, 0.31)
PAVING, PAVING_JOINT = (0.8, 0.74, 0.62), (0.7, 0.64, 0.52)


def path_image(kind):
    """A park path, 6 wide and one cell long: "grass" mown in bands, "pavement" laid in slabs."""
    w, h = 6 * PX, 40 * PX
    if kind == "grass":
        img = Image(w, h, _c(GRASS))
        for band in range(0, 40, 4):
            img.rect(0, h - (band + 2) * PX, w, h - band * PX, _c(GRASS_MOWN))
        return img
    img = Image(w, h, _c(PAVING))
    for z in range(0, 40):
        img.rect(0, h - z * PX - 1, w, h - z * PX, _c(PAVING_JOINT))
        offset = (z % 2) * PX // 2
        for x in range(offset, w, PX):
            img.rect(x, h - (z + 1) * PX, x + 1, h - z * PX, _c(PAVING_JOINT))
    img.rect(0, 0, 3, h, _c(PAVING_JOINT))
    img.rect(w - 3, 0, w, h, _c(PAVING_JOINT))
    return img


class TextureSet:
    """Collects the textures templates ask for, by resource path, and writes them once."""

    def __init__(self):
        self.images = {}

    def facade(self, name, wall, cols, floors, style):
        path = FOLDER + "Facade_%s_%s_%dx%d" % (name, style, cols, floors)
        if path not in self.images:
            self.images[path] = facade(wall, cols, floors, style)
        return path

    def road(self, kind):
        path = FOLDER + "Road_" + kind
        if path not in self.images:
            self.images[path] = road(kind)
        return path

    def path(self, kind):
        path = FOLDER + "Path_" + kind
        if path not in self.images:
            self.images[path] = path_image(kind)
        return path

    def write(self, resources):
        folder = os.path.join(resources, FOLDER)
        if os.path.isdir(folder):
            for old in os.listdir(folder):  # textures no template asks for any more
                if old.endswith(".png"):
                    os.remove(os.path.join(folder, old))
        for path, img in self.images.items():
            full = os.path.join(resources, path + ".png")
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "wb") as f:
                f.write(img.png())


TEXTURES = TextureSet()
