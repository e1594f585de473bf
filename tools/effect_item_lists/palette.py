"""The format palette: its 996 items in sixteen panels, its pop-up menus and its help lines."""
from layout import Item, place_rows, write_help, write_lists, write_menu
from palette_names import MENU_ITEM_NAMES, MENU_NAMES, NAMES

WIDTH = 200  # the panel column; the scroll bar stands right of it
COUNT = 996

HEADERS = [4, 41, 126, 160, 170, 238, 295, 324, 341, 354, 362, 439, 452, 568, 689, 744]
PANEL_END = HEADERS[1:] + [COUNT + 1]
# The panel titles, as the palette's title list has them; the headers carry them too.
PANEL_TITLES = ["Characters", "Page", "Layout", "Extras", "Special", "Book Information", "Other Text",
                "Chapters", "Add Media", "View Media", "Sections and Pages", "Add or Modify", "Customize",
                "Text Widgets", "Effects", "Events and Actions"]


def span(a, b):
    return list(range(a, b + 1))


# Rows of each panel as (item above, members), in the palette's order.
def panel_rows():
    rows = {}
    rows[4] = [(4, span(5, 6)), (6, span(7, 10)), (10, span(11, 13)), (13, span(14, 21)), (21, span(22, 23)),
               (23, span(24, 31)), (31, span(32, 39)), (39, [40])]
    rows[41] = [(41, span(42, 43)), (43, span(44, 51)), (51, span(52, 53)), (53, span(54, 61)),
                (61, span(62, 63)), (63, span(64, 71)), (71, span(72, 73)), (73, [74]), (74, span(75, 81)),
                (79, span(82, 85)), (85, span(86, 87)), (87, span(88, 95)), (95, span(96, 97)),
                (97, span(98, 105)), (105, span(106, 107)), (107, span(108, 109)), (109, span(110, 111)),
                (111, span(112, 113)), (113, span(114, 115)), (115, span(116, 118)), (118, span(119, 124)),
                (124, [125])]
    rows[126] = [(126, span(127, 128)), (128, [129]), (129, span(130, 131)), (131, span(132, 134)),
                 (134, [135]), (135, span(136, 137)), (137, span(138, 145)), (145, span(146, 147)),
                 (147, span(148, 149)), (149, span(150, 151)), (151, span(152, 159))]
    rows[160] = [(160, [161]), (161, [162]), (162, span(163, 164)), (164, span(165, 166)), (166, [167]),
                 (167, [168]), (168, [169])]
    rows[170] = [(170, span(171, 172)), (172, span(173, 175)), (175, span(176, 181)), (181, [182]),
                 (182, span(183, 184)), (184, span(185, 187)), (187, span(188, 193)), (193, span(194, 195)),
                 (195, [196]), (196, span(197, 198)), (198, [199]), (199, [200]), (200, span(201, 202)),
                 (202, [203]), (203, span(204, 216)), (214, span(217, 218)), (218, span(219, 231)),
                 (229, span(232, 233)), (233, [234]), (234, [235]), (235, span(236, 237))]
    rows[238] = [(238, span(239, 240)), (240, [241]), (241, [242]), (242, [243]), (243, [244]),
                 (244, span(245, 248)), (248, [249]), (249, [250]), (250, span(251, 252)), (252, span(253,
                                                                                                      254)),
                 (254, [255]), (255, span(256, 262)), (260, span(263, 264)), (263, [265]), (265, span(266,
                                                                                                      278)),
                 (276, span(279, 280)), (280, span(281, 282)), (282, [283])] + \
        [(n - 1, [n]) for n in span(284, 294)]
    rows[295] = [(295, [296])] + [(n - 1, [n]) for n in span(297, 321)] + [(295, [322]), (322, [323])]
    rows[324] = [(324, span(325, 330)), (328, span(331, 334)), (334, [335])] + \
        [(n - 1, [n]) for n in span(336, 340)]
    rows[341] = [(341, span(342, 343)), (343, span(344, 345)), (345, span(346, 347)), (347, span(348, 350)),
                 (350, span(351, 352)), (352, [353])]
    rows[354] = [(354, span(355, 356)), (356, span(357, 358)), (358, [359]), (359, [360]), (360, [361])]
    sections = [(362, span(363, 364)), (364, [365]), (365, span(366, 367)), (367, span(368, 369)),
                (369, span(370, 375)), (375, span(376, 379)), (379, span(380, 381)), (381, [382]),
                (382, span(383, 384)), (384, span(385, 392)), (392, span(393, 394)), (394, span(395, 400)),
                (400, [401])]
    sections += [(401, span(402, 403))] + [(n - 1, [n, n + 1]) for n in range(404, 430, 2)]
    sections += [(429, [430]), (430, span(431, 432)), (432, span(433, 434)), (434, span(435, 437)),
                 (437, [438])]
    rows[362] = sections
    rows[439] = [(439, span(440, 441)), (441, span(442, 443)), (443, span(444, 445)), (445, span(446, 447)),
                 (447, span(448, 449)), (449, span(450, 451))]
    custom = [(452, span(453, 454)), (454, [455]), (455, span(456, 468)), (466, span(469, 470)),
              (470, span(471, 472)), (472, span(473, 475)), (474, span(476, 477)), (477, [478]),
              (478, span(479, 491)), (489, span(492, 493))]
    custom += [(n - 1, [n, n + 1]) for n in range(494, 513, 2)]
    custom += [(513, span(514, 521)), (521, span(522, 523))]
    custom += [(n - 1, [n, n + 1]) for n in range(524, 543, 2)]
    custom += [(543, [544]), (544, span(545, 546)), (546, span(547, 549)), (549, span(550, 551)), (551,
                                                                                                   [552]),
               (552, [553]), (553, span(554, 555)), (555, span(556, 557)), (557, span(558, 559)), (559,
                                                                                                   [560]),
               (560, [561]), (561, span(562, 563)), (563, span(564, 565)), (564, span(566, 567))]
    rows[452] = custom
    rows[568] = [(568, span(569, 570)), (570, span(571, 574)), (574, span(575, 577)), (577, span(578, 585)),
                 (585, span(586, 587)), (587, span(588, 595)), (595, span(596, 603)), (603, span(604, 605)),
                 (605, span(606, 613)), (613, span(614, 615)), (615, span(616, 623)), (623, span(624, 625)),
                 (625, span(626, 633)), (633, span(634, 635)), (635, [636]), (636, span(637, 643)),
                 (641, span(644, 647)), (647, [648]), (648, [649]), (649, span(650, 651)), (651, span(652,
                                                                                                      654)),
                 (654, span(655, 660)), (660, span(661, 662)), (662, span(663, 664)), (664, span(665, 666)),
                 (666, span(667, 669)), (669, span(670, 671)), (671, [672]), (672, span(673, 674)),
                 (674, span(675, 682)), (682, [683]), (683, [684]), (684, span(685, 688))]
    rows[689] = [(689, span(690, 691)), (691, span(692, 699)), (699, span(700, 701)), (701, span(702, 703)),
                 (703, span(704, 705)), (705, span(706, 707)), (707, [708]), (708, span(709, 710)), (710,
                                                                                                     [711]),
                 (711, span(712, 713)), (713, [714]), (714, span(715, 716)), (716, span(717, 718)),
                 (718, span(719, 722)), (722, span(723, 724)), (724, [725]), (725, span(726, 729)),
                 (729, span(730, 731)), (731, span(732, 733)), (733, span(734, 737)), (737, span(738, 739)),
                 (739, span(740, 741)), (741, span(742, 743))]
    events = [(744, span(745, 746)), (746, span(747, 748)), (748, [749]), (749, span(750, 755)),
              (755, span(756, 757)), (757, span(758, 761)), (761, span(762, 763)), (763, span(764, 769)),
              (769, span(770, 771)), (771, [772]), (772, span(773, 774)), (774, span(775, 776)),
              (776, span(777, 778)), (778, span(779, 780)), (780, span(781, 782)), (782, [783]), (783, [784]),
              (784, span(785, 786)), (786, span(787, 788)), (788, span(789, 790)), (790, span(791, 796)),
              (796, span(797, 802)), (802, span(803, 804)), (804, span(805, 806)), (806, span(807, 810)),
              (810, span(811, 823)), (811, span(824, 825)), (825, span(826, 828)), (828, span(829, 835)),
              (835, span(836, 839)), (837, span(840, 843)), (841, span(844, 846)), (846, span(847, 850)),
              (848, span(851, 858)), (856, span(859, 862)), (860, span(863, 866)), (864, span(867, 869)),
              (869, span(870, 872)), (872, span(873, 874)), (874, span(875, 876)), (876, span(877, 880)),
              (880, span(881, 883)), (883, span(884, 891)), (891, span(892, 893)), (893, span(894, 901)),
              (901, span(902, 903)), (903, span(904, 911)), (911, span(912, 913)), (912, span(914, 915)),
              (915, span(916, 917)), (917, span(918, 920)), (920, span(921, 923)), (923, span(924, 926)),
              (926, span(927, 928)), (928, span(929, 930)), (930, span(931, 932)), (932, [933]), (933, [934]),
              (934, span(935, 936)), (936, span(937, 938)), (938, span(939, 940)), (940, span(941, 942)),
              (941, span(943, 944)), (944, span(945, 947)), (947, span(948, 949)), (949, span(950, 951)),
              (951, span(952, 953)), (953, span(954, 955)), (955, span(956, 957)), (957, span(958, 959)),
              (959, span(960, 961)), (961, span(962, 964)), (964, span(965, 967)), (967, [968]),
              (968, span(969, 974)), (974, span(975, 977)), (977, span(978, 983)), (983, span(984, 989)),
              (989, span(990, 995)), (995, [996])]
    rows[744] = events
    return rows


