"""The mandala editor (341 items over the item lists 207 to 214) and the overlay editor (110 items in 220),
with their pop-up menus and help lines. Both stand in one column: rows are placed one below the other in
window coordinates, and a section's members below its header, inside the header's rectangle."""
from layout import Item, place_rows, write_help, write_lists, write_menu

WIDTH = 216

KNIFE = (60, 16)
POPUP = (96, 18)
SLIDER = (84, 16)
ZOOM = (16, 16)
PICTURE_CHECK = (16, 16)
REPEAT = (14, 14)
SEPARATOR = (WIDTH - 8, 3)
VALUE = (32, 16)
SLIDER_LABEL = (64, 16)


def label(text):
    return Item("static", text, disabled=True)


def value_text():
    return Item("static", "", size=VALUE, disabled=True)


def user(size, help=""):
    return Item("user", size=size, help=help)


def header(text):
    return Item("static", text, size=(WIDTH - 4, 16), help="Click to open or close this section.")


def separator():
    return Item("user", size=SEPARATOR, help=" ")


# ---------------------------------------------------------------------------------------------------------
# Mandala editor

SLOT_TITLES = ["Centre Path", "Radius Path", "Offset Path"]
SLOT_OFFSETS = [0, 83, 163]
PATH_SLIDER_ROWS = [(81, "Anchor:", "start of the path on its circle"), (85, "Length:", "length of the path"),
                    (89, "Width:", "width of the path"), (93, "Height:", "height of the path"),
                    (97, "X radius:", "width of the path's circle"),
                    (101, "Y radius:", "height of the path's circle"),
                    (105, "Density:", "number of steps along the path"), (109, "Rotate:", "turn of the path"),
                    (125, "Frequency:", "number of frames between steps"),
                    (129, "Distance:", "length of each step"),
                    (136, "Repeat:", "number of times the path runs")]


def slider_row(items, first, text, help):
    items[first] = Item("static", text, size=SLIDER_LABEL, disabled=True)
    items[first + 1] = user(SLIDER, "Drag to set the %s; with Option, for every mandala." % help)
    items[first + 2] = value_text()
    items[first + 3] = user(ZOOM, "Zooms the slider in around its value, or out to its whole range.")


