// The format palette's item table as data: panels and their rows, the kinds and pictures of the custom
// items, pop-up menus, radio groups and edit fields, and the check that these agree with one another.
#include "ebook/palette_items.h"

#include "resource_names.h"

#include <algorithm>
#include <map>
#include <set>

const SInt16 kFormatPalHeaders[kFormatPalPanelCount] = {
    kPalCharactersPanel, kPalPagePanel,        kPalLayoutPanel,        kPalExtrasPanel,
    kPalSpecialPanel,    kPalBookInfoPanel,    kPalOtherTextPanel,     kPalChaptersPanel,
    kPalAddMediaPanel,   kPalViewMediaPanel,   kPalSectionsPagesPanel, kPalAddModifyPanel,
    kPalCustomizePanel,  kPalTextWidgetsPanel, kPalEffectsPanel,       kPalEventsPanel};

namespace {

// A row as written: above 0 with a width starts a run of rows, width items each, from first to last,
// each row under the item before its first member.
struct RowSpec {
    SInt16 above, first, last, width = 0;
};

constexpr RowSpec kRowSpecs[] = {
    // character
    {4, 5, 6},
    {6, 7, 10},
    {10, 11, 13},
    {13, 14, 21},
    {21, 22, 23},
    {23, 24, 31},
    {31, 32, 39},
    {39, 40, 40},
    // page
    {41, 42, 43},
    {43, 44, 51},
    {51, 52, 53},
    {53, 54, 61},
    {61, 62, 63},
    {63, 64, 71},
    {71, 72, 73},
    {73, 74, 74},
    {74, 75, 81},
    {79, 82, 85},
    {85, 86, 87},
    {87, 88, 95},
    {95, 96, 97},
    {97, 98, 105},
    {105, 106, 107},
    {107, 108, 109},
    {109, 110, 111},
    {111, 112, 113},
    {113, 114, 115},
    {115, 116, 118},
    {118, 119, 124},
    {124, 125, 125},
    // layout
    {126, 127, 128},
    {128, 129, 129},
    {129, 130, 131},
    {131, 132, 134},
    {134, 135, 135},
    {135, 136, 137},
    {137, 138, 145},
    {145, 146, 147},
    {147, 148, 149},
    {149, 150, 151},
    {151, 152, 159},
    // extras
    {160, 161, 161},
    {161, 162, 162},
    {162, 163, 164},
    {164, 165, 166},
    {166, 167, 167},
    {167, 168, 168},
    {168, 169, 169},
    // special
    {170, 171, 172},
    {172, 173, 175},
    {175, 176, 181},
    {181, 182, 182},
    {182, 183, 184},
    {184, 185, 187},
    {187, 188, 193},
    {193, 194, 195},
    {195, 196, 196},
    {196, 197, 198},
    {198, 199, 199},
    {199, 200, 200},
    {200, 201, 202},
    {202, 203, 203},
    {203, 204, 216},
    {214, 217, 218},
    {218, 219, 231},
    {229, 232, 233},
    {233, 234, 234},
    {234, 235, 235},
    {235, 236, 237},
    // book info
    {238, 239, 240},
    {240, 241, 241},
    {241, 242, 242},
    {242, 243, 243},
    {243, 244, 244},
    {244, 245, 248},
    {248, 249, 249},
    {249, 250, 250},
    {250, 251, 252},
    {252, 253, 254},
    {254, 255, 255},
    {255, 256, 262},
    {260, 263, 264},
    {263, 265, 265},
    {265, 266, 278},
    {276, 279, 280},
    {280, 281, 282},
    {282, 283, 283},
    {0, 284, 294, 1},
    // other text
    {295, 296, 296},
    {295, 322, 322},
    {0, 297, 321, 1},
    {322, 323, 323},
    // chapters
    {324, 325, 330},
    {328, 331, 334},
    {334, 335, 335},
    {0, 336, 340, 1},
    // add media
    {341, 342, 343},
    {343, 344, 345},
    {345, 346, 347},
    {347, 348, 350},
    {350, 351, 352},
    {352, 353, 353},
    // view media
    {354, 355, 356},
    {356, 357, 358},
    {358, 359, 359},
    {359, 360, 360},
    {360, 361, 361},
    // sections and pages
    {362, 363, 364},
    {364, 365, 365},
    {365, 366, 367},
    {367, 368, 369},
    {369, 370, 375},
    {375, 376, 379},
    {379, 380, 381},
    {381, 382, 382},
    {382, 383, 384},
    {384, 385, 392},
    {392, 393, 394},
    {394, 395, 400},
    {400, 401, 401},
    {401, 402, 403},
    {0, 404, 429, 2},
    {429, 430, 430},
    {430, 431, 432},
    {432, 433, 434},
    {434, 435, 437},
    {437, 438, 438},
    // add or modify
    {439, 440, 441},
    {441, 442, 443},
    {443, 444, 445},
    {445, 446, 447},
    {447, 448, 449},
    {449, 450, 451},
    // customize
    {452, 453, 454},
    {454, 455, 455},
    {455, 456, 468},
    {466, 469, 470},
    {470, 471, 472},
    {472, 473, 475},
    {474, 476, 477},
    {477, 478, 478},
    {478, 479, 491},
    {489, 492, 493},
    {0, 494, 513, 2},
    {513, 514, 521},
    {521, 522, 523},
    {0, 524, 543, 2},
    {543, 544, 544},
    {544, 545, 546},
    {546, 547, 549},
    {549, 550, 551},
    {551, 552, 552},
    {552, 553, 553},
    {553, 554, 555},
    {555, 556, 557},
    {557, 558, 559},
    {559, 560, 560},
    {560, 561, 561},
    {561, 562, 563},
    {563, 564, 565},
    {564, 566, 567},
    // text widgets
    {568, 569, 570},
    {570, 571, 574},
    {574, 575, 577},
    {577, 578, 585},
    {585, 586, 587},
    {587, 588, 595},
    {595, 596, 603},
    {603, 604, 605},
    {605, 606, 613},
    {613, 614, 615},
    {615, 616, 623},
    {623, 624, 625},
    {625, 626, 633},
    {633, 634, 635},
    {635, 636, 636},
    {636, 637, 643},
    {641, 644, 647},
    {647, 648, 648},
    {648, 649, 649},
    {649, 650, 651},
    {651, 652, 654},
    {654, 655, 660},
    {660, 661, 662},
    {662, 663, 664},
    {664, 665, 666},
    {666, 667, 669},
    {669, 670, 671},
    {671, 672, 672},
    {672, 673, 674},
    {674, 675, 682},
    {682, 683, 683},
    {683, 684, 684},
    {684, 685, 688},
    // effects
    {689, 690, 691},
    {691, 692, 699},
    {699, 700, 701},
    {701, 702, 703},
    {703, 704, 705},
    {705, 706, 707},
    {707, 708, 708},
    {708, 709, 710},
    {710, 711, 711},
    {711, 712, 713},
    {713, 714, 714},
    {714, 715, 716},
    {716, 717, 718},
    {718, 719, 722},
    {722, 723, 724},
    {724, 725, 725},
    {725, 726, 729},
    {729, 730, 731},
    {731, 732, 733},
    {733, 734, 737},
    {737, 738, 739},
    {739, 740, 741},
    {741, 742, 743},
    // events and actions
    {744, 745, 746},
    {746, 747, 748},
    {748, 749, 749},
    {749, 750, 755},
    {755, 756, 757},
    {757, 758, 761},
    {761, 762, 763},
    {763, 764, 769},
    {769, 770, 771},
    {771, 772, 772},
    {772, 773, 774},
    {774, 775, 776},
    {776, 777, 778},
    {778, 779, 780},
    {780, 781, 782},
    {782, 783, 783},
    {783, 784, 784},
    {784, 785, 786},
    {786, 787, 788},
    {788, 789, 790},
    {790, 791, 796},
    {796, 797, 802},
    {802, 803, 804},
    {804, 805, 806},
    {806, 807, 810},
    {810, 811, 823},
    {811, 824, 825},
    {825, 826, 828},
    {828, 829, 835},
    {835, 836, 839},
    {837, 840, 843},
    {841, 844, 846},
    {846, 847, 850},
    {848, 851, 858},
    {856, 859, 862},
    {860, 863, 866},
    {864, 867, 869},
    {869, 870, 872},
    {872, 873, 874},
    {874, 875, 876},
    {876, 877, 880},
    {880, 881, 883},
    {883, 884, 891},
    {891, 892, 893},
    {893, 894, 901},
    {901, 902, 903},
    {903, 904, 911},
    {911, 912, 913},
    {912, 914, 915},
    {915, 916, 917},
    {917, 918, 920},
    {920, 921, 923},
    {923, 924, 926},
    {926, 927, 928},
    {928, 929, 930},
    {930, 931, 932},
    {932, 933, 933},
    {933, 934, 934},
    {934, 935, 936},
    {936, 937, 938},
    {938, 939, 940},
    {940, 941, 942},
    {941, 943, 944},
    {944, 945, 947},
    {947, 948, 949},
    {949, 950, 951},
    {951, 952, 953},
    {953, 954, 955},
    {955, 956, 957},
    {957, 958, 959},
    {959, 960, 961},
    {961, 962, 964},
    {964, 965, 967},
    {967, 968, 968},
    {968, 969, 974},
    {974, 975, 977},
    {977, 978, 983},
    {983, 984, 989},
    {989, 990, 995},
    {995, 996, 996},
};

constexpr SInt16 kUpArrows[] = {77,  80,  206, 209, 212, 215, 221, 224, 227, 230, 258, 261, 268,
                                271, 274, 277, 458, 461, 464, 467, 481, 484, 487, 490, 639, 642,
                                813, 816, 819, 822, 831, 834, 838, 842, 849, 854, 857, 861, 865};
constexpr SInt16 kDownArrows[] = {78,  81,  207, 210, 213, 216, 222, 225, 228, 231, 259, 262, 269,
                                  272, 275, 278, 459, 462, 465, 468, 482, 485, 488, 491, 640, 643,
                                  814, 817, 820, 823, 832, 835, 839, 843, 850, 855, 858, 862, 866};
// The four-button steppers, each list with its pictures (value, maximum, minimum).
struct StepperButtons {
    SInt16 items[10];
    SInt32 pictures[3];
};
constexpr StepperButtons kSteppers[] = {
    {{326, 371, 751, 765, 792, 798, 970, 979, 985, 991}, {451, 452, 453}},
    {{327, 372, 752, 766, 793, 799, 971, 980, 986, 992}, {448, 449, 450}},
    {{329, 374, 754, 768, 795, 801, 973, 982, 988, 994}, {454, 455, 456}},
    {{330, 375, 755, 769, 796, 802, 974, 983, 989, 995}, {457, 458, 459}},
};

constexpr SInt16 kLineFields[] = {12,  76,  79,  117, 133, 205, 208, 211, 214, 220, 223, 226, 229, 246, 248,
                                  257, 260, 267, 270, 273, 276, 328, 332, 334, 369, 373, 377, 379, 443, 457,
                                  460, 463, 466, 480, 483, 486, 489, 527, 529, 541, 563, 576, 638, 641, 653,
                                  664, 671, 686, 688, 753, 759, 761, 763, 767, 774, 794, 800, 804, 812, 815,
                                  818, 821, 827, 830, 833, 837, 841, 845, 848, 853, 856, 860, 864, 871, 882,
                                  923, 926, 942, 946, 955, 959, 963, 966, 972, 976, 981, 987, 993};
constexpr SInt16 kTextFields[] = {284, 286, 288, 290, 292, 294, 297, 299, 301, 303, 305, 307,
                                  309, 311, 313, 315, 317, 319, 321, 323, 338, 340, 649, 934};

constexpr SInt16 kColorPopups[] = {23,  43,  53,  63,  87,  97,  137, 151, 384, 513,
                                   587, 605, 615, 625, 674, 691, 778, 893, 903};

constexpr FormatPalPopup kPopups[] = {
    {6, 400},   {13, 401},  {23, 402},  {43, 403},  {53, 404},  {63, 405},  {73, 427},  {87, 406},
    {97, 407},  {107, 408}, {111, 409}, {115, 410}, {118, 411}, {131, 412}, {134, 413}, {137, 414},
    {149, 416}, {151, 417}, {164, 418}, {172, 419}, {184, 420}, {198, 426}, {237, 421}, {240, 428},
    {252, 429}, {254, 430}, {280, 510}, {282, 511}, {343, 431}, {345, 432}, {347, 433}, {356, 435},
    {358, 436}, {364, 437}, {367, 470}, {384, 438}, {394, 471}, {432, 506}, {434, 440}, {445, 441},
    {447, 442}, {449, 443}, {477, 472}, {493, 507}, {495, 526}, {497, 527}, {499, 528}, {501, 529},
    {503, 530}, {505, 532}, {507, 525}, {509, 533}, {511, 534}, {513, 535}, {523, 536}, {525, 508},
    {531, 509}, {533, 537}, {535, 538}, {537, 531}, {539, 539}, {543, 540}, {546, 505}, {549, 455},
    {551, 456}, {555, 457}, {557, 458}, {559, 512}, {567, 513}, {570, 444}, {577, 445}, {587, 446},
    {605, 447}, {615, 448}, {625, 449}, {635, 450}, {651, 451}, {654, 452}, {666, 453}, {674, 454},
    {691, 459}, {701, 460}, {705, 461}, {710, 514}, {713, 515}, {716, 516}, {718, 517}, {724, 518},
    {731, 519}, {733, 520}, {739, 521}, {741, 522}, {743, 523}, {746, 491}, {757, 473}, {776, 492},
    {778, 478}, {780, 479}, {782, 480}, {786, 462}, {788, 464}, {790, 493}, {806, 483}, {825, 494},
    {846, 468}, {869, 467}, {876, 486}, {883, 487}, {893, 488}, {903, 489}, {915, 490}, {920, 497},
    {928, 481}, {930, 482}, {932, 498}, {936, 501}, {938, 502}, {940, 503}, {944, 495}, {949, 465},
    {951, 484}, {953, 485}, {957, 466}, {961, 496}, {977, 499},
};

// Runs of items first to last.
struct Run {
    SInt16 first, last;
};
constexpr Run kIndicatorLights[] = {{24, 31},   {44, 51},   {54, 61},   {64, 71},   {88, 95},   {98, 105},
                                    {138, 145}, {152, 159}, {385, 392}, {514, 521}, {588, 595}, {606, 613},
                                    {616, 623}, {626, 633}, {675, 682}, {692, 699}, {894, 901}, {904, 911}};
constexpr Run kRecentValueButtons[] = {{14, 21},   {119, 124}, {217, 218}, {232, 233}, {469, 470},
                                       {578, 585}, {655, 660}, {807, 810}, {884, 891}};
constexpr Run kRecentPictureItems[] = {{176, 181}, {188, 193}, {395, 400}};
constexpr Run kFontButtons[] = {{7, 10}, {571, 574}, {877, 880}};
constexpr SInt16 kSliders[] = {109, 113, 147, 166, 553, 703, 707, 913};
// Strips of sliding pictures, each between its two arrows.
constexpr SInt16 kStrips[] = {174, 186, 349};

std::vector<FormatPalRow> ExpandRows() {
    std::vector<FormatPalRow> rows;
    for (const RowSpec& spec : kRowSpecs) {
        if (spec.width == 0) {
            rows.push_back({spec.above, spec.first, spec.last});
            continue;
        }
        for (SInt16 first = spec.first; first <= spec.last; first = SInt16(first + spec.width))
            rows.push_back({SInt16(first - 1), first, SInt16(first + spec.width - 1)});
    }
    return rows;
}

std::vector<FormatPalItemSetup> BuildSetups() {
    std::vector<FormatPalItemSetup> setups;
    auto add = [&](SInt16 item, UInt16 kind, SInt32 extra = 0) {
        setups.push_back({item, kind, extra, false, 0, 0, 0});
    };
    auto addValues = [&](SInt16 item, UInt16 kind, SInt32 value, SInt32 maximum, SInt32 minimum) {
        setups.push_back({item, kind, 0, true, value, maximum, minimum});
    };
    for (SInt16 item : kUpArrows)
        addValues(item, kMyPictureButton, 391, 392, 395);
    for (SInt16 item : kDownArrows)
        addValues(item, kMyPictureButton, 393, 394, 396);
    for (const StepperButtons& s : kSteppers)
        for (SInt16 item : s.items)
            addValues(item, kMyPictureButton, s.pictures[0], s.pictures[1], s.pictures[2]);
    // The eight face boxes of the two character rows, each with its own three pictures.
    constexpr SInt32 kFacePictures[8] = {445, 397, 400, 403, 406, 409, 412, 415};
    for (SInt16 i = 0; i < 8; ++i) {
        addValues(SInt16(32 + i), kMyPictureCheckBox, kFacePictures[i], kFacePictures[i] + 1,
                  kFacePictures[i] + 2);
        addValues(SInt16(596 + i), kMyPictureCheckBox, kFacePictures[i], kFacePictures[i] + 1,
                  kFacePictures[i] + 2);
    }
    for (SInt16 first : {82, 644})
        for (SInt16 i = 0; i < 4; ++i)
            addValues(SInt16(first + i), kMyPictureRadio, 418 + 3 * i, 419 + 3 * i, 420 + 3 * i);
    for (const Run& run : kFontButtons)
        for (SInt16 item = run.first; item <= run.last; ++item)
            addValues(item, kMyFontButton, 3, 4, 5);
    for (const Run& run : kIndicatorLights)
        for (SInt16 item = run.first; item <= run.last; ++item)
            add(item, kMyIndicatorLight);
    for (const Run& run : kRecentValueButtons)
        for (SInt16 item = run.first; item <= run.last; ++item)
            addValues(item, kKeepKind, 3, 4, 5);
    for (const Run& run : kRecentPictureItems)
        for (SInt16 item = run.first; item <= run.last; ++item)
            add(item, kMyUserItem);
    for (SInt16 strip : kStrips) {
        add(SInt16(strip - 1), kMySlidingPictures, (SInt32(strip) << 16) + 2);
        add(strip, kMySlidingPictures, 1);
        add(SInt16(strip + 1), kMySlidingPictures, (SInt32(strip) << 16) + 3);
    }
    for (SInt16 item : kSliders)
        add(item, kMySlider);
    for (SInt16 item : kTextFields)
        add(item, kMyScrollingEditText);
    add(360, kMyPreview);
    addValues(918, kMyLineUp, 65535, 0, 0);
    addValues(924, kMyLineDown, 65535, 0, 0);
    addValues(968, kMyColorSwatch, 48000, 48000, 48000);
    for (const FormatPalPopup& popup : kPopups)
        add(popup.item, kMyPopup);
    std::sort(setups.begin(), setups.end(),
              [](const FormatPalItemSetup& a, const FormatPalItemSetup& b) { return a.item < b.item; });
    return setups;
}

} // namespace

