// The refreshers of the format palette's last panels: the element's placement and behaviour (customize),
// its text (text widgets) and its visual effects, the selected event of the book, and the action of that
// event or of the element. Each shows the stored values of its record for the bits its mask names.
#include "controls/control_values.h"
#include "controls/edit_fields.h"
#include "ebook/ebook.h"
#include "ebook/ebook_globals.h"
#include "ebook/ebook_windows.h"
#include "ebook/format_palette.h"
#include "ebook/palette_book.h"
#include "ebook/palette_refreshers.h"
#include "ebook/panel_values.h"
#include "foundation/program_strings.h"
#include "resource_names.h"

#include <string>

using namespace panels;

namespace {

bool On(Handle record, SInt32 word) {
    return GetRecordWord(record, word) != 0;
}

SInt16 Word(Handle record, SInt32 word) {
    return SInt16(GetRecordWord(record, word));
}

SInt16 Half(Handle record, SInt32 word, SInt32 half) {
    return GetRecordHalf(record, word, half);
}

// The six colours of an element run from word 96: 96a, 97b, 99a, 100b, 102a and 103b.
RGBColor ElementColor(eBookElement element, SInt32 n) {
    return GetRecordColor(element, kElementColors, n);
}

void CheckNumber(MyDialogHandle dialog, SInt16 check, SInt16 number, Handle record, SInt32 checkWord,
                 SInt32 numberWord) {
    Check(dialog, check, On(record, checkWord));
    Number(dialog, number, GetRecordWord(record, numberWord));
}

void CheckPopup(MyDialogHandle dialog, SInt16 check, SInt16 popup, Handle record, SInt32 checkWord,
                SInt32 popupWord, SInt16 add = 0) {
    Check(dialog, check, On(record, checkWord));
    Choose(dialog, popup, SInt16(Word(record, popupWord) + add));
}

} // namespace

// The pop-up of the customize panel that shows the element's variant for its medium (word 4 + 1); 0 for
// media without one.
SInt16 ElementVariantPopup(SInt32 mediumPlusOne) {
    switch (mediumPlusOne) {
    case 2:
    case 3:
        return 493;
    case 10:
        return 495;
    case 15:
        return 497;
    case 19:
        return 499;
    case 20:
        return 501;
    case 21:
        return 503;
    case 23:
        return 505;
    case 28:
        return 507;
    case 34:
        return 509;
    default:
        return 0;
    }
}