def mandala_items():
    it = {}
    it[1] = Item("check", "Translucent", help="Makes the editor see-through; click twice quickly to hide it.")
    it[2] = user(KNIFE, "Starts and stops scrolling with the text editable.")
    it[3] = Item("button", "Use as Background", help="Shows the mandalas behind the prompter text.")
    it[4] = Item("check", "Clear text box", help="Draws the text box clear over the mandalas.")
    for n, text, help in [(5, "Remove All", "Removes every mandala."), (6, "Open\u2026",
                                                                        "Opens a mandala file."),
                          (7, "Save\u2026", "Saves the mandalas in a file."),
                          (8, "Up", "Moves the current mandala up one place."),
                          (9, "Down", "Moves the current mandala down one place."),
                          (10, "First", "Moves the current mandala to the first place."),
                          (11, "Last", "Moves the current mandala to the last place."),
                          (12, "New", "Adds a new random mandala at the end."),
                          (13, "Insert", "Inserts a new random mandala before the current one."),
                          (14, "Copy", "Adds a copy of the current mandala."),
                          (15, "Remove", "Removes the current mandala."),
                          (19, "Restart", "Starts the current mandala's animation again; with Option, all.")]:
        it[n] = Item("button", text, help=help)
    it[16] = label("Mandalas:")
    it[17] = user((50, 18), "Chooses how many mandalas there are.")
    it[18] = user((WIDTH - 8, 49), "Click a mandala to edit it; Shift-click to select several.")
    it[20] = Item("check", "Animate", help="Lets the current mandala move.")
    it[21] = header("Keyword Text")
    it[22] = label("Show:")
    for n, text in [(23, "All"), (24, "Selected"), (25, "Current")]:
        it[n] = Item("radio", text, help="Draws %s mandalas." % ("the current" if n == 25 else text.lower()))
    it[26] = Item("edit", "", size=(WIDTH - 8, 64),
                  help="The current mandala as keyword text: edit it, then press Enter.")
    it[27] = separator()
    it[28] = label("Shape:")
    it[29] = user(POPUP, "Chooses the figure the points stand on.")
    it[30] = Item("check", "Even space", help="Spaces the points evenly along the figure.")
    it[31] = Item("check", "Dots", help="Draws the points.")
    it[32] = user(POPUP, "Chooses the colour of the points.")
    it[33] = Item("button", "Any", help="A random colour for the points; with Option, for every mandala.")
    it[34] = header("Colours")
    it[35] = Item("check", "Lines", help="Draws the lines between the points.")
    it[36] = user(POPUP, "Chooses the colour of the lines.")
    it[37] = Item("button", "Any", help="A random colour for the lines; with Option, for every mandala.")
    for base, what in [(38, "points"), (51, "lines")]:
        it[base] = label("Rule:")
        it[base + 1] = user(POPUP, "Chooses how the colour of the %s changes." % what)
        it[base + 2] = label("Set:")
        it[base + 3] = user(POPUP, "Chooses the set of colours the %s take." % what)
        it[base + 4] = Item("check", "Wow", help="Makes the %s flash through their colours." % what)
        slider_row(it, base + 5, "Speed:", "speed of the colour change of the %s" % what)
    it[47] = separator()
    it[48] = Item("check", "Lines", help="Draws the lines between the points.")
    it[49] = user(POPUP, "Chooses the colour of the lines.")
    it[50] = Item("button", "Any", help="A random colour for the lines; with Option, for every mandala.")
    it[60] = separator()
    for first, axis, edit in [(61, "X", 65), (67, "Y", 72)]:
        it[first] = label("%s centre:" % axis)
        it[first + 1] = user(SLIDER, "Drag to move the centre; with Option, every mandala's.")
        it[first + 2] = value_text()
        it[edit - 1] = value_text()
        it[edit] = Item("edit", "", help="Type the %s centre, then press Return." % axis)
        it[edit + 1] = value_text()
    it[74] = user(PICTURE_CHECK, "Click in the prompter to place the centre.")
    it[140] = separator()
    it[141] = label("X radius:")
    it[142] = user(SLIDER, "Drag to set the width of the figure.")
    it[143] = user(PICTURE_CHECK, " ")
    it[144] = value_text()
    it[145] = value_text()
    it[146] = Item("edit", "", help="Type the X radius, then press Return.")
    it[147] = value_text()
    it[148] = user(PICTURE_CHECK, "Links the two radii: changing one changes the other.")
    it[149] = label("Y radius:")
    it[150] = user(SLIDER, "Drag to set the height of the figure.")
    it[151] = user(PICTURE_CHECK, " ")
    it[152] = value_text()
    it[154] = value_text()
    it[155] = Item("edit", "", help="Type the Y radius, then press Return.")
    it[156] = value_text()
    it[157] = user(PICTURE_CHECK, "Click in the prompter to set the radius.")
    it[223] = separator()
    for first, axis, edit in [(224, "X", 228), (230, "Y", 235)]:
        it[first] = label("Offset %s:" % axis)
        it[first + 1] = user(SLIDER, "Drag to move the offset centre.")
        it[first + 2] = value_text()
        it[edit - 1] = value_text()
        it[edit] = Item("edit", "", help="Type the offset %s, then press Return." % axis)
        it[edit + 1] = value_text()
    it[237] = user(PICTURE_CHECK, "Click in the prompter to place the offset centre.")
    it[303] = separator()
    it[304] = label("Points:")
    it[305] = user(SLIDER, "Drag to set the number of points.")
    it[306] = user(PICTURE_CHECK, " ")
    it[307] = value_text()
    it[308] = value_text()
    it[309] = Item("edit", "", help="Type the number of points, then press Return.")
    it[310] = value_text()
    it[311] = user(PICTURE_CHECK, "Links the skip to the number of points.")
    it[312] = label("Skip:")
    it[313] = user(SLIDER, "Drag to set how many points each line skips.")
    it[314] = user(PICTURE_CHECK, " ")
    it[315] = value_text()
    it[316] = header("Angles")
    it[317] = value_text()
    it[318] = Item("edit", "", help="Type the points skipped, then press Return.")
    it[319] = value_text()
    slider_row(it, 320, "Angle:", "angle of the first point")
    slider_row(it, 324, "Step:", "turn of each step")
    it[328] = separator()
    it[329] = label("Rotation:")
    it[330] = user(SLIDER, "Drag to set the start rotation.")
    it[331] = value_text()
    it[332] = header("Rotation")
    it[333] = value_text()
    it[334] = Item("edit", "", help="Type the start rotation in degrees, then press Return.")
    it[335] = value_text()
    it[336] = user(PICTURE_CHECK, "Click in the prompter to turn the mandala.")
    slider_row(it, 337, "Turn:", "turn of each frame")
    it[341] = separator()
    for s, (title, k) in enumerate(zip(SLOT_TITLES, SLOT_OFFSETS)):
        it[70 + k if s == 0 else (153 if s == 1 else 233)] = header(title)
        it[75 + k] = label("Path:")
        it[76 + k] = user(POPUP, "Chooses the path the %s follows." % title.lower().replace(" path", ""))
        it[77 + k] = label("Start at:")
        it[78 + k] = user(POPUP, "Chooses where on the line the path starts.")
        it[79 + k] = label("Corner:")
        it[80 + k] = user(POPUP, "Chooses where on the rectangle the path starts.")
        for first, text, help in PATH_SLIDER_ROWS:
            slider_row(it, first + k, text, help)
        it[113 + k] = label("Edit:")
        for n, text, help in [(114, "Add", "Click or drag in the prompter to add points at the end."),
                              (115, "Insert", "Click in the prompter to put a point before the selected one."),
                              (116, "Select", "Click points in the prompter to select them; Shift adds.")]:
            it[n + k] = Item("radio", text, help=help)
        it[117 + k] = Item("button", "Delete", help="Deletes the selected points.")
        it[118 + k] = user((1, 1), " ")
        it[120 + k] = user((1, 1), " ")
        it[121 + k] = value_text()
        for n in (119, 122, 123, 124):
            it[n + k] = user(REPEAT, "Moves the selected points.")
        it[133 + k] = label("At the end:")
        it[134 + k] = user((64, 18), "Chooses what happens when the path ends.")
        it[135 + k] = user((64, 18), "Chooses the mandalas the end of the path restarts.")
    missing = [n for n in range(1, 342) if n not in it]
    assert not missing, missing
    return it


