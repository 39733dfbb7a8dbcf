#!/usr/bin/python3
"""Builds the symbol font "Glyphwerk" from free glyphs.

The program draws every astrological glyph as a one-byte code in this font. Each code
sits at U+F000 + code, the way symbol fonts are addressed, so that no code point is a
control character; codes below 0x80 sit at their ASCII code point as well. The symbols of
bodies, signs and aspects also sit at their standard code points (U+2609 for the Sun), so
that a document naming this font for the symbols draws them with it where it is installed.

Shapes come from DejaVu Sans; the four aspect signs DejaVu lacks (U+26B9..U+26BC) and
the pictorial zodiac come from Symbola. Run with Debian's /usr/bin/python3: FontForge's
module is built for it only.
"""
import argparse
import contextlib
import os
import sys

# Same inputs give the same bytes: FontForge stamps the 'head' table with the time it
# takes from SOURCE_DATE_EPOCH, so a fixed moment is set before the module is loaded.
FIXED_EPOCH = "1704067200"  # 2024-01-01 00:00 UTC
os.environ.setdefault("SOURCE_DATE_EPOCH", FIXED_EPOCH)


@contextlib.contextmanager
def quiet_stderr():
    """FontForge reports every oddity of the source fonts on stderr; the build does not
    need to see them."""
    sys.stderr.flush()
    saved = os.dup(2)
    with open(os.devnull, "w") as null:
        os.dup2(null.fileno(), 2)
        try:
            yield
        finally:
            sys.stderr.flush()
            os.dup2(saved, 2)
            os.close(saved)


# The module greets on stderr when it loads.
with quiet_stderr():
    import fontforge  # noqa: E402
    import psMat  # noqa: E402

FAMILY = "Glyphwerk"
VERSION = "1.0"
EM = 2048
SIDE_BEARING = 120

# A code's glyph: (code, glyph name, source, how it is made).
# source "D" is DejaVu Sans, "S" Symbola; the recipes are:
#   ("copy", cp)               the source glyph with its own metrics
#   ("fit", cp, height, mid)   scaled to the given ink height, centred on y = mid
#   ("row", cps, scale[, squeeze]) letters side by side (monograms), narrowed by squeeze
#   ("all",)                   the "all bodies" sign, built from the sun sign and rings
BODY_HEIGHT = 1496      # ink height of DejaVu's planet signs
SIGN_MID = 748          # their vertical middle
PICTURE_HEIGHT = 1560   # the pictorial zodiac stands a little taller than the symbols
MAX_WIDTH = 2200        # no glyph grows wider than this when it is scaled