void ConsistifyeBookCustomize(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 452);
    eBookElement e = GetFormatPalSelectedElement();
    if (!e) return;
    if (mask & 1) Check(dialog, 453, On(e, 5));
    if (mask & 2) Check(dialog, 454, On(e, 6));
    const Rect r = GetRecordRect(e, kElementRect);
    if (mask & 4) {
        Number(dialog, 457, r.top);
        Number(dialog, 460, r.left);
    }
    if (mask & (4 | 8)) {
        Number(dialog, 463, r.bottom - r.top);
        Number(dialog, 466, r.right - r.left);
    }
    if (mask & 16) Choose(dialog, 477, SInt16(Word(e, 108) + 1));
    const Rect second = GetRecordRect(e, kElementSecondRect);
    if (mask & 32) {
        Number(dialog, 480, second.top);
        Number(dialog, 483, second.left);
    }
    if (mask & (32 | 64)) {
        Number(dialog, 486, second.bottom);
        Number(dialog, 489, second.right);
    }
    if (mask & 128)
        if (const SInt16 popup = ElementVariantPopup(GetRecordWord(e, kElementMediaIndex) + 1))
            Choose(dialog, popup, Word(e, 87));
    if (mask & 256) Choose(dialog, 511, Half(e, 88, 0));
    if (mask & 512) {
        Check(dialog, 512, Half(e, 88, 1) != 0);
        ShowColor(dialog, 513, GetRecordColor(e, 89, 0));
        Choose(dialog, 523, Half(e, 90, 1));
    }
    if (mask & 1024) Choose(dialog, 525, Half(e, 91, 0));
    if (mask & 2048) {
        Number(dialog, 527, Half(e, 91, 1));
        Number(dialog, 529, Half(e, 92, 0));
    }
    if (mask & 4096) {
        Choose(dialog, 531, Half(e, 92, 1));
        Check(dialog, 532, gPolygonShape.on != 0);
        Choose(dialog, 533, gPolygonShape.kind);
    }
    const SInt16 popups[] = {535, 537, 539};
    for (int i = 0; i < 3; ++i)
        if (mask & (8192u << i)) Choose(dialog, popups[i], Half(e, 93, 0));
    if (mask & 65536) Number(dialog, 541, Half(e, 94, 0));
    if (mask & 131072) Choose(dialog, 543, Half(e, 94, 0));
    if (mask & (1u << 18)) CheckPopup(dialog, 544, 546, e, 12, 13);
    if (mask & (1u << 19)) Check(dialog, 547, On(e, 73));
    // The pop-up shows the word its click writes.
    if (mask & (1u << 20)) Choose(dialog, 549, Word(e, 74));
    if (mask & (1u << 21)) Choose(dialog, 551, Word(e, 75));
    if (mask & (1u << 22)) {
        Check(dialog, 552, On(e, 69));
        SliderValue(dialog, 553, GetRecordWord(e, 21));
    }
    const SInt16 more[] = {555, 557, 559};
    for (int i = 0; i < 3; ++i)
        if (mask & (1u << (23 + i))) Choose(dialog, more[i], Word(e, 70 + i));
    if (mask & (1u << 26)) Check(dialog, 560, On(e, 22));
    if (mask & (1u << 27)) Check(dialog, 561, On(e, 23));
    if (mask & (1u << 28)) CheckNumber(dialog, 562, 563, e, 24, 25);
    if (mask & (1u << 29)) {
        Check(dialog, 564, On(e, 26));
        Check(dialog, 565, On(e, 27));
    }
    if (mask & (1u << 30)) CheckPopup(dialog, 566, 567, e, 28, 29);
}

void ConsistifyeBookTextWidgets(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 568);
    eBookElement e = GetFormatPalSelectedElement();
    if (!e) return;
    if (mask & 1) {
        SInt16 font = Word(e, 7);
        Choose(dialog, 570, ConsistifyFontMenu(MenuOf(dialog, 570), &font, 0));
    }
    if (mask & 2) {
        SInt16 size = Word(e, 8);
        Number(dialog, 576, size);
        Choose(dialog, 577, ConsistifySizeMenu(MenuOf(dialog, 577), &size, 0));
    }
    if (mask & 4) ShowColor(dialog, 587, ElementColor(e, 0));
    if (mask & 8) {
        const SInt32 face = GetRecordWord(e, 9);
        Check(dialog, 596, (face & 0x7F) == 0);
        for (SInt16 bit = 0; bit < 7; ++bit)
            Check(dialog, SInt16(597 + bit), (face & (1 << bit)) != 0);
    }
    if (mask & 16) ShowColor(dialog, 605, ElementColor(e, 2));
    if (mask & 32) ShowColor(dialog, 615, ElementColor(e, 3));
    if (mask & 64) ShowColor(dialog, 625, ElementColor(e, 4));
    if (mask & 128) Choose(dialog, 635, SInt16(Word(e, 77) + 1));
    if (mask & 256) {
        FixedNumber(dialog, 638, GetRecordWord(e, 79));
        FixedNumber(dialog, 641, GetRecordWord(e, 78));
    }
    if (mask & 512) {
        Check(dialog, 644, GetRecordWord(e, 80) == 0);
        Check(dialog, 645, GetRecordWord(e, 80) == 1);
    }
    if (mask & 1024) {
        Check(dialog, 646, GetRecordWord(e, 81) == 0);
        Check(dialog, 647, GetRecordWord(e, 81) == 1);
    }
    if (mask & 2048) Text(dialog, 649, GetRecordString(e, kElementText));
    if (mask & 4096) {
        SInt16 justification = Word(e, 10);
        Choose(dialog, 651, ConsistifyJustifyMenu(MenuOf(dialog, 651), &justification, 0));
    }
    if (mask & 8192) {
        SInt16 spacing = Word(e, 11);
        Number(dialog, 653, spacing);
        Choose(dialog, 654, ConsistifySpacingMenu(MenuOf(dialog, 654), &spacing, 0));
    }
    if (mask & 16384) Check(dialog, 661, On(e, 82));
    if (mask & 32768) Check(dialog, 662, On(e, 14));
    if (mask & 65536) Number(dialog, 664, GetRecordWord(e, 83));
    if (mask & 131072) Choose(dialog, 666, Word(e, 15));
    if (mask & (1u << 18)) {
        Check(dialog, 668, GetRecordWord(e, 16) == 1);
        Check(dialog, 669, GetRecordWord(e, 16) == -1);
    }
    if (mask & (1u << 19)) Number(dialog, 671, GetRecordWord(e, 17));
    if (mask & (1u << 20)) {
        Check(dialog, 672, On(e, 18));
        ShowColor(dialog, 674, ElementColor(e, 5));
    }
    if (mask & (1u << 21)) Check(dialog, 683, On(e, 19));
    if (mask & (1u << 22)) Check(dialog, 684, On(e, 20));
    if (mask & (1u << 23)) {
        Number(dialog, 686, GetRecordWord(e, 51));
        Number(dialog, 688, GetRecordWord(e, 52));
    }
}