def mandala_rows():
    rows = [[1, 2], [3, 4], [5, 6, 7], [8, 9, 10, 11], [12, 13, 14, 15], [16, 17, 19, 20], [18], [21]]
    rows += [[26], [22, 23, 24, 25], [27], [28, 29], [30, 31, 32, 33], [34], [35, 36, 37]]
    rows += [[38, 39], [40, 41, 42], [43, 44, 45, 46], [47], [48, 49, 50], [51, 52], [53, 54, 55],
             [56, 57, 58, 59]]
    rows += [[60], [61, 62, 63], [64, 65, 66], [67, 68, 69], [71, 72, 73, 74]]
    sections = {}

    def path_rows(k, container):
        r = [[container], [75 + k, 76 + k], [77 + k, 78 + k], [79 + k, 80 + k]]
        r += [[n + k, n + 1 + k, n + 2 + k, n + 3 + k] for n in (81, 85, 89, 93, 97, 101, 105, 109)]
        r += [[113 + k, 114 + k, 115 + k, 116 + k, 117 + k], [119 + k, 118 + k, 120 + k, 121 + k, 122 + k,
                                                              123 + k, 124 + k]]
        r += [[125 + k, 126 + k, 127 + k, 128 + k], [129 + k, 130 + k, 131 + k, 132 + k],
              [133 + k, 134 + k, 135 + k], [136 + k, 137 + k, 138 + k, 139 + k]]
        return r

    rows += path_rows(0, 70)
    rows += [[140], [141, 142, 143, 144], [145, 146, 147, 148], [149, 150, 151, 152], [154, 155, 156, 157]]
    rows += path_rows(83, 153)
    rows += [[223], [224, 225, 226], [227, 228, 229], [230, 231, 232], [234, 235, 236, 237]]
    rows += path_rows(163, 233)
    rows += [[303], [304, 305, 306, 307], [308, 309, 310, 311], [312, 313, 314, 315], [317, 318, 319]]
    rows += [[316], [320, 321, 322, 323], [324, 325, 326, 327], [328], [329, 330, 331], [333, 334, 335, 336]]
    rows += [[332], [337, 338, 339, 340], [341]]
    sections = {21: [26], 34: list(range(38, 60)), 70: list(range(75, 140)), 153: list(range(158, 223)),
                233: list(range(238, 303)), 316: list(range(320, 328)), 332: list(range(337, 341))}
    return rows, sections


def fit_sections(items, sections):
    for container, members in sections.items():
        top, left, _, right = items[container].rect
        bottom = max(items[n].rect[2] for n in members)
        items[container].rect = (top, 0, bottom + 2, WIDTH)


# ---------------------------------------------------------------------------------------------------------
# Overlay editor