GLYPHS = [
    # Bodies 0..15 in the order of "p123456789:;<?=>".
    (0x70, "sun", "D", ("copy", 0x2609)),
    (0x31, "moon", "D", ("copy", 0x263D)),
    (0x32, "mercury", "D", ("copy", 0x263F)),
    (0x33, "venus", "D", ("copy", 0x2640)),
    (0x34, "mars", "D", ("copy", 0x2642)),
    (0x35, "jupiter", "D", ("copy", 0x2643)),
    (0x36, "saturn", "D", ("copy", 0x2644)),
    (0x37, "uranus", "D", ("copy", 0x2645)),
    (0x38, "neptune", "D", ("copy", 0x2646)),
    (0x39, "pluto", "D", ("copy", 0x2647)),
    (0x3A, "chiron", "D", ("copy", 0x26B7)),
    (0x3B, "lilith", "D", ("copy", 0x26B8)),
    (0x3C, "node", "D", ("copy", 0x260A)),
    (0x3F, "fortune", "D", ("fit", 0x2297, BODY_HEIGHT, SIGN_MID)),
    # Narrowed so that the two letters take about one symbol's width, as in a table cell.
    (0x3D, "ascendant", "D", ("row", (0x41, 0x43), 0.72, 0.7)),
    (0x3E, "midheaven", "D", ("row", (0x4D, 0x43), 0.72, 0.7)),
    # Entry 16 of the body table: the "all bodies" item of the chart designer.
    (0x5D, "allbodies", "D", ("all",)),
    # The retrograde mark after a body's glyph.
    (0x4B, "retrograde", "D", ("copy", 0x211E)),
    # Signs Aries..Pisces: the symbols, then the pictures of the second sign style.
    *[(0x50 + k, "sign%02d" % k, "D", ("copy", 0x2648 + k)) for k in range(12)],
    (0x60, "ram", "S", ("fit", 0x1F40F, PICTURE_HEIGHT, SIGN_MID)),
    (0x61, "bull", "S", ("fit", 0x1F402, PICTURE_HEIGHT, SIGN_MID)),
    (0x62, "twins", "S", ("fit", 0x1F46C, PICTURE_HEIGHT, SIGN_MID)),
    (0x63, "crab", "S", ("fit", 0x1F980, PICTURE_HEIGHT, SIGN_MID)),
    (0x64, "lion", "S", ("fit", 0x1F981, PICTURE_HEIGHT, SIGN_MID)),
    (0x65, "maiden", "S", ("fit", 0x1F467, PICTURE_HEIGHT, SIGN_MID)),
    (0x66, "scales", "S", ("fit", 0x2696, PICTURE_HEIGHT, SIGN_MID)),
    (0x67, "scorpion", "S", ("fit", 0x1F982, PICTURE_HEIGHT, SIGN_MID)),
    (0x68, "bow", "S", ("fit", 0x1F3F9, PICTURE_HEIGHT, SIGN_MID)),
    (0x69, "goat", "S", ("fit", 0x1F410, PICTURE_HEIGHT, SIGN_MID)),
    (0x6A, "waterjar", "S", ("fit", 0x1F3FA, PICTURE_HEIGHT, SIGN_MID)),
    (0x6B, "fish", "S", ("fit", 0x1F41F, PICTURE_HEIGHT, SIGN_MID)),
    # Aspects 0..10 are the characters "@ABCFDEGHJI".
    (0x40, "conjunction", "D", ("copy", 0x260C)),
    (0x41, "opposition", "D", ("copy", 0x260D)),
    (0x42, "square", "D", ("fit", 0x25A1, 1300, SIGN_MID)),
    (0x43, "trine", "D", ("fit", 0x25B3, 1300, SIGN_MID)),
    (0x46, "sextile", "S", ("fit", 0x26B9, 1400, SIGN_MID)),
    (0x44, "semisextile", "S", ("fit", 0x26BA, 1400, SIGN_MID)),
    (0x45, "quincunx", "S", ("fit", 0x26BB, 1400, SIGN_MID)),
    (0x47, "semisquare", "D", ("copy", 0x2220)),
    (0x48, "sesquiquadrate", "S", ("fit", 0x26BC, 1400, SIGN_MID)),
    # Unicode has no quintile signs; the usual letters stand in.
    (0x4A, "quintile", "D", ("row", (0x51,), 0.85)),
    (0x49, "biquintile", "D", ("row", (0x62, 0x51), 0.78)),
    # Markers in front of the first and the second chart's glyphs in two-chart lists.
    (0x6E, "chart1", "D", ("fit", 0x2780, 1500, SIGN_MID)),
    (0x6D, "chart2", "D", ("fit", 0x2781, 1500, SIGN_MID)),
    # Degree texts written in the font: digits, degree, minute and second marks,
    # parentheses and the house letter.
    *[(0xC0 + d, "digit%d" % d, "D", ("copy", 0x30 + d)) for d in range(10)],
    (0xCA, "minussign", "D", ("copy", 0x2212)),  # not used by the texts so far
    (0xCB, "plussign", "D", ("copy", 0x2B)),     # not used by the texts so far
    (0xCC, "degree", "D", ("copy", 0xB0)),
    (0xCD, "minute", "D", ("copy", 0x2032)),
    (0xCE, "second", "D", ("copy", 0x2033)),
    (0x9D, "degree.alt", "D", ("copy", 0xB0)),
    (0x5C, "parenleft", "D", ("copy", 0x28)),
    (0x5F, "parenright", "D", ("copy", 0x29)),
    (0x5E, "house", "D", ("copy", 0x48)),
    # Opening and closing marks around a degree-and-sign group in printed glyph lines.
    (0x8A, "groupleft", "D", ("copy", 0x5B)),
    (0x8B, "groupright", "D", ("copy", 0x5D)),
    (0x20, "space", "D", ("copy", 0x20)),
]


