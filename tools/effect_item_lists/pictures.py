"""Draws the button pictures of the format palette, the editors and the sample widgets with ImageMagick's
convert, each in its three looks (normal, pressed, disabled) or its states, into resources/effects/pictures,
and writes resources/effects/effect_pictures.rdef naming them. Run by main.py with --pictures."""
import os
import subprocess

SANS = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
SANS_BOLD = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
SANS_ITALIC = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Oblique.ttf"
SANS_CONDENSED = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf"

LOOKS = {
    "normal": ("#e9e9ee", "#8c8c94", "#202026"),
    "pressed": ("#47679a", "#2c4470", "#ffffff"),
    "disabled": ("#f3f3f3", "#cfcfcf", "#b9b9b9"),
}


def poly(points, w, h):
    return "polygon " + " ".join("%.1f,%.1f" % (x * (w - 1), y * (h - 1)) for x, y in points)


def line(x0, y0, x1, y1, w, h):
    return "line %.1f,%.1f %.1f,%.1f" % (x0 * (w - 1), y0 * (h - 1), x1 * (w - 1), y1 * (h - 1))


# Glyphs: a function of (w, h) giving convert arguments drawn in the foreground colour.
def arrow(direction, double=False, bar=False):
    def draw(w, h):
        shapes = {
            "up": [(0.5, 0.2), (0.82, 0.75), (0.18, 0.75)],
            "down": [(0.18, 0.25), (0.82, 0.25), (0.5, 0.8)],
            "left": [(0.25, 0.5), (0.72, 0.2), (0.72, 0.8)],
            "right": [(0.28, 0.2), (0.75, 0.5), (0.28, 0.8)],
        }
        base = shapes[direction]
        if not double:
            cmds = [poly(base, w, h)]
        else:
            shift = -0.14 if direction == "left" else 0.14
            a = [(x - shift, y) for x, y in base]
            b = [(x + shift, y) for x, y in base]
            cmds = [poly(a, w, h), poly(b, w, h)]
        if bar:
            x = 0.16 if direction == "left" else 0.84
            cmds.append(line(x, 0.2, x, 0.8, w, h))
        return ["-draw", " ".join(cmds)]
    return draw


def letter(text, font, underline=False, strike=False, shadow=False, condense=False, spread=False):
    def draw(w, h):
        size = int(h * 0.78)
        args = []
        if shadow:
            args += ["-font", font, "-pointsize", str(size), "-gravity", "center", "-fill", "#9a9aa4",
                     "-annotate", "+1+1", text]
        args += ["-font", font, "-pointsize", str(size), "-gravity", "center", "-annotate", "+0+0", text]
        if underline:
            args += ["-draw", line(0.3, 0.86, 0.7, 0.86, w, h)]
        if strike:
            args += ["-draw", line(0.28, 0.52, 0.72, 0.52, w, h)]
        if condense:
            args += ["-draw", line(0.12, 0.5, 0.22, 0.5, w, h) + " " + line(0.78, 0.5, 0.88, 0.5, w, h)]
        if spread:
            args += ["-draw", line(0.04, 0.5, 0.14, 0.5, w, h) + " " + line(0.86, 0.5, 0.96, 0.5, w, h)]
        return args
    return draw


def lines(count, under):
    def draw(w, h):
        if under:
            ys = [0.72] if count == 1 else [0.66, 0.82]
        else:
            ys = [0.5] if count == 1 else [0.4, 0.6]
        args = []
        if under:
            args += ["-font", SANS, "-pointsize", str(int(h * 0.6)), "-gravity", "center", "-annotate",
                     "+0-2",
                     "ab"]
        args += ["-draw", " ".join(line(0.2, y, 0.8, y, w, h) for y in ys)]
        return args
    return draw


def side(which):
    def draw(w, h):
        box = "rectangle %.1f,%.1f %.1f,%.1f" % (0.25 * (w - 1), 0.25 * (h - 1), 0.75 * (w - 1),
                                                 0.75 * (h - 1))
        edge = {"left": line(0.2, 0.15, 0.2, 0.85, w, h), "right": line(0.8, 0.15, 0.8, 0.85, w, h),
                "top": line(0.15, 0.2, 0.85, 0.2, w, h), "bottom": line(0.15, 0.8, 0.85, 0.8, w, h)}[which]
        return ["-fill", "none", "-draw", box, "-strokewidth", "2", "-draw", edge]
    return draw