# Pop-up item -> menu ID.
POPUPS = {
    6: 400, 13: 401, 23: 402,
    43: 403, 53: 404, 63: 405, 73: 427, 87: 406, 97: 407, 107: 408, 111: 409, 115: 410, 118: 411,
    131: 412, 134: 413, 137: 414, 149: 416, 151: 417,
    164: 418,
    172: 419, 184: 420, 198: 426, 237: 421,
    240: 428, 252: 429, 254: 430, 280: 510, 282: 511,
    343: 431, 345: 432, 347: 433,
    356: 435, 358: 436,
    364: 437, 367: 470, 384: 438, 394: 471, 432: 506, 434: 440,
    445: 441, 447: 442, 449: 443,
    477: 472, 493: 507, 495: 526, 497: 527, 499: 528, 501: 529, 503: 530, 505: 532, 507: 525, 509: 533,
    511: 534, 513: 535, 523: 536, 525: 508, 531: 509, 533: 537, 535: 538, 537: 531, 539: 539, 543: 540,
    546: 505, 549: 455, 551: 456, 555: 457, 557: 458, 559: 512, 567: 513,
    570: 444, 577: 445, 587: 446, 605: 447, 615: 448, 625: 449, 635: 450, 651: 451, 654: 452, 666: 453,
    674: 454,
    691: 459, 701: 460, 705: 461, 710: 514, 713: 515, 716: 516, 718: 517, 724: 518, 731: 519, 733: 520,
    739: 521, 741: 522, 743: 523,
    746: 491, 757: 473, 776: 492, 778: 478, 780: 479, 782: 480, 786: 462, 788: 464, 790: 493, 806: 483,
    825: 494, 846: 468, 869: 467, 876: 486, 883: 487, 893: 488, 903: 489, 915: 490, 920: 497, 928: 481,
    930: 482, 932: 498, 936: 501, 938: 502, 940: 503, 944: 495, 949: 465, 951: 484, 953: 485, 957: 466,
    961: 496, 977: 499,
}