def overlay_items():
    it = {}
    it[1] = Item("check", "Translucent", help="Makes the editor see-through; click twice quickly to hide it.")
    it[2] = user(KNIFE, "Starts and stops scrolling with the text editable.")
    it[3] = Item("check", "Overlays on", help="Shows the overlays in the prompter.")
    for n, text, help in [(4, "Remove All", "Removes every overlay."), (5, "Open\u2026",
                                                                        "Opens an overlay file."),
                          (6, "Save\u2026", "Saves the overlays in a file."),
                          (7, "Up", "Moves the current overlay up one place."),
                          (8, "Down", "Moves the current overlay down one place."),
                          (9, "First", "Moves the current overlay to the first place."),
                          (10, "Last", "Moves the current overlay to the last place."),
                          (11, "New", "Adds a new overlay at the end."),
                          (12, "Insert", "Inserts a new overlay before the current one."),
                          (13, "Copy", "Adds a copy of the current overlay."),
                          (14, "Remove", "Removes the current overlay."),
                          (19, "Picture\u2026", "Chooses the current overlay's picture."),
                          (26, "Reload", "Reads the current overlay's picture again."),
                          (61, "Flow Now", "Flows the text around the overlays again.")]:
        it[n] = Item("button", text, help=help)
    it[15] = label("Overlays:")
    it[16] = user((44, 18), "Chooses how many overlays there are.")
    it[17] = user((WIDTH - 8, 49), "Click an overlay to edit it; Shift-click to select several.")
    for n in (18, 20, 27, 37, 41, 43, 50, 52, 62, 79, 89, 99):
        it[n] = separator()
    it[21] = label("Width:")
    it[22] = Item("edit", "", help="Type the picture's width, then press Return.")
    it[23] = user(PICTURE_CHECK, "Keeps the picture's proportions when its width or height is typed.")
    it[24] = label("Height:")
    it[25] = Item("edit", "", help="Type the picture's height, then press Return.")
    it[28] = label("Show:")
    for n, text, help in [(29, "All", "Draws every overlay."), (30, "Selected",
                                                                "Draws the selected overlays."),
                          (31, "None", "Draws no overlay.")]:
        it[n] = Item("radio", text, help=help)
    it[32] = value_text()
    it[33] = label("Layer:")
    it[34] = user((80, 18), "Chooses whether the overlay lies under or over the text.")
    it[35] = label("Number:")
    it[36] = user((44, 18), "Moves the current overlay to another place in the list.")
    it[38] = label("Place:")
    it[39] = label("X:")
    it[40] = label("Y:")
    it[42] = user(REPEAT, "Moves the overlay.")
    for n in (47, 48, 49):
        it[n] = user(REPEAT, "Moves the overlay.")
    it[44] = Item("radio", "At a position", help="Places the overlay at a point of the prompter.")
    it[45] = Item("edit", "", help="Type the overlay's left edge, then press Return.")
    it[46] = Item("edit", "", help="Type the overlay's top edge, then press Return.")
    it[51] = user(PICTURE_CHECK, "Click in the prompter to place the overlay.")
    it[53] = Item("radio", "With the text", help="Ties the overlay to a place in the text.")
    it[54] = Item("edit", "", help="Type the text offset the overlay follows, then press Return.")
    for n, text in [(55, "Left"), (56, "Centre"), (57, "Right"), (58, "Full")]:
        it[n] = Item("radio", text, help="Aligns the overlay %s." % ("across the full width" if n == 58 else
                                                                       "to the " + text.lower()))
    it[59] = Item("check", "Scrolls with the text", help="Moves the overlay with the text.")
    it[60] = Item("check", "Text flows around", help="Keeps the text clear of the overlay.")
    it[63] = label("Effect:")
    it[64] = user(POPUP, "Chooses the overlay's colour effect.")
    for n, text, width in [(65, "Colour", 56), (66, "Red", 22), (67, "Green", 22), (68, "Blue", 22),
                           (69, "Amount", 60)]:
        it[n] = Item("static", text, size=(width, 16), disabled=True)
    for k in range(4):
        b = 70 + 10 * k
        it[b] = user((14, 14), "Turns this colour off and every one after it.")
        it[b + 1] = user((14, 14), "Adds another colour." if k < 3 else " ")
        it[b + 2] = user((16, 16), "Click to choose the colour.")
        for i, c in enumerate(("red", "green", "blue")):
            it[b + 3 + i] = Item("edit", "", size=(22, 16), help="Type the %s of the colour (0 to 255)." % c)
        it[b + 6] = user((30, 16), "Drag to set how strongly the colour shows.")
        it[b + 7] = Item("static", "", size=(20, 16), disabled=True)
        it[b + 8] = user((14, 14), "Click in the prompter to pick this colour from the picture.")
    it[109] = value_text()
    it[110] = Item("check", "Clear text box", help="Draws the text box clear over the overlays.")
    missing = [n for n in range(1, 111) if n not in it]
    assert not missing, missing
    return it