const std::vector<FormatPalRow>& FormatPalRows() {
    static const std::vector<FormatPalRow> rows = ExpandRows();
    return rows;
}

const std::vector<FormatPalItemSetup>& FormatPalItemSetups() {
    static const std::vector<FormatPalItemSetup> setups = BuildSetups();
    return setups;
}

std::span<const FormatPalPopup> FormatPalPopups() {
    return kPopups;
}

const std::vector<FormatPalRadioGroup>& FormatPalRadioGroups() {
    static const std::vector<FormatPalRadioGroup> groups = {
        {1, {82, 83}},    {2, {84, 85}},    {4, {440, 441}},  {5, {644, 645}},
        {6, {646, 647}},  {7, {668, 669}},  {8, {747, 748}},  {9, {851, 867, 873}},
        {10, {916, 921}}, {11, {721, 722}}, {12, {728, 729}}, {13, {736, 737}},
    };
    return groups;
}

std::span<const SInt16> FormatPalLineFields() {
    return kLineFields;
}

std::span<const SInt16> FormatPalTextFields() {
    return kTextFields;
}

bool IsFormatPalEditField(SInt16 item) {
    return std::find(std::begin(kLineFields), std::end(kLineFields), item) != std::end(kLineFields) ||
           std::find(std::begin(kTextFields), std::end(kTextFields), item) != std::end(kTextFields);
}