COLOR_POPUPS = [23, 43, 53, 63, 87, 97, 137, 151, 384, 513, 587, 605, 615, 625, 674, 691, 778, 893, 903]

UP_ARROWS = [77, 80, 206, 209, 212, 215, 221, 224, 227, 230, 258, 261, 268, 271, 274, 277, 458, 461, 464,
             467, 481,
             484, 487, 490, 639, 642, 813, 816, 819, 822, 831, 834, 838, 842, 849, 854, 857, 861, 865]
DOWN_ARROWS = [n + 1 for n in UP_ARROWS]
STEPPERS = [326, 371, 751, 765, 792, 798, 970, 979, 985, 991]
STEPPER_ITEMS = [n + d for n in STEPPERS for d in (0, 1, 3, 4)]
FONT_BUTTONS = span(7, 10) + span(571, 574) + span(877, 880)
LIGHT_RANGES = [(24, 31), (44, 51), (54, 61), (64, 71), (88, 95), (98, 105), (138, 145), (152, 159), (385,
                                                                                                      392),
                (514, 521), (588, 595), (606, 613), (616, 623), (626, 633), (675, 682), (692, 699), (894,
                                                                                                     901),
                (904, 911)]
LIGHTS = [n for a, b in LIGHT_RANGES for n in span(a, b)]
RECENT_VALUES = span(14, 21) + span(119, 124) + [217, 218, 232, 233, 469, 470] + span(578, 585) + \
    span(655, 660) + span(807, 810) + span(884, 891)
# Recent rectangles read "left,top,right,bottom": wide enough for four numbers.
RECENT_RECTANGLES = [217, 218, 232, 233, 469, 470]
RECENT_PICTURES = span(176, 181) + span(188, 193) + span(395, 400)
STRIPS = [174, 186, 349]
STRIP_ARROWS = [173, 175, 185, 187, 348, 350]
SLIDERS = [109, 113, 147, 166, 553, 703, 707, 913]
MULTI_LINE = [284, 286, 288, 290, 292, 294] + list(range(297, 324, 2)) + [338, 340, 649, 934]
LINES = [918, 924]
SWATCH = 968
PREVIEW = 360
EDITS = [12, 76, 79, 117, 133, 205, 208, 211, 214, 220, 223, 226, 229, 246, 248, 257, 260, 267, 270, 273,
         276, 328,
         332, 334, 369, 373, 377, 379, 443, 457, 460, 463, 466, 480, 483, 486, 489, 527, 529, 541, 563, 576,
         638,
         641, 653, 664, 671, 686, 688, 753, 759, 761, 763, 767, 774, 794, 800, 804, 812, 815, 818, 821, 827,
         830,
         833, 837, 841, 845, 848, 853, 856, 860, 864, 871, 882, 923, 926, 942, 946, 955, 959, 963, 966, 972,
         976,
         981, 987, 993]
# The radio groups by the number the palette gives each group.
RADIO_GROUPS = {1: [82, 83], 2: [84, 85], 4: [440, 441], 5: [644, 645], 6: [646, 647], 7: [668, 669],
                8: [747, 748], 9: [851, 867, 873], 10: [916, 921], 11: [721, 722], 12: [728, 729],
                13: [736, 737]}
RADIOS = [n for group in RADIO_GROUPS.values() for n in group]
# The rows of face boxes (plain, bold, ... extended) and of line-style radios (single, double; twice), by
# their first items.
FACE_BOXES = [32, 596]
LINE_RADIOS = [82, 644]
FACE_NAMES = ["Plain", "Bold", "Italic", "Underline", "Strike-out", "Shadow", "Condensed", "Extended"]