def overlay_rows():
    rows = [[1, 2], [3], [4, 5, 6], [7, 8, 9, 10], [11, 12, 13, 14], [15, 16, 35, 36], [17], [18], [19, 26],
            [20],
            [21, 22, 23, 24, 25], [27], [28, 29, 30, 31], [33, 34, 32], [37], [38, 44], [39, 45, 40, 46,
                                                                                         51], [41],
            [42, 47, 48, 49], [43], [53, 54], [50], [55, 56, 57, 58], [52], [59], [60], [61], [62], [63, 64],
            [65, 66, 67, 68, 69]]
    for k in range(4):
        b = 70 + 10 * k
        rows.append([b, b + 1, b + 2, b + 3, b + 4, b + 5, b + 6, b + 7, b + 8])
        rows.append([b + 9] if k < 3 else [109])
    rows.append([110])
    return rows


def menus():
    colors = []  # filled from the mandala's colour set when the editor opens
    shapes = ["Ellipse", "Rectangle", "Diamond", "Star", "Pentagon", "Hexagon", "Heart", "Lopsided Oval",
              "Sunburst", "Domed Oval", "Rounded Rectangle", "Triangle", "Cloud", "Cross"]
    rules = ["Fixed", "Cycle Up", "Cycle Down", "Back and Forth", "Random"]
    sets = ["Reds", "Oranges", "Yellows", "Greens", "Cyans", "Blues", "Purples", "Pinks", "Greys"]
    paths = ["None", "Line", "Rectangle", "Circle", "Path Points", "Any Path"]
    line_spots = ["Start", "Middle"]
    corners = ["Top Left", "Top Middle", "Top Right", "Right Middle", "Bottom Right", "Bottom Middle",
               "Bottom Left", "Left Middle"]
    end = ["Wrap", "-", "When the path ends:", "Wrap Around", "Bounce", "-", "And restart:", "Nothing Else",
           "Colours", "Centre Path", "Radius Path", "Offset Path", "Points and Angles"]
    extra = ["None", "-", "Restart mandalas:", "None"] + ["Mandala %d" % n for n in range(1, 33)]
    m = {
        552: ("Point colour", colors), 553: ("Help", []), 554: ("Mandalas", [str(n) for n in range(1, 11)]),
        555: ("Shape", shapes), 556: ("Line colour", colors), 557: ("Point colour rule", rules),
        558: ("Point colour set", sets), 559: ("Line colour", colors), 560: ("Line colour rule", rules),
        561: ("Line colour set", sets),
    }
    for s, name in enumerate(["Centre path", "Radius path", "Offset path"]):
        m[562 + s] = (name, paths)
        m[565 + s] = (name + " corner", corners)
        m[568 + s] = (name + " start", line_spots)
        m[571 + s] = (name + " end", end)
        m[574 + s] = (name + " restarts", extra)
    m.update({
        583: ("Overlays", [str(n) for n in range(1, 11)]),
        584: ("Layer", ["Under the text", "Over the text"]),
        585: ("Number", ["1"]),
        586: ("Help", []),
        587: ("Effect", ["None", "Plain", "Colours Clear", "Only the Colours"]),
    })
    return m