void ConsistifyeBookEffects(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 689);
    eBookElement e = GetFormatPalSelectedElement();
    if (!e) return;
    // Every pop-up of this panel stores its choice less 1, so each shows its word + 1.
    if (mask & 1) ShowColor(dialog, 691, ElementColor(e, 1));
    if (mask & 2) Choose(dialog, 701, SInt16(Word(e, 55) + 1));
    if (mask & 4) SliderValue(dialog, 703, GetRecordWord(e, 56));
    if (mask & 8) Choose(dialog, 705, SInt16(Word(e, 53) + 1));
    if (mask & 16) SliderValue(dialog, 707, GetRecordWord(e, 54));
    if (mask & 32) CheckPopup(dialog, 708, 710, e, 30, 31, 1);
    if (mask & 64) CheckPopup(dialog, 711, 713, e, 32, 33, 1);
    if (mask & 128) CheckPopup(dialog, 714, 716, e, 34, 35, 1);
    if (mask & 256) Choose(dialog, 718, SInt16(Word(e, 36) + 1));
    if (mask & 512) {
        Check(dialog, 719, On(e, 37));
        Check(dialog, 721, GetRecordWord(e, 38) == 1);
        Check(dialog, 722, GetRecordWord(e, 38) == 0);
        Choose(dialog, 724, SInt16(Word(e, 39) + 1));
        Check(dialog, 725, On(e, 40));
    }
    if (mask & 1024) {
        Check(dialog, 726, On(e, 41));
        Check(dialog, 728, GetRecordWord(e, 42) == 1);
        Check(dialog, 729, GetRecordWord(e, 42) == 0);
        Choose(dialog, 731, SInt16(Word(e, 43) + 1));
        Choose(dialog, 733, SInt16(Word(e, 44) + 1));
    }
    if (mask & 2048) {
        Check(dialog, 734, On(e, 45));
        Check(dialog, 736, GetRecordWord(e, 46) == 1);
        Check(dialog, 737, GetRecordWord(e, 46) == 0);
        Choose(dialog, 739, SInt16(Word(e, 47) + 1));
        Choose(dialog, 741, SInt16(Word(e, 48) + 1));
    }
    if (mask & 4096) CheckPopup(dialog, 742, 743, e, 49, 50, 1);
}