# The texts of check boxes, buttons and radio buttons.
TEXTS = {
    1: "Translucent",
    40: "Styled text",
    82: "Single", 83: "Double", 84: "Single", 85: "Double",
    125: "Scroll in capitals",
    127: "Full screen", 128: "Looping text",
    129: "Positions from the cue", 130: "Show the cue picture",
    135: "Hide the background window",
    161: "Delayed start", 162: "Chime", 165: "Momentum", 167: "Pause at bookmarks",
    168: "Allow the hand tool", 169: "Allow turbo",
    173: "<", 175: ">", 185: "<", 187: ">", 348: "<", 350: ">",
    195: "Open", 196: "Clear",
    199: "Fit the picture", 200: "Keep proportions", 201: "Loop the movie", 202: "Movie sound",
    234: "Mirror left to right", 235: "Flip top to bottom",
    241: "Show the title page", 242: "Show page numbers", 243: "Show the contents",
    244: "Show chapter titles",
    249: "Allow bookmarks", 250: "Allow notes",
    256: "Header", 263: "Footer", 266: "Margins",
    352: "Preview", 353: "Add to Book",
    359: "Show", 361: "Remove",
    365: "Section starts a chapter",
    380: "Add Page", 381: "Insert Page", 382: "Delete Page",
    393: "Shaped page",
    430: "Page is locked",
    435: "Up", 436: "Find", 437: "Down", 438: "Delete",
    440: "Modify", 441: "Add",
    451: "Add Element",
    453: "Visible", 454: "Locked",
    471: "Fit", 472: "Natural Size", 474: "Clear",
    512: "Outline", 532: "Polygon",
    544: "Border", 547: "Shadow", 552: "Fade", 560: "Clip to page", 561: "Wrap text", 562: "Snap to grid",
    564: "Hidden", 565: "Print", 566: "Link",
    644: "Left", 645: "Right", 646: "Top", 647: "Bottom",
    661: "Editable", 662: "Auto size",
    668: "Forward", 669: "Backward",
    672: "Frame",
    683: "Scroll bar", 684: "Word wrap",
    708: "Enter effect", 711: "Leave effect", 714: "Hover effect", 719: "Repeat",
    721: "Loop", 722: "Once", 725: "Reverse", 726: "Spin",
    728: "Clockwise", 729: "Counter-clockwise", 734: "Pulse", 736: "Grow", 737: "Shrink", 742: "Sound",
    747: "Book events", 748: "Default events",
    772: "Go to Page", 783: "Copy Default", 784: "Delete Event",
    836: "Wait for click", 840: "Keep running", 847: "Repeat",
    851: "Show", 859: "Fade in", 863: "Fade out", 867: "Hide", 873: "Toggle",
    916: "Inside", 921: "Outside",
    969: "Jump to next", 978: "Jump back", 984: "Repeat count", 990: "Stop after",
}
# The template elements 1 to 28, named as the book names them.
ELEMENT_NAMES = ["Title", "Subtitle", "Body Text", "Caption", "Picture", "Movie", "Sound", "Music",
                 "Backdrop",
                 "Shape", "Button", "Link", "Note", "Quote", "Header", "Footer", "Page Number", "Text Widget",
                 "Animation", "Colouring Picture", "Live Video", "Spoken Text", "Sound Effect",
                 "Chapter Title",
                 "Section Title", "Contents", "Index", "Frame"]
for n in span(402, 429):
    TEXTS[n] = ELEMENT_NAMES[n - 402]
for i, n in enumerate(span(32, 39)):
    TEXTS[n] = FACE_NAMES[i]
for i, n in enumerate(span(596, 603)):
    TEXTS[n] = FACE_NAMES[i]