# The names the code gives the mandala editor's items (resource_names.h); a path item is named by its place
# in the centre path, the first of the three path slots.
MANDALA_NAMES = {
    1: "kSpiroTranslucentItem", 2: "kSpiroScrollKnifeItem", 3: "kSpiroUseAsBackgroundItem",
    4: "kSpiroClearTextBoxItem", 5: "kSpiroRemoveAllItem", 6: "kSpiroOpenItem", 7: "kSpiroSaveItem",
    8: "kSpiroPlaceUpItem", 9: "kSpiroPlaceDownItem", 10: "kSpiroPlaceFirstItem", 11: "kSpiroPlaceLastItem",
    12: "kSpiroNewItem", 13: "kSpiroInsertItem", 14: "kSpiroCopyItem", 15: "kSpiroRemoveItem",
    17: "kSpiroCountItem", 18: "kSpiroListItem", 19: "kSpiroRestartItem", 20: "kSpiroAnimateItem",
    23: "kSpiroShowAllItem", 24: "kSpiroShowSelectedItem", 25: "kSpiroShowCurrentItem",
    29: "kSpiroShapeItem", 30: "kSpiroEvenSpaceItem", 31: "kSpiroDotsItem", 32: "kSpiroPointColorItem",
    33: "kSpiroPointAnyColorItem", 35: "kSpiroLinesItem", 36: "kSpiroLineColorItem",
    37: "kSpiroLineAnyColorItem", 39: "kSpiroPointRuleItem", 41: "kSpiroPointSetItem",
    42: "kSpiroPointWowItem", 48: "kSpiroColorsLinesItem", 49: "kSpiroColorsLineColorItem",
    50: "kSpiroColorsLineAnyColorItem", 52: "kSpiroLineRuleItem", 54: "kSpiroLineSetItem",
    55: "kSpiroLineWowItem", 75: "kSpiroPathLabelItem", 76: "kSpiroPathTypeItem",
    78: "kSpiroPathLineStartItem", 80: "kSpiroPathCornerItem", 114: "kSpiroPathAddItem",
    115: "kSpiroPathInsertItem", 116: "kSpiroPathSelectItem", 117: "kSpiroPathDeleteItem",
    134: "kSpiroPathEndItem", 135: "kSpiroPathRestartsItem", 139: "kSpiroPathRepeatZoomItem",
    148: "kSpiroRadiiLinkedItem", 311: "kSpiroSkipLinkedItem",
    # The section headers, of which one at most is open.
    21: "kSpiroTextSection", 34: "kSpiroColorSection", 70: "kSpiroCenterPathSection",
    153: "kSpiroRadiusPathSection", 233: "kSpiroOffsetPathSection", 316: "kSpiroAngleSection",
    332: "kSpiroRotationSection",
    # The keyword text and the rules drawn between the groups of items.
    26: "kSpiroKeywordTextItem", 27: "kSpiroShapeRuleItem", 47: "kSpiroLinesRuleItem",
    60: "kSpiroCenterRuleItem", 140: "kSpiroRadiiRuleItem", 223: "kSpiroOffsetRuleItem",
    303: "kSpiroPointsRuleItem", 328: "kSpiroRotationRuleItem", 341: "kSpiroEndRuleItem",
    # The sliders, and the typed fields and range texts (low, high) beside some of them.
    44: "kSpiroPointSpeedItem", 57: "kSpiroLineSpeedItem", 62: "kSpiroXCenterItem",
    64: "kSpiroXCenterLowItem", 65: "kSpiroXCenterField", 66: "kSpiroXCenterHighItem",
    68: "kSpiroYCenterItem", 71: "kSpiroYCenterLowItem", 72: "kSpiroYCenterField",
    73: "kSpiroYCenterHighItem", 82: "kSpiroPathAnchorItem", 86: "kSpiroPathLengthItem",
    90: "kSpiroPathWidthItem", 94: "kSpiroPathHeightItem", 98: "kSpiroPathXRadiusItem",
    102: "kSpiroPathYRadiusItem", 106: "kSpiroPathDensityItem", 110: "kSpiroPathRotateItem",
    126: "kSpiroPathFrequencyItem", 130: "kSpiroPathDistanceItem", 137: "kSpiroPathRepeatItem",
    142: "kSpiroXRadiusItem", 143: "kSpiroXRadiusAcrossItem", 145: "kSpiroXRadiusLowItem",
    146: "kSpiroXRadiusField", 147: "kSpiroXRadiusHighItem", 150: "kSpiroYRadiusItem",
    151: "kSpiroYRadiusUpDownItem", 154: "kSpiroYRadiusLowItem", 155: "kSpiroYRadiusField",
    156: "kSpiroYRadiusHighItem", 225: "kSpiroOffsetXItem", 227: "kSpiroOffsetXLowItem",
    228: "kSpiroOffsetXField", 229: "kSpiroOffsetXHighItem", 231: "kSpiroOffsetYItem",
    234: "kSpiroOffsetYLowItem", 235: "kSpiroOffsetYField", 236: "kSpiroOffsetYHighItem",
    305: "kSpiroPointsItem", 306: "kSpiroPointsAcrossItem", 308: "kSpiroPointsLowItem",
    309: "kSpiroPointsField", 310: "kSpiroPointsHighItem", 313: "kSpiroSkipItem",
    314: "kSpiroSkipUpDownItem", 317: "kSpiroSkipLowItem", 318: "kSpiroSkipField",
    319: "kSpiroSkipHighItem", 321: "kSpiroAngleItem", 325: "kSpiroAngleStepItem",
    330: "kSpiroRotationItem", 333: "kSpiroRotationLowItem", 334: "kSpiroRotationField",
    335: "kSpiroRotationHighItem", 338: "kSpiroTurnItem",
    # The centre path's buttons that move its selected points.
    119: "kSpiroPathMoveUpItem", 122: "kSpiroPathMoveLeftItem", 123: "kSpiroPathMoveDownItem",
    124: "kSpiroPathMoveRightItem",
    # The clicks in the prompter picture that place the centre, radius, offset and rotation.
    74: "kDesignCenterItem", 157: "kDesignRadiusItem", 237: "kDesignOffsetItem", 336: "kDesignRotationItem",
    # The first and last members of the sections not named above.
    38: "kSpiroPointRuleLabelItem", 59: "kSpiroLineSpeedZoomItem", 320: "kSpiroAngleLabelItem",
    327: "kSpiroAngleStepZoomItem", 337: "kSpiroTurnLabelItem", 340: "kSpiroTurnZoomItem",
}