void ConsistifyeBookEvents(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 744);
    eBookEvent event = GetFormatPalSelectedEvent();
    if (!event) return;
    const SInt16 number = Word(event, kEventNumber);
    if (number != gLastEventType) {
        Str255 name;
        if (!GetOrvalisString(kEventKindNames, Word(event, kEventKind), name)) name[0] = 0;
        SetMyControlTitle(kFormatPalWindowReference, dialog, 749, name);
        gLastEventType = number;
        if (!gAddModifyEventSwitch) SetRecordWord(myeBookGlobal, kBookCurrentEvent, number);
    }
    if (mask & 1) {
        Check(dialog, 747, gAddModifyEventSwitch == 0);
        Check(dialog, 748, gAddModifyEventSwitch == 1);
    }
    if (mask & 2) Choose(dialog, 746, number);
    if (mask & 4) {
        if (gAddModifyEventSwitch) {
            SetMyControlEditText(kFormatPalWindowReference, dialog, 753, "Adding", 6, kMyEditText);
        } else {
            const SInt32 n = GetRecordWord(myeBookGlobal, kBookCurrentEvent);
            Number(dialog, 753,
                   n >= 1 && n <= kEventNumberCount ? GetRecordWord(myeBookGlobal, kBookCurrentEvent + n)
                                                    : 0);
        }
    }
    if (mask & 8) Choose(dialog, 757, Word(event, kEventKind));
    if (mask & 16) {
        Number(dialog, 759, GetRecordWord(event, 3));
        Number(dialog, 761, GetRecordWord(event, 4));
        Number(dialog, 763, GetRecordWord(event, 5));
    }
    if (mask & 32) {
        Number(dialog, 767, GetRecordWord(event, 6));
        Title(dialog, 771, std::to_string(GetRecordWord(event, 6)));
    }
    if (mask & 64) Choose(dialog, 776, Word(event, 8));
    if (mask & 128) ShowColor(dialog, 778, GetRecordColor(event, 9, 0));
    if (mask & 256) Number(dialog, 774, GetRecordWord(event, 7));
    if (mask & 512) Choose(dialog, 780, Word(event, 11));
    if (mask & 1024) Choose(dialog, 782, Word(event, 12));
    // The action's items: all 0 without an action, its pop-up at its first choice.
    eBookAction action = GetFormatPalSelectedAction();
    if (mask & 2048) CheckNumber(dialog, 969, 972, action, 55, 56);
    if (mask & 4096) {
        Number(dialog, 976, GetRecordWord(action, 57));
        Choose(dialog, 977, action ? Word(action, 58) : SInt16(1));
    }
    if (mask & 8192) CheckNumber(dialog, 978, 981, action, 59, 60);
    if (mask & 16384) CheckNumber(dialog, 984, 987, action, 61, 62);
    if (mask & 32768) CheckNumber(dialog, 990, 993, action, 63, kActionNextEvent);
}