# Labels: the static texts before the controls they name, by item number.
LABELS = {
    5: "Font:", 11: "Size:", 22: "Colour:",
    42: "Shadow:", 52: "Underline:", 62: "Strike-out:", 72: "Shadow blur:", 75: "Shadow offset:",
    86: "Background colour:", 96: "Text box colour:", 106: "Text box:", 108: "Box opacity:", 110: "Text style:",
    112: "Text fade:", 114: "Alignment:", 116: "Spacing:",
    127: "Cue", 132: "Cue place:", 136: "Hidden background:", 146: "Opacity:", 148: "Highlight:", 150: "Colour:",
    163: "Chime:", 171: "Text shape:", 182: "Recent shapes", 183: "Background:", 194: "Recent files",
    197: "Folder:", 203: "Text box", 204: "Top, left:", 219: "Picture box", 236: "Rotation:",
    239: "Book style:", 245: "First number:", 247: "Second number:", 251: "Page size:", 253: "Paper:",
    255: "Page height and width:", 265: "Margins: top, left, height, width", 279: "Number style:", 281: "Number place:",
    # The book's texts: each holds the text of the section of its kind (the section menu's order).
    283: "Title page:", 285: "Description:", 287: "Copyright:", 289: "Dedication:", 291: "Contents:",
    293: "Index:",
    296: "Cover:", 298: "Inside cover:", 300: "Foreword:", 302: "Preface:", 304: "Acknowledgements:",
    306: "Introduction:", 308: "Prologue:", 310: "Part opening:", 312: "Epilogue:", 314: "Afterword:",
    316: "Appendix:", 318: "Glossary:", 320: "Bibliography:", 322: "Notes:",
    325: "Chapter:", 331: "Title:", 333: "Starts at line:", 335: "Chapter texts", 337: "Opening:",
    339: "Closing:",
    342: "Kind:", 344: "Choose:", 346: "Folder:", 351: "Selected:",
    355: "Kind:", 357: "Medium:",
    363: "Section:", 366: "Section kind:", 368: "Sections:", 370: "Page:", 376: "Pages:", 383: "Page colour:",
    401: "Elements on the page:", 431: "Page style:", 433: "Element:",
    442: "Name:", 444: "Element kind:", 446: "Media kind:", 448: "Medium:", 450: "",
    455: "Position and size", 473: "Picture data", 476: "Fit:", 478: "Rectangle",
    492: "Options:", 522: "Fill:", 545: "Border style:", 548: "Shadow offset:", 550: "Shadow side:",
    554: "Fade:", 556: "Speed:", 558: "Steps:", 563: "Grid:",
    569: "Font:", 575: "Size:", 586: "Colour:", 604: "Shadow:", 614: "Outline:", 624: "Glow:",
    634: "Text kind:", 636: "Text box size", 648: "Text:", 650: "Alignment:", 652: "Spacing:",
    663: "Limit:", 665: "Speed:", 667: "Order:", 670: "Margin:", 673: "Frame colour:",
    685: "Lines:", 687: "Columns:",
    690: "Tint:", 700: "Enter:", 702: "Enter speed:", 704: "Leave:", 706: "Leave speed:", 709: "Enter with:",
    712: "Leave with:", 715: "Hover with:", 717: "Cursor:", 723: "Repeat kind:", 730: "Spin kind:",
    732: "Spin speed:", 738: "Pulse kind:", 740: "Pulse speed:",
    745: "Event:", 749: "Event kind", 750: "Event:", 756: "Kind:", 758: "Page:", 762: "Start:",
    764: "Number:", 770: "Page:", 771: "", 773: "Delay:", 775: "Trigger:", 777: "Colour:", 779: "Cursor:",
    781: "Sound:", 785: "Action:", 787: "Target:", 789: "Mode:", 791: "From:", 797: "To:", 803: "Time:",
    805: "Element:", 811: "Rectangle:", 824: "Transition:", 826: "Duration:", 829: "Steps:",
    844: "Volume:", 870: "Times:", 874: "Text", 875: "Font:", 881: "Size:", 892: "Colour:", 902: "Back:",
    912: "Opacity:", 914: "Alignment:", 917: "Border:", 922: "Border width:", 925: "Corner:",
    927: "Shadow:", 929: "Glow:", 931: "Ease:", 933: "Text:", 935: "Sound:", 937: "Movie:", 939: "Stop:",
    941: "Wait:", 943: "Next:", 945: "After:", 947: "Then:", 948: "Go to:", 950: "Chain:", 952: "Speech:",
    954: "Speak:", 956: "Music:", 958: "Fade music:", 960: "Light:", 962: "Signal:", 965: "Value:",
    967: "Colour box:",
    264: "", 378: "to", 456: "Bounds:", 479: "Bounds:", 526: "Line width:", 528: "Corner radius:",
    540: "Sides:", 637: "Width, height:", 760: "Line:", 828: "seconds", 852: "at", 975: "Wait:",
}

HELP_KIND = {
    "check": "Turns %s on or off.",
    "radio": "Chooses %s.",
    "button": "%s.",
}