def target(w, h):
    r = 0.3 * (min(w, h) - 1)
    cx, cy = (w - 1) / 2, (h - 1) / 2
    return ["-fill", "none", "-draw", "circle %.1f,%.1f %.1f,%.1f" % (cx, cy, cx + r, cy),
            "-draw", line(0.5, 0.08, 0.5, 0.92, w, h) + " " + line(0.08, 0.5, 0.92, 0.5, w, h)]


def chain(w, h):
    return ["-fill", "none", "-strokewidth", "1.5",
            "-draw", "roundrectangle %.1f,%.1f %.1f,%.1f 3,3" % (0.1 * w, 0.3 * h, 0.55 * w, 0.7 * h),
            "-draw", "roundrectangle %.1f,%.1f %.1f,%.1f 3,3" % (0.45 * w, 0.3 * h, 0.9 * w, 0.7 * h)]


def plus(w, h):
    return ["-strokewidth", "2", "-draw", line(0.5, 0.22, 0.5, 0.78, w, h) + " " + line(0.22, 0.5, 0.78,
                                                                                        0.5, w, h)]


def minus(w, h):
    return ["-strokewidth", "2", "-draw", line(0.22, 0.5, 0.78, 0.5, w, h)]


def span_mark(horizontal):
    def draw(w, h):
        if horizontal:
            return ["-draw", " ".join([poly([(0.1, 0.5), (0.35, 0.25), (0.35, 0.75)], w, h),
                                       poly([(0.9, 0.5), (0.65, 0.25), (0.65, 0.75)], w, h),
                                       line(0.3, 0.5, 0.7, 0.5, w, h)])]
        return ["-draw", " ".join([poly([(0.5, 0.1), (0.25, 0.35), (0.75, 0.35)], w, h),
                                   poly([(0.5, 0.9), (0.25, 0.65), (0.75, 0.65)], w, h),
                                   line(0.5, 0.3, 0.5, 0.7, w, h)])]
    return draw


def magnifier(state):
    def draw(w, h):
        r = 0.26 * (min(w, h) - 1)
        cx, cy = 0.42 * (w - 1), 0.42 * (h - 1)
        args = ["-fill", "none", "-strokewidth", "1.5",
                "-draw", "circle %.1f,%.1f %.1f,%.1f" % (cx, cy, cx + r, cy),
                "-draw", line(0.6, 0.6, 0.88, 0.88, w, h)]
        if state >= 2:  # the full range: a bar under the glass
            args += ["-draw", line(0.08, 0.92, 0.4, 0.92, w, h)]
        if state % 2 == 1:  # zoomed in: a plus in the glass
            args += ["-strokewidth", "1", "-draw", line(0.42, 0.3, 0.42, 0.54, w, h) + " " +
                     line(0.3, 0.42, 0.54, 0.42, w, h)]
        return args
    return draw


def picture(path, w, h, look, glyph):
    bg, border, fg = LOOKS[look]
    args = ["convert", "-size", "%dx%d" % (w, h), "xc:none", "-fill", bg, "-stroke", border,
            "-draw", "roundrectangle 0,0 %d,%d 3,3" % (w - 1, h - 1), "-stroke", fg, "-fill", fg,
            "-strokewidth", "1"]
    args += glyph(w, h)
    args += ["-strip", "-define", "png:exclude-chunks=date,time", path]
    subprocess.run(args, check=True)


def table():
    """(first ID, width, height, glyph, name) for each three-look picture set; IDs run normal, pressed,
    disabled."""
    faces = [(445, "Plain", letter("A", SANS)), (397, "Bold", letter("B", SANS_BOLD)),
             (400, "Italic", letter("I", SANS_ITALIC)), (403, "Underline", letter("U", SANS, underline=True)),
             (406, "Strike-out", letter("S", SANS, strike=True)), (409, "Shadow", letter("S", SANS,
                                                                                         shadow=True)),
             (412, "Condensed", letter("C", SANS_CONDENSED, condense=True)),
             (415, "Extended", letter("E", SANS, spread=True))]
    sets = [(w, 20, 18, g, name) for w, name, g in faces]
    sets += [(418, 20, 18, lines(1, False), "Single line"), (421, 20, 18, lines(2, False), "Double line"),
             (424, 20, 18, lines(1, True), "Single underline"), (427, 20, 18, lines(2, True),
                                                                 "Double underline")]
    sets += [(451, 14, 16, arrow("left", True, True), "First"), (448, 14, 16, arrow("left"), "Back"),
             (454, 14, 16, arrow("right"), "Forward"), (457, 14, 16, arrow("right", True, True), "Last")]
    sets += [(329, 14, 14, arrow("up"), "Move up"), (332, 14, 14, arrow("right"), "Move right"),
             (335, 14, 14, arrow("left"), "Move left"), (338, 14, 14, arrow("down"), "Move down")]
    sets += [(461, 16, 16, arrow("up"), "Sample arrow"), (464, 16, 16, letter("\u2713", SANS),
                                                          "Sample check"),
             (467, 16, 16, side("left"), "Sample radio")]
    sets += [(523, 16, 16, target, "Set in the prompter"), (526, 16, 16, chain, "Linked"),
             (533, 16, 16, target, "Set in the prompter, overlay"), (538, 16, 16, plus, "Add a colour"),
             (541, 16, 16, minus, "Remove a colour")]
    return sets