void ConsistifyeBookActions(MyDialogHandle dialog, UInt32 mask) {
    if (!Open(dialog)) return;
    MyDialogLock lock(dialog);
    PanelFrame frame(dialog, 744);
    eBookAction a = GetFormatPalSelectedAction();
    if (!a) return;
    if (mask & 1) Choose(dialog, 786, Word(a, kActionType));
    if (mask & 2) {
        Choose(dialog, 788, Word(a, 1));
        Choose(dialog, 790, Word(a, 2));
        Number(dialog, 794, GetRecordWord(a, 3));
        Number(dialog, 800, GetRecordWord(a, 4));
        Number(dialog, 804, GetRecordWord(a, 5));
    }
    if (mask & 4) {
        Choose(dialog, 806, SInt16(Word(a, 6) + 1));
        const Rect r = GetRecordRect(a, kActionRect);
        Number(dialog, 812, r.top);
        Number(dialog, 815, r.left);
        Number(dialog, 818, r.bottom - r.top);
        Number(dialog, 821, r.right - r.left);
    }
    if (mask & 8) {
        Choose(dialog, 825, Word(a, 9));
        Number(dialog, 827, GetRecordWord(a, 10));
    }
    if (mask & 16) {
        Number(dialog, 830, Half(a, 11, 0));
        Number(dialog, 833, Half(a, 11, 1));
        Check(dialog, 836, On(a, 12));
        Check(dialog, 840, On(a, 13));
        Number(dialog, 837, Half(a, 14, 0));
        Number(dialog, 841, Half(a, 14, 1));
    }
    if (mask & 32) {
        Number(dialog, 845, GetRecordWord(a, 15));
        Choose(dialog, 846, Word(a, 16));
        Check(dialog, 847, On(a, 17));
        Number(dialog, 848, GetRecordWord(a, 18));
    }
    if (mask & 64) {
        const SInt32 kind = GetRecordWord(a, 19);
        Check(dialog, 851, kind == 0);
        Check(dialog, 867, kind == 1);
        Check(dialog, 873, kind == 2);
        Number(dialog, 853, Half(a, 20, 0));
        Number(dialog, 856, Half(a, 20, 1));
        Check(dialog, 859, On(a, 21));
        Check(dialog, 863, On(a, 22));
        Number(dialog, 860, Half(a, 23, 0));
        Number(dialog, 864, Half(a, 23, 1));
        Choose(dialog, 869, Word(a, 24));
        Number(dialog, 871, GetRecordWord(a, 25));
    }
    if (mask & 128) {
        SInt16 font = Word(a, 36);
        Choose(dialog, 876, ConsistifyFontMenu(MenuOf(dialog, 876), &font, 0));
    }
    if (mask & 256) {
        SInt16 size = Word(a, 37);
        Number(dialog, 882, size);
        Choose(dialog, 883, ConsistifySizeMenu(MenuOf(dialog, 883), &size, 0));
    }
    if (mask & 512) ShowColor(dialog, 893, GetRecordColor(a, kActionColors, 0));
    if (mask & 1024) ShowColor(dialog, 903, GetRecordColor(a, kActionColors, 1));
    if (mask & 2048) SliderValue(dialog, 913, GetRecordWord(a, 41));
    if (mask & 4096) {
        SInt16 justification = Word(a, 42);
        Choose(dialog, 915, ConsistifyJustifyMenu(MenuOf(dialog, 915), &justification, 0));
    }
    if (mask & 8192) {
        Check(dialog, 916, GetRecordWord(a, 43) == 0);
        Check(dialog, 921, GetRecordWord(a, 43) == 1);
        Choose(dialog, 920, Word(a, 44));
        Number(dialog, 923, GetRecordWord(a, 45));
        Number(dialog, 926, GetRecordWord(a, 46));
    }
    const SInt16 popups[] = {928, 930, 932};
    for (int i = 0; i < 3; ++i)
        if (mask & (16384u << i)) Choose(dialog, popups[i], Word(a, 47 + i));
    if (mask & 131072) {
        const std::string text = BookHandleText(GetRecordHandle(a, kActionText));
        Text(dialog, 934, text.empty() ? std::string("Type your text here") : text);
    }
    if (mask & (1u << 18)) Choose(dialog, 936, Word(a, 50));
    if (mask & (1u << 19)) {
        Choose(dialog, 938, Word(a, 51));
        Choose(dialog, 940, Word(a, 52));
        Number(dialog, 942, GetRecordWord(a, 53));
    }
    if (mask & (1u << 20)) {
        Choose(dialog, 944, Word(a, 32));
        Number(dialog, 946, GetRecordWord(a, 33));
    }
    if (mask & (1u << 21)) {
        Choose(dialog, 949, Word(a, 34));
        Choose(dialog, 951, Word(a, 35));
    }
    if (mask & (1u << 22)) Choose(dialog, 953, Word(a, 26));
    if (mask & (1u << 23)) Number(dialog, 955, GetRecordWord(a, 27));
    if (mask & (1u << 24)) {
        Choose(dialog, 957, Word(a, 28));
        Number(dialog, 959, GetRecordWord(a, 29));
    }
    if (mask & (1u << 25)) Choose(dialog, 961, Word(a, 30));
    if (mask & (1u << 26)) {
        Number(dialog, 963, Half(a, 31, 0));
        Number(dialog, 966, Half(a, 31, 1));
    }
}