std::span<const SInt16> FormatPalColorPopups() {
    return kColorPopups;
}

SInt16 FormatPalPanelOfItem(SInt16 item) {
    if (item < kFormatPalHeaders[0] || item > kFormatPalItemCount) return 0;
    SInt16 header = 0;
    for (SInt16 h : kFormatPalHeaders)
        if (item >= h) header = h;
    return header;
}

const FormatPalTable& FormatPalItemTable() {
    static const FormatPalTable table = [] {
        FormatPalTable t;
        t.rows = FormatPalRows();
        t.setups = FormatPalItemSetups();
        t.lineFields.assign(std::begin(kLineFields), std::end(kLineFields));
        t.textFields.assign(std::begin(kTextFields), std::end(kTextFields));
        t.upArrows.assign(std::begin(kUpArrows), std::end(kUpArrows));
        t.downArrows.assign(std::begin(kDownArrows), std::end(kDownArrows));
        for (size_t i = 0; i < 10; ++i)
            t.steppers.push_back(
                {kSteppers[0].items[i], kSteppers[1].items[i], kSteppers[2].items[i], kSteppers[3].items[i]});
        t.popups.assign(std::begin(kPopups), std::end(kPopups));
        t.colorPopups.assign(std::begin(kColorPopups), std::end(kColorPopups));
        t.radioGroups = FormatPalRadioGroups();
        return t;
    }();
    return table;
}