# The names the code knows pictures by: of a three-look set its first (normal) picture, the pressed one
# following it.
CODE_NAMES = {
    # The format palette's repeat arrows (each look named: they are not in order), face boxes, line-style
    # radios and stepping buttons.
    391: "kPalUpArrowPicture", 392: "kPalUpArrowPressedPicture", 395: "kPalUpArrowDisabledPicture",
    393: "kPalDownArrowPicture", 394: "kPalDownArrowPressedPicture", 396: "kPalDownArrowDisabledPicture",
    445: "kPalPlainFacePicture", 397: "kPalBoldFacePicture", 400: "kPalItalicFacePicture",
    403: "kPalUnderlineFacePicture", 406: "kPalStrikeOutFacePicture", 409: "kPalShadowFacePicture",
    412: "kPalCondensedFacePicture", 415: "kPalExtendedFacePicture", 418: "kPalSingleLinePicture",
    421: "kPalDoubleLinePicture", 424: "kPalSingleUnderlinePicture", 427: "kPalDoubleUnderlinePicture",
    451: "kPalFirstStepPicture", 448: "kPalBackStepPicture", 454: "kPalForwardStepPicture",
    457: "kPalLastStepPicture",
    329: "kMoveUpPicture", 332: "kMoveRightPicture", 335: "kMoveLeftPicture", 338: "kMoveDownPicture",
    518: "kSpiroZoomPicture", 523: "kSpiroDesignPicture", 526: "kSpiroLinkedPicture",
    529: "kSpiroAcrossPicture", 530: "kSpiroUpDownPicture", 533: "kOverlayDesignPicture",
    536: "kOverlayLinkedPicture", 538: "kOverlayAddPicture", 541: "kOverlayRemovePicture",
}


def write(folder):
    out_dir = os.path.join(folder, "effects", "pictures")
    os.makedirs(out_dir, exist_ok=True)
    rdef = ["# Written by tools/effect_item_lists/main.py --pictures; change the drawing there and run it"
            " again.",
            "# The button pictures of the format palette, the mandala and overlay editors and the sample",
            "# widgets: each set is normal, pressed and disabled, in that order of IDs.", ""]

    def add(pid, name, w, h, look, glyph):
        file_name = "%d.png" % pid
        picture(os.path.join(out_dir, file_name), w, h, look, glyph)
        known = " as %s" % CODE_NAMES[pid] if pid in CODE_NAMES else ""
        rdef.append("resource 'PICT' %d%s \"%s\" file \"pictures/%s\"" % (pid, known, name, file_name))

    # The palette's repeat arrows: normal and pressed side by side, the disabled looks after.
    for pid, look, direction in [(391, "normal", "up"), (392, "pressed", "up"), (395, "disabled", "up"),
                                 (393, "normal", "down"), (394, "pressed", "down"), (396, "disabled",
                                                                                     "down")]:
        add(pid, "Arrow %s, %s" % (direction, look), 12, 9, look, arrow(direction))
    for first, w, h, glyph, name in table():
        for i, look in enumerate(("normal", "pressed", "disabled")):
            add(first + i, "%s, %s" % (name, look), w, h, look, glyph)
    # The picture check boxes that only show which axis a radius or count row is about.
    add(529, "Across", 16, 16, "normal", span_mark(True))
    add(530, "Up and down", 16, 16, "normal", span_mark(False))
    # The overlay editor's link box has two looks: unlinked and linked.
    add(536, "Proportions free", 16, 16, "normal", chain)
    add(537, "Proportions kept", 16, 16, "pressed", chain)
    # The zoom buttons' four states: whole range, zoomed, full range, full range zoomed.
    for state in range(4):
        add(518 + state, "Zoom, state %d" % state, 16, 16, "normal" if state % 2 == 0 else "pressed",
            magnifier(state))
    rdef.append("")
    with open(os.path.join(folder, "effects", "effect_pictures.rdef"), "w", encoding="utf-8") as f:
        f.write("\n".join(rdef))