def outline(font, cp):
    """The glyph's contours as a free layer, references resolved."""
    glyph = font[cp]
    if glyph.references:
        glyph.unlinkRef()
    return glyph.foreground.dup(), glyph.width


def ink(layer):
    xmin, ymin, xmax, ymax = layer.boundingBox()
    return xmin, ymin, xmax, ymax


def centred(layer, height, mid):
    """Scales the layer to an ink height (less when it would grow too wide) and
    centres it on y = mid."""
    xmin, ymin, xmax, ymax = ink(layer)
    scale = height / (ymax - ymin)
    if (xmax - xmin) * scale > MAX_WIDTH:
        scale = MAX_WIDTH / (xmax - xmin)
    layer.transform(psMat.scale(scale))
    xmin, ymin, xmax, ymax = ink(layer)
    layer.transform(psMat.translate(0, mid - (ymin + ymax) / 2))
    return layer


def row(font, cps, scale, squeeze=1.0):
    """Letters set side by side at a common scale, spaced as the source font sets them,
    and narrowed by the squeeze factor."""
    result = None
    x = 0
    for cp in cps:
        layer, advance = outline(font, cp)
        layer.transform(psMat.compose(psMat.scale(scale), psMat.translate(x, 0)))
        if result is None:
            result = layer
        else:
            result += layer
        x += advance * scale
    if squeeze != 1.0:
        result.transform(psMat.scale(squeeze, 1.0))
    # Letters stand on the baseline; as glyphs they sit in the middle like the symbols.
    _, ymin, _, ymax = ink(result)
    result.transform(psMat.translate(0, SIGN_MID - (ymin + ymax) / 2))
    return result


def all_bodies(font):
    """The sun sign inside an orbit ring with a planet on it: all bodies at once."""
    ring, _ = outline(font, 0x25EF)
    centred(ring, BODY_HEIGHT, SIGN_MID)
    sun, _ = outline(font, 0x2609)
    centred(sun, BODY_HEIGHT * 0.48, SIGN_MID)
    planet, _ = outline(font, 0x25CF)
    centred(planet, BODY_HEIGHT * 0.2, SIGN_MID)
    rx = (ink(ring)[2] - ink(ring)[0]) / 2
    for layer in (sun, planet):
        xmin, _, xmax, _ = ink(layer)
        layer.transform(psMat.translate(ink(ring)[0] + rx - (xmin + xmax) / 2, 0))
    # The planet sits on the ring up to the right, at 45 degrees, merged into it.
    orbit = rx * 0.955  # the middle of the ring's stroke
    planet.transform(psMat.translate(orbit * 0.7071, orbit * 0.7071))
    result = ring
    result += planet
    result.removeOverlap()
    result += sun
    return result


def make_outline(sources, source, recipe):
    """The contours of one glyph, and the advance width when the source's own is kept."""
    font = sources[source]
    kind = recipe[0]
    if kind == "copy":
        return outline(font, recipe[1])
    if kind == "fit":
        layer, _ = outline(font, recipe[1])
        return centred(layer, recipe[2], recipe[3]), None
    if kind == "row":
        return row(font, *recipe[1:]), None
    if kind == "all":
        return all_bodies(font), None
    raise ValueError("unknown recipe %r" % (recipe,))


def place(glyph, layer, width):
    """Puts the contours into the glyph; without a given width the ink is centred
    between equal side bearings."""
    if width is None and not layer.isEmpty():
        xmin, _, xmax, _ = ink(layer)
        layer.transform(psMat.translate(SIDE_BEARING - xmin, 0))
        width = int(round(xmax - xmin + 2 * SIDE_BEARING))
    glyph.foreground = layer
    glyph.width = width