# The overlay editor's; a colour row's item is named by its place in the first row.
OVERLAY_NAMES = {
    1: "kOverlayTranslucentItem", 2: "kOverlayScrollKnifeItem", 3: "kOverlaysOnItem",
    4: "kOverlayRemoveAllItem", 5: "kOverlayOpenItem", 6: "kOverlaySaveItem", 7: "kOverlayPlaceUpItem",
    8: "kOverlayPlaceDownItem", 9: "kOverlayPlaceFirstItem", 10: "kOverlayPlaceLastItem",
    11: "kOverlayNewItem", 12: "kOverlayInsertItem", 13: "kOverlayCopyItem", 14: "kOverlayRemoveItem",
    16: "kOverlayCountItem", 17: "kOverlayListItem", 19: "kOverlayPictureItem", 22: "kOverlayWidthItem",
    23: "kOverlayKeepProportionsItem", 25: "kOverlayHeightItem", 26: "kOverlayReloadItem",
    29: "kOverlayShowAllItem", 30: "kOverlayShowSelectedItem", 31: "kOverlayShowNoneItem",
    34: "kOverlayLayerItem", 36: "kOverlayNumberItem", 44: "kOverlayAtPositionItem", 45: "kOverlayXItem",
    46: "kOverlayYItem", 53: "kOverlayWithTextItem", 54: "kOverlayTextOffsetItem",
    55: "kOverlayAlignLeftItem", 56: "kOverlayAlignCentreItem", 57: "kOverlayAlignRightItem",
    58: "kOverlayAlignFullItem", 59: "kOverlayScrollsWithTextItem", 60: "kOverlayTextFlowsAroundItem",
    61: "kOverlayFlowNowItem", 64: "kOverlayEffectItem", 70: "kOverlaySlotOffItem",
    71: "kOverlaySlotAddItem", 72: "kOverlaySlotSwatchItem", 73: "kOverlaySlotRedItem",
    75: "kOverlaySlotBlueItem", 76: "kOverlaySlotAmountItem", 77: "kOverlaySlotAmountTextItem",
    78: "kOverlaySlotPickItem", 105: "kOverlayLastSlotBlueItem", 108: "kOverlayLastSlotPickItem",
    106: "kOverlayLastSlotAmountItem", 110: "kOverlayClearTextBoxItem",
    # The arrow buttons that move the selected overlay.
    42: "kOverlayMoveUpItem", 47: "kOverlayMoveLeftItem", 48: "kOverlayMoveDownItem", 49: "kOverlayMoveRightItem",
    # The picture box a design click places the overlay by.
    51: "kOverlayDesignPosition",
    # The rules drawn between the groups of items; a colour row's rule is named in the first row.
    18: "kOverlayPictureRuleItem", 20: "kOverlaySizeRuleItem", 27: "kOverlayShowRuleItem",
    37: "kOverlayPlaceRuleItem", 41: "kOverlayArrowsRuleItem", 43: "kOverlayWithTextRuleItem",
    50: "kOverlayAlignRuleItem", 52: "kOverlayScrollsRuleItem", 62: "kOverlayEffectRuleItem",
    79: "kOverlaySlotRuleItem",
}

# The menus the code names, and the items it tells apart: those of the centre path's end menu stand for the
# same items of the radius and offset paths' menus.
# The path menus come three in a row, for the centre, radius and offset paths; the first is named.
MENU_NAMES = {552: "kSpiroPointColorMenu", 553: "kMandalaEditorHelpMenu", 554: "kSpiroListMenu",
              555: "kSpiroShapeMenu", 556: "kSpiroLineColorMenu", 557: "kSpiroPointRuleMenu",
              558: "kSpiroPointSetMenu", 559: "kSpiroColorsLineColorMenu", 560: "kSpiroLineRuleMenu",
              561: "kSpiroLineSetMenu", 562: "kSpiroPathTypeMenu", 565: "kSpiroPathCornerMenu",
              568: "kSpiroPathLineStartMenu", 571: "kSpiroPathEndMenu", 574: "kSpiroPathRestartsMenu",
              583: "kOverlayListMenu", 584: "kOverlayLayerMenu", 585: "kOverlayNumberMenu",
              586: "kOverlayEditorHelpMenu", 587: "kOverlayEffectMenu"}