std::vector<std::string> CheckFormatPalItemTable(const FormatPalTable& table) {
    std::vector<std::string> problems;
    auto say = [&](SInt16 item, const std::string& what) {
        problems.push_back("item " + std::to_string(item) + ": " + what);
    };
    auto isHeader = [](SInt16 item) {
        return std::find(std::begin(kFormatPalHeaders), std::end(kFormatPalHeaders), item) !=
               std::end(kFormatPalHeaders);
    };
    // Every item below a header sits in exactly one row, under an earlier item of its own panel.
    std::map<SInt16, int> rowsOf;
    for (const FormatPalRow& row : table.rows) {
        for (SInt16 item = row.first; item <= row.last; ++item) {
            ++rowsOf[item];
            if (FormatPalPanelOfItem(item) != FormatPalPanelOfItem(row.above))
                say(item, "hangs under item " + std::to_string(row.above) + " of another panel");
            if (row.above >= item) say(item, "hangs under a later item");
        }
    }
    for (SInt16 item = kFormatPalHeaders[0]; item <= kFormatPalItemCount; ++item) {
        const int count = rowsOf.count(item) ? rowsOf[item] : 0;
        if (isHeader(item) && count) say(item, "a header inside a row");
        if (!isHeader(item) && count != 1) say(item, "in " + std::to_string(count) + " rows");
    }
    for (const auto& [item, count] : rowsOf)
        if (item < kFormatPalHeaders[0] || item > kFormatPalItemCount) say(item, "outside the panels");
    // The fields the commit handles: all different, exactly 112.
    std::set<SInt16> fields(table.lineFields.begin(), table.lineFields.end());
    fields.insert(table.textFields.begin(), table.textFields.end());
    if (fields.size() != 112 || table.lineFields.size() + table.textFields.size() != 112)
        problems.push_back("the commit handles 112 fields, the table names " + std::to_string(fields.size()));
    // Each item gets one kind at most, and the fields and headers keep theirs.
    std::map<SInt16, int> kinds;
    for (const FormatPalItemSetup& setup : table.setups) {
        if (setup.kind != kKeepKind && setup.kind != kMyScrollingEditText) ++kinds[setup.item];
        if (setup.item < 1 || setup.item > kFormatPalItemCount) say(setup.item, "a kind outside the palette");
    }
    for (const auto& [item, count] : kinds) {
        if (count > 1) say(item, "given " + std::to_string(count) + " kinds");
        if (fields.count(item)) say(item, "an edit field given another kind");
        if (isHeader(item)) say(item, "a header given another kind");
    }
    // An arrow pair stands right after its field; a stepper's four buttons stand two on each side of it.
    if (table.upArrows.size() != table.downArrows.size()) problems.push_back("up and down arrows unpaired");
    for (size_t i = 0; i < table.upArrows.size() && i < table.downArrows.size(); ++i) {
        if (!fields.count(SInt16(table.upArrows[i] - 1)))
            say(table.upArrows[i], "an up arrow with no field before it");
        if (table.downArrows[i] != table.upArrows[i] + 1)
            say(table.upArrows[i], "an up arrow without its down arrow next");
    }
    for (const auto& buttons : table.steppers) {
        const SInt16 field = SInt16(buttons[1] + 1);
        if (!fields.count(field)) say(buttons[1], "a stepper with no field after it");
        if (buttons[0] != field - 2 || buttons[2] != field + 1 || buttons[3] != field + 2)
            say(field, "a stepper's buttons not two on each side of its field");
    }
    // Pop-ups and radio buttons are each named once.
    std::set<SInt16> popups;
    for (const FormatPalPopup& popup : table.popups)
        if (!popups.insert(popup.item).second) say(popup.item, "two pop-up menus");
    for (SInt16 item : table.colorPopups)
        if (!popups.count(item)) say(item, "a colour pop-up that is no pop-up");
    std::set<SInt16> radios;
    for (const FormatPalRadioGroup& group : table.radioGroups)
        for (SInt16 item : group.items) {
            if (!radios.insert(item).second) say(item, "in two radio groups");
            if (FormatPalPanelOfItem(item) != FormatPalPanelOfItem(group.items.front()))
                say(item, "a radio group across panels");
        }
    return problems;
}