def menu_table():
    colors = ["Black", "White", "Red", "Green", "Blue", "Yellow", "-", "Other Colour\u2026", "More Colours"]
    sizes = ["9", "10", "12", "18", "24", "36", "48", "50", "62", "74", "-", "Larger", "Smaller", "-",
             "Other Size\u2026"]
    spacing = ["Single", "1.3", "1.5", "Double"]
    justify = ["Left", "Centre", "Right", "Full"]
    numbers = [str(n) for n in range(1, 11)]
    pixels = ["None", "1 pixel"] + ["%d pixels" % n for n in range(2, 11)]
    # The media kinds, media folders and section kinds as the book numbers them.
    media_kinds = ["Picture", "Sound", "Text", "Styled Text", "Movie", "Backdrop", "Animation", "Music Video",
                   "Spoken Text", "Music", "Colouring Picture", "Web Link", "Text Widget", "Sound Effect",
                   "Shape", "Live Video", "Speech", "Macro", "Device"]
    media_folders = (["Program Folder"] + ["Support Folder %d" % n for n in range(1, 8)] +
                     ["Desktop", "Music", "Movies", "Pictures", "Documents"] +
                     ["My Folder %d" % n for n in range(1, 8)] +
                     ["Chosen Movies", "Chosen Pictures", "Chosen Music", "Instructions"])
    section_kinds = ["Cover", "Inside Cover", "Title Page", "Copyright", "Contents", "Foreword", "Preface",
                     "Dedication", "Acknowledgements", "Introduction", "Prologue", "Part Opening", "Body",
                     "Epilogue", "Afterword", "Index", "Appendix", "Glossary", "Bibliography", "Notes",
                     "About the Author", "Colophon", "Back Matter", "Back Cover"]
    m = {
        400: ("Font", []), 401: ("Size", sizes), 402: ("Text colour", colors),
        403: ("Shadow colour", colors), 404: ("Underline colour", colors), 405: ("Strike-out colour", colors),
        406: ("Background colour", colors), 407: ("Text box colour", colors),
        # The pop-ups that show a preference list its choices as the preferences dialog does.
        408: ("Text box", ["None", "Plain colour", "Faded", "Framed", "Shadowed", "Rounded", "Glass"]),
        409: ("Text style", ["Default", "Plain", "Rainbow", "Gradient", "Outline", "Glow", "Embossed", "Random"]),
        410: ("Alignment", justify), 411: ("Spacing", spacing),
        412: ("Cue picture", []),
        # In the order of the stored cue position kinds: the item is the kind + 1.
        413: ("Cue place", ["Middle", "Top", "Upper quarter", "Upper third", "Lower third", "Lower quarter",
                            "Bottom", "Placed by hand"]),
        414: ("Hidden background colour", colors),
        416: ("Highlight", ["None", "Bouncing ball", "Word at the cue", "Line at the cue", "Speed reading"]),
        417: ("Highlight colour", colors),
        418: ("Chime", []),
        419: ("Text shape", ["Rectangle", "Shaped"]),
        420: ("Background", ["None", "Picture", "Falling characters", "Movie", "Star field", "Live video",
                             "Mandala"]),
        421: ("Rotation", ["Upright", "Quarter turn left", "Quarter turn right"]),
        423: ("Shapes", []),
        424: ("Media", []), 425: ("Media names", []),
        426: ("Folder", ["Folder 1", "Folder 2", "Folder 3"]),
        427: ("Shadow blur", ["None", "Slight", "Soft", "Blurred", "Very blurred"]),
        428: ("Book style", ["Plain", "Novel", "Picture book", "Magazine", "Presentation"]),
        # A new book's page is the prompter window's size (the last entry, "Window") and has no paper of its own.
        429: ("Page size", ["Screen", "Letter", "Legal", "Tabloid", "A3", "A4", "A5", "B5", "Executive",
                            "Square", "Wide", "Tall", "Window"]),
        430: ("Paper", ["White", "Cream", "Grey", "Dark", "None"]),
        431: ("Media kind", media_kinds),
        432: ("Choose", ["All", "Built-in", "From a folder"]),
        433: ("Folder", media_folders),
        434: ("Media", []),
        435: ("Media kind", media_kinds),
        436: ("Medium", []),
        437: ("Section", section_kinds),
        438: ("Page colour", colors),
        440: ("Element", []),
        441: ("Element kind", ["Picture", "Movie", "Text", "Shape", "Button", "Widget"]),
        442: ("Media kind", media_kinds),
        443: ("Medium", []),
        444: ("Font", []), 445: ("Size", sizes), 446: ("Text colour", colors),
        447: ("Shadow colour", colors), 448: ("Outline colour", colors), 449: ("Glow colour", colors),
        450: ("Text kind", ["Label", "Caption", "Heading", "Note", "Quote"]),
        451: ("Alignment", justify), 452: ("Spacing", spacing),
        453: ("Speed", [str(n) for n in range(1, 25)]),
        454: ("Frame colour", colors),
        455: ("Shadow offset", ["1 pixel"] + ["%d pixels" % n for n in range(2, 25)]),
        456: ("Shadow side", ["Below right", "Below left", "Above right", "Above left"]),
        457: ("Fade kind", ["Wipe left", "Wipe right", "Wipe up", "Wipe down", "Iris in", "Iris out", "Dissolve",
                            "Fade"]),
        458: ("Fade speed", numbers),
        459: ("Tint", colors),
        460: ("Enter", ["None", "Fade", "Slide", "Wipe", "Zoom", "Dissolve"]),
        461: ("Leave", ["None", "Fade", "Slide", "Wipe", "Zoom", "Dissolve"]),
        462: ("Action", ["None", "Show", "Hide", "Play", "Stop", "Go to page", "Speak", "Signal"]),
        464: ("Target", ["This element", "The page", "The book", "Another element"]),
        465: ("Then", ["Stop", "Continue", "Next event"]),
        466: ("Music", ["None", "Start", "Stop", "Fade"]),
        467: ("Times", ["Once", "Twice", "3 times", "4 times", "5 times", "6 times", "8 times", "10 times",
                        "Always"]),
        468: ("Volume", ["Quiet", "Medium", "Loud"]),
        470: ("Section kind", ["Front matter", "Body", "Back matter"]),
        471: ("Page shape", []),
        472: ("Fit", ["None", "Fill", "Stretch", "Fit the width", "Fit inside"]),
        473: ("Event kind", ["Page Shown", "Page Left", "Line Reached", "Element Clicked", "Element Entered",
                             "Element Left", "Key Pressed", "Timer", "Scroll Started", "Scroll Stopped",
                             "Book Opened", "Book Closed", "Always"]),
        478: ("Event colour", colors),
        479: ("Cursor", ["Arrow", "Hand", "Cross", "None"]),
        480: ("Sound", ["None", "Click", "Chime", "Beep"]),
        481: ("Shadow", pixels), 482: ("Glow", pixels),
        483: ("Element number", []),
        484: ("Chain", ["None", "Next event", "First event"]),
        485: ("Speech", ["None", "Speak the text", "Speak the name"]),
        486: ("Font", []), 487: ("Size", sizes), 488: ("Text colour", colors), 489: ("Back colour", colors),
        490: ("Alignment", justify),
        491: ("Event", ["Element", "Page", "Chapter", "Section", "Book", "Timer"]),
        492: ("Trigger", ["Once", "Twice", "Three times", "Every time", "Toggle"]),
        493: ("Mode", ["Add", "Toggle", "Fade in", "Fade out", "Slide in", "Slide out", "Wipe in", "Wipe out",
                       "Zoom in", "Zoom out", "Dissolve in", "Dissolve out", "Replace", "Show", "Hide"]),
        494: ("Transition", ["None", "Fade", "Slide", "Wipe", "Zoom"]),
        495: ("Next", ["None", "First event", "Last event", "Previous page", "Next page", "Previous chapter",
                       "Previous event", "Next event"]),
        496: ("Signal", ["None", "One", "Two", "Three"]),
        497: ("Border", ["None", "Line", "Double line", "Dotted", "Dashed", "Shadowed", "Raised", "Sunken",
                         "Ridge", "Groove", "Rounded", "Rounded shadowed", "Rounded line"]),
        498: ("Ease", ["Even", "Ease in", "Ease out", "Ease in and out"]),
        499: ("Repeat", ["Never", "Times", "Always"]),
        501: ("Sound", ["None", "Click", "Chime", "Beep"]),
        502: ("Movie", ["None", "Play", "Pause", "Stop"]),
        503: ("Stop", ["Never", "At the end", "On a click", "On a key", "At the next event"]),
        504: ("Help", []),
        505: ("Border style", ["Line", "Double line", "Dotted", "Shadowed"]),
        506: ("Page style", ["Plain", "Framed", "Shadowed"]),
        507: ("Picture options", ["Plain", "Framed", "Rounded"]),
        508: ("Fill", ["None", "Solid", "Gradient"]),
        509: ("Polygon", ["Closed", "Open"]),
        510: ("Number style", ["1, 2, 3", "01, 02, 03", "i, ii, iii", "I, II, III", "a, b, c", "A, B, C",
                               "- 1 -", "Page 1"]),
        511: ("Number place", ["Head left", "Head centre", "Head right", "Foot left", "Foot centre",
                               "Foot right"]),
        512: ("Steps", numbers),
        513: ("Link to", ["Page", "Chapter", "Section", "Web page"]),
    }
    effects = ["None", "Fade", "Slide", "Wipe", "Zoom", "Dissolve", "Spin", "Bounce", "Pop"]
    times = ["Once", "Twice", "Three times", "Four times", "Five times", "Ten times", "Forever"]
    speeds = ["Slowest", "Slower", "Slow", "Medium", "Fast", "Faster", "Fastest"]
    for n, name in zip(range(514, 524), ["Enter with", "Leave with", "Hover with", "Cursor", "Repeat kind",
                                         "Spin kind", "Spin speed", "Pulse kind", "Pulse speed", "Sound"]):
        m[n] = (name, effects if n < 517 else speeds if name.endswith("speed") else times)
    m[517] = ("Cursor", ["Arrow", "Hand", "Cross", "None"])
    m[523] = ("Sound", ["None", "Click", "Chime", "Beep"])
    for n in range(525, 541):
        if n not in m:
            m[n] = ("Option", ["None", "Small", "Medium", "Large"])
    m[535] = ("Fill colour", colors)
    m[526] = ("Movie options", ["Play once", "Loop", "Play on a click"])
    m[527] = ("Sound options", ["Play once", "Loop", "Play on a click"])
    m[528] = ("Widget options", ["Plain", "Framed", "Shadowed"])
    return m