MENU_ITEM_NAMES = {571: {1: "kSpiroEndShownItem", 4: "kSpiroEndWrapAroundItem", 5: "kSpiroEndBounceItem",
                         8: "kSpiroEndRestartNothingItem", 9: "kSpiroEndRestartColorsItem",
                         10: "kSpiroEndRestartCentreItem", 11: "kSpiroEndRestartRadiusItem",
                         12: "kSpiroEndRestartOffsetItem", 13: "kSpiroEndRestartAnglesItem"},
                   574: {1: "kSpiroRestartsShownItem", 4: "kSpiroRestartsNoneItem",
                         5: "kSpiroRestartsFirstItem"}}


def write():
    mandala = mandala_items()
    rows, sections = mandala_rows()
    placed = [n for row in rows for n in row]
    assert sorted(placed) == list(range(1, 342)), "mandala rows"
    place_rows(mandala, rows, WIDTH, top=4)
    fit_sections(mandala, sections)
    overlay = overlay_items()
    orows = overlay_rows()
    assert sorted(n for row in orows for n in row) == list(range(1, 111)), "overlay rows"
    oheight = place_rows(overlay, orows, WIDTH, top=4)

    out = ["# The mandala editor: window and dialog 207 and its 341 items across the item lists 207 to 214.",
           "# Sections (21, 34, 70, 153, 233, 316, 332) are headers whose rectangles hold their members; the",
           "# pop-ups, sliders, zoom buttons, picture boxes and separators are user items that the editor",
           "# gives their kinds. Item 341 closes the column.", ""]
    for kind in ("WIND", "DLOG"):
        name = " as kMandalaEditorWindowID" if kind == "WIND" else ""
        out.append("resource '%s' 207%s \"Mandalas\" {" % (kind, name))
        out.append("    rect 45 440 850 660")  # the editor fits its height to the sections open
        out.append("    proc 1984")
        out.append("    visible false")
        out.append("    goaway true")
        out.append("    title \"Mandalas\"")
        if kind == "DLOG":
            out.append("    items 207")
        out.append("}")
        out.append("")
    write_lists(out, mandala, [(207, 1, 20), (208, 21, 69), (209, 70, 139), (210, 140, 152), (211, 153, 222),
                               (212, 223, 232), (213, 233, 302), (214, 303, 341)], MANDALA_NAMES,
                {207: "kMandalaEditorFirstItemList", 214: "kMandalaEditorLastItemList"})
    out.append("# One help line per mandala editor item, shown by a control-click on the item.")
    write_help(out, 155, "Mandala editor help", mandala, 341, "kMandalaEditorHelpLines")
    out.append("")

    oout = ["# The overlay editor: window and dialog 220 and its 110 items in one column. The pop-ups,",
            "# sliders, swatches, arrows, picture boxes and separators are user items that the editor",
            "# gives their kinds. Item 110 closes the column.", ""]
    for kind in ("WIND", "DLOG"):
        name = " as kOverlayEditorWindowID" if kind == "WIND" else ""
        oout.append("resource '%s' 220%s \"Overlays\" {" % (kind, name))
        oout.append("    rect 45 440 %d 660" % (45 + oheight))
        oout.append("    proc 1984")
        oout.append("    visible false")
        oout.append("    goaway true")
        oout.append("    title \"Overlays\"")
        if kind == "DLOG":
            oout.append("    items 220")
        oout.append("}")
        oout.append("")
    write_lists(oout, overlay, [(220, 1, 110)], OVERLAY_NAMES, {220: "kOverlayEditorItemList"})
    oout.append("# One help line per overlay editor item, shown by a control-click on the item.")
    write_help(oout, 158, "Overlay editor help", overlay, 110, "kOverlayEditorHelpLines")
    oout.append("")

    mout = ["# The pop-up menus of the mandala and overlay editors. The point and line colour menus are",
            "# filled from the mandala's colour set when the editor opens; the end menus get their",
            "# symbols then.", ""]
    for menu_id, (title, entries) in sorted(menus().items()):
        write_menu(mout, menu_id, title, entries, MENU_NAMES.get(menu_id, ""), MENU_ITEM_NAMES.get(menu_id))
        mout.append("")
    return out, oout, mout