def new_font(dejavu, symbola):
    font = fontforge.font()
    font.encoding = "UnicodeFull"
    font.em = EM
    font.ascent, font.descent = 1556, 492
    font.layers["Fore"].is_quadratic = True
    font.fontname = FAMILY
    font.familyname = FAMILY
    font.fullname = FAMILY
    font.weight = "Regular"
    font.version = VERSION
    font.copyright = "%s\n%s" % (dejavu.copyright.strip(), symbola.copyright.strip())
    for key, value in (("Family", FAMILY), ("SubFamily", "Regular"),
                       ("Fullname", FAMILY), ("PostScriptName", FAMILY),
                       ("UniqueID", "%s %s" % (FAMILY, VERSION)),
                       ("Version", "Version %s" % VERSION),
                       ("Descriptor", "Astrological symbols by one-byte code"),
                       ("License", licence_text(dejavu, symbola))):
        font.appendSFNTName("English (US)", key, value)
    font.os2_version = 4
    font.os2_weight = 400
    font.os2_vendor = "KZOS"
    for attr in ("os2_winascent_add", "os2_windescent_add", "os2_typoascent_add",
                 "os2_typodescent_add", "hhea_ascent_add", "hhea_descent_add"):
        setattr(font, attr, False)
    font.os2_winascent, font.os2_windescent = 1901, 483
    font.os2_typoascent, font.os2_typodescent, font.os2_typolinegap = 1556, -492, 410
    font.hhea_ascent, font.hhea_descent, font.hhea_linegap = 1901, -483, 0
    return font


def licence_text(dejavu, symbola):
    def name(font, key):
        for _, k, v in font.sfnt_names:
            if k == key:
                return v
        return ""
    return ("Glyphs taken from DejaVu Sans:\n\n%s\n\nGlyphs taken from Symbola (%s): %s\n"
            % (name(dejavu, "License"), symbola.copyright.strip(), name(symbola, "License")))


PICTURE_SIGNS = range(0x60, 0x6C)


def standard_point(code, recipe):
    """The standard code point of a symbol the glyph copies or fits (not the letters of a
    monogram, not the pictures of the second sign style, which stand for no symbol)."""
    if recipe[0] not in ("copy", "fit") or code in PICTURE_SIGNS:
        return None
    cp = recipe[1]
    return cp if 0x2000 <= cp < 0x10000 else None


def build(dejavu_path, symbola_path, output):
    with quiet_stderr():
        sources = {"D": fontforge.open(dejavu_path), "S": fontforge.open(symbola_path)}
    font = new_font(sources["D"], sources["S"])

    notdef, width = outline(sources["D"], ".notdef")
    place(font.createChar(-1, ".notdef"), notdef, width)

    for code, name, source, recipe in GLYPHS:
        layer, width = make_outline(sources, source, recipe)
        glyph = font.createChar(0xF000 + code, name)
        place(glyph, layer, width)
        if code < 0x80:
            points = [(code, -1, 0)]
            standard = standard_point(code, recipe)
            if standard:
                points.append((standard, -1, 0))
            glyph.altuni = tuple(points)

    check(font)
    # No FontForge time-stamp table and no hinting programs: the source fonts'
    # instructions refer to their own control values, which this font does not carry.
    with quiet_stderr():
        font.generate(output, flags=("no-FFTM-table", "omit-instructions"))


def check(font):
    codes = [g[0] for g in GLYPHS]
    if len(set(codes)) != len(codes):
        raise SystemExit("make_glyphwerk: a code is given twice")
    for key in ("Family", "Fullname", "PostScriptName", "UniqueID"):
        for _, k, v in font.sfnt_names:
            if k == key and ("Bitstream" in v or "Vera" in v):
                raise SystemExit("make_glyphwerk: the font's name must not say %r" % v)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--dejavu", required=True, help="DejaVuSans.ttf")
    parser.add_argument("--symbola", required=True, help="Symbola's TrueType file")
    parser.add_argument("--output", required=True, help="the font file to write")
    args = parser.parse_args()
    for path in (args.dejavu, args.symbola):
        if not os.path.isfile(path):
            raise SystemExit("make_glyphwerk: source font not found: %s" % path)
    root, ext = os.path.splitext(args.output)
    tmp = root + ".partial" + ext  # FontForge picks the format by the extension
    try:
        build(args.dejavu, args.symbola, tmp)
        os.replace(tmp, args.output)
    finally:
        if os.path.exists(tmp):
            os.remove(tmp)


if __name__ == "__main__":
    main()