def build():
    items = {}
    menus = menu_table()
    popup_set = set(POPUPS)
    for n in range(1, COUNT + 1):
        if n in HEADERS:
            items[n] = Item("static", PANEL_TITLES[HEADERS.index(n)], size=(WIDTH, 16))
        elif n in popup_set:
            items[n] = Item("user", size=(88, 18))
        elif n in UP_ARROWS or n in DOWN_ARROWS:
            items[n] = Item("user", size=(12, 9) if n in UP_ARROWS else (12, 9))
        elif n in STEPPER_ITEMS:
            items[n] = Item("user", size=(14, 16))
        elif n in FONT_BUTTONS:
            items[n] = Item("button", "", size=(44, 18))
        elif n in LIGHTS:
            items[n] = Item("user", size=(16, 16))
        elif n in RECENT_RECTANGLES:
            items[n] = Item("button", "", size=(92, 16))
        elif n in RECENT_VALUES:
            items[n] = Item("button", "", size=(20, 16))
        elif n in RECENT_PICTURES:
            items[n] = Item("user", size=(28, 28))
        elif n in STRIPS:
            # Between its two arrows within the panel's width.
            items[n] = Item("user", size=(156, 40))
        elif n in SLIDERS:
            items[n] = Item("user", size=(110, 16))
        elif n in MULTI_LINE:
            items[n] = Item("user", size=(WIDTH - 8, 48))
        elif n == PREVIEW:
            items[n] = Item("user", size=(WIDTH - 8, 96))
        elif n in LINES:
            items[n] = Item("user", size=(60, 16))
        elif n == SWATCH:
            items[n] = Item("user", size=(WIDTH - 8, 4))
        elif n in EDITS:
            items[n] = Item("edit", "")
        elif n in (173, 175, 185, 187, 348, 350):
            items[n] = Item("button", TEXTS[n], size=(12, 40))
        elif n in TEXTS and n in RADIOS:
            items[n] = Item("radio", TEXTS[n])
        elif n in RADIOS:
            items[n] = Item("radio", "")
        elif n in TEXTS and n in span(32, 39) + span(596, 603):
            items[n] = Item("user", TEXTS[n], size=(20, 18))
        elif n in TEXTS and n in (195, 196, 352, 353, 359, 361, 380, 381, 382, 435, 436, 437, 438, 451, 471,
                                  472,
                                  474, 772, 783, 784):
            items[n] = Item("button", TEXTS[n])
        elif n in TEXTS:
            items[n] = Item("check", TEXTS[n])
        else:
            items[n] = Item("static", LABELS.get(n, ""), disabled=True)
    items[1] = Item("check", TEXTS[1])
    items[2] = Item("user", size=(60, 16))
    items[3] = Item("user")
    # The 'Option' menus are labelled by the pop-up's menu title when nothing better is known.
    for n, menu_id in POPUPS.items():
        label = n - 1
        if items[label].kind == "static" and not items[label].text and label not in HEADERS:
            items[label].text = menus[menu_id][0] + ":"
    for n, item in items.items():
        if n in popup_set:
            item.help = "Chooses the %s." % menus[POPUPS[n]][0].lower()
        elif item.kind in HELP_KIND and item.text and n not in (173, 175, 185, 187, 348, 350):
            item.help = HELP_KIND[item.kind] % item.text.lower() if item.kind != "button" else \
                item.text + "."
        elif item.kind == "edit" or n in MULTI_LINE:
            label = items[n - 1].text.rstrip(":") if items[n - 1].kind == "static" else ""
            item.help = ("Type the %s, then press Return." % label.lower()) if label else \
                "Type a value, then press Return."
        elif n in SLIDERS:
            item.help = "Drag to set the value."
        elif n in UP_ARROWS or n in DOWN_ARROWS or n in STEPPER_ITEMS:
            item.help = "Click or hold to step the number beside it."
        elif n in LIGHTS:
            item.help = "A colour used lately: click to use it again."
        elif n in RECENT_VALUES or n in FONT_BUTTONS:
            item.help = "A value used lately: click to use it again."
        elif n in RECENT_PICTURES:
            item.help = "Used lately: click to use it again."
        elif n in STRIPS:
            item.help = "Click a picture to choose it; the arrows slide the strip."
    items[1].help = "Makes the palette see-through; click twice quickly to hide it."
    items[2].help = "Starts and stops scrolling."
    items[3].help = " "
    for i, h in enumerate(HEADERS):
        items[h].help = "Click to open or close this panel."

    # Top items, in window coordinates.
    # The check box reaches to the scroll switch drawn at the right of item 2, so that its longer title
    # ("Click Again to Hide") stays on the row.
    items[1].rect = (2, 4, 18, 176)
    items[2].rect = (2, 120, 18, 190)
    items[3].rect = (0, WIDTH + 1, 805, WIDTH + 17)
    # Panels: headers one under the other; their members in coordinates relative to the header's top.
    rows = panel_rows()
    top = 20
    for h, end in zip(HEADERS, PANEL_END):
        members = [n for _, row in rows[h] for n in row]
        assert sorted(members) == span(h + 1, end - 1), "panel %d rows" % h
        bottom = place_rows(items, [row for _, row in rows[h]], WIDTH - 4, left=6, top=20)
        height = bottom + 4
        items[h].rect = (top, 0, top + height, WIDTH)
        top += height
    # The chapters panel gives the chapter's place as "From:" line "to character:", and its New Chapter
    # button stands where a label stood; the rows below it and the help lines stay as laid out before.
    items[331].text = "From:"
    items[333].text = "to character:"
    new_chapter = Item("button", "New Chapter", help=items[335].help)
    new_chapter.rect = (77, 6, 95, 100)
    items[335] = new_chapter
    return items, menus


LISTS = [(162, 1, 3), (163, 4, 40), (164, 41, 125), (165, 126, 159), (166, 160, 169), (167, 170, 237),
         (168, 238, 294), (169, 295, 323), (170, 324, 340), (171, 341, 353), (172, 354, 361), (173, 362, 438),
         (174, 439, 451), (175, 452, 567), (176, 568, 688), (177, 689, 743), (178, 744, 870), (179, 871, 996)]



ITEMS_NOTE = """\
# The format palette: window and dialog 162 and its 996 items across the item lists 162
# to 179: the three fixed items, then one list per panel (the last panel spans two). A
# panel's header stands at its place in the column; its members are placed relative to the
# header's top, as the palette moves them into the header when it builds the panels.
# Pop-ups, sliders, arrows, swatches and strips are user items that the palette gives
# their kinds.
"""

MENUS_NOTE = """\
# The format palette's pop-up menus. The colour menus are fitted to the colour-list
# setting when the palette opens; the font, cue picture, chime, shape and media menus are
# filled then.
"""


def write(out):
    items, menus = build()
    out.extend(ITEMS_NOTE.splitlines() + [""])
    out.append("resource 'WIND' 162 as kFormatPalWindowID \"Format Palette\" {")
    out.append("    rect 45 440 850 657")
    out.append("    proc 1984")
    out.append("    visible false")
    out.append("    goaway true")
    out.append("    title \"Format\"")
    out.append("}")
    out.append("")
    out.append("resource 'DLOG' 162 \"Format Palette\" {")
    out.append("    rect 45 440 850 657")
    out.append("    proc 1984")
    out.append("    visible false")
    out.append("    goaway true")
    out.append("    title \"Format\"")
    out.append("    items 162")
    out.append("}")
    out.append("")
    write_lists(out, items, LISTS, NAMES, {162: "kFormatPalFirstItemList", 179: "kFormatPalLastItemList"})
    menus_out = MENUS_NOTE.splitlines() + [""]
    for menu_id in sorted(menus):
        title, entries = menus[menu_id]
        write_menu(menus_out, menu_id, title, entries, MENU_NAMES.get(menu_id, ""),
                   MENU_ITEM_NAMES.get(menu_id))
        menus_out.append("")
    help_out = ["# One help line per format palette item, shown by a control-click on the item; a blank line",
                "# gives the item no help.", ""]
    write_help(help_out, 142, "Format palette help", items, COUNT, "kFormatPalHelpLines")
    return menus_out, help_out
