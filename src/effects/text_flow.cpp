// Making the prompter's text flow around overlay pictures when scrolling starts: words that would run
// under a picture are pushed past it by unseen filler, or to the next line. The filler goes into the
// prompter's text only; its runs follow every edit and are taken out of any text that goes back into the
// script, so a save while scrolling writes the user's own text.
#include "effects/effects.h"
#include "effects/overlays.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/overlay_room.h"
#include "session/prompter_state.h"
#include "textengine/overlay_insertions.h"
#include "textengine/text_engine.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The filler: a letter of a fixed-pitch face about this wide at its size, plus a margin, per picture.
constexpr double kFillerWidth = 5.3;
constexpr SInt32 kFillerMargin = 5;
constexpr SInt16 kFillerFont = 22;
constexpr SInt16 kFillerSize = 9;
constexpr SInt32 kMostFillerPiece = 255;
// However the pictures lie, the flow ends after this much filler.
constexpr SInt32 kMostFiller = 1 << 16;

void FollowEdits(SInt32 offset, SInt32 delta, WEReference) {
    if (!gFlowInserting) ShiftOverlayInsertions(gAAAAddedForOverlays, offset, delta);
}

void SetFluxHook(WEReference we, bool on) {
    WEFluxProc proc = on ? &FollowEdits : nullptr;
    WESetInfo(FourCC("flux"), &proc, we);
}

bool IsBlank(UInt8 c) {
    return c == ' ' || c == '\t' || c == 13 || c == 10;
}

UInt8 CharAt(WEReference we, SInt32 offset) {
    Handle text = WEGetText(we);
    return text ? UInt8((*text)[offset]) : 0;
}

// The character's box in script coordinates: from its caret point to the next one's, from its line's top
// to the bottom of the next character's line.
LongRect CharBox(WEReference we, SInt32 offset, SInt32 scroll) {
    LongPoint here, next;
    SInt16 height = 0, nextHeight = 0;
    WEGetPoint(offset, 0, &here, &height, we);
    WEGetPoint(offset + 1, 0, &next, &nextHeight, we);
    LongRect box{here.v, here.h, next.v + nextHeight, next.h};
    if (box.right <= box.left) box.right = box.left + 1;
    if (box.bottom <= box.top) box.bottom = box.top + height;
    box.top -= scroll;
    box.bottom -= scroll;
    box.top -= gScrollTextRect.top;
    box.bottom -= gScrollTextRect.top;
    return box;
}

bool Meets(const LongRect& a, const LongRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Puts count filler characters at offset, styled so that they do not show.
bool InsertFiller(WEReference we, SInt32 offset, SInt32 count) {
    static const std::vector<UInt8> kLetters(kMostFillerPiece, UInt8('A'));
    for (SInt32 done = 0; done < count;) {
        const SInt32 piece = std::min(count - done, kMostFillerPiece);
        WESetSelection(offset + done, offset + done, 0, we);
        if (WEInsert(kLetters.data(), piece, nullptr, nullptr, we, 0) != noErr) return false;
        done += piece;
    }
    WETextStyle style;
    style.font = kFillerFont;
    style.size = kFillerSize;
    style.color = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    WESetSelection(offset, offset + count, 0, we);
    WESetStyle(weDoFont | weDoFace | weDoSize | weDoColor, &style, we);
    return true;
}

void DeleteRange(WEReference we, SInt32 start, SInt32 end) {
    WESetSelection(start, end, 0, we);
    WEDelete(we);
}

} // namespace

bool DoTextFlowAroundPictures() {
    EndTextFlowAroundPictures();
    WEReference we = ScrollWEHandle;
    if (!we || gOverlayList.empty()) return false;
    GetOverlayRectangles();
    std::vector<LongRect> pictures;
    for (size_t i = 0; i < gOverlayList.size(); ++i) {
        const OverlayRec& r = gOverlayList[i];
        if (r.positionKind != 1 && r.scrollsWithText && r.textFlowsAround &&
            i < gOverlayRectangleList.size()) {
            LongRect rect = gOverlayRectangleList[i];
            // Script coordinates measured from the text area's top.
            rect.top -= gScrollTextRect.top;
            rect.bottom -= gScrollTextRect.top;
            pictures.push_back(rect);
        }
    }
    if (pictures.empty()) return false;

    const SInt16 undo = WEFeatureFlag(weFUndo, 0, we);
    const SInt16 readOnly = WEFeatureFlag(weFReadOnly, 0, we);
    gFlowInserting = true;
    const SInt32 scroll = SInt32(std::trunc(gScrollCurrentPos));
    SInt32 lastBlank = -1, filler = 0;
    for (SInt32 i = 0; i < WEGetTextLength(we) && filler < kMostFiller; ++i) {
        if (IsBlank(CharAt(we, i))) {
            lastBlank = i;
            continue;
        }
        const LongRect box = CharBox(we, i, scroll);
        const auto hit =
            std::find_if(pictures.begin(), pictures.end(), [&](const LongRect& p) { return Meets(box, p); });
        if (hit == pictures.end()) continue;
        const SInt32 wordStart = lastBlank + 1;
        LongPoint startPoint;
        SInt16 height = 0;
        WEGetPoint(wordStart, 0, &startPoint, &height, we);
        SInt32 n = SInt32(std::ceil(double(hit->right - startPoint.h + kFillerMargin) / kFillerWidth));
        n = std::clamp<SInt32>(n, 1, kMostFiller - filler);
        if (!InsertFiller(we, wordStart, n)) break;
        // Filler that wraps would only make an empty line: the word goes to the next line instead.
        if (WEOffsetToLine(wordStart + n - 1, we) > WEOffsetToLine(wordStart, we)) {
            DeleteRange(we, wordStart, wordStart + n);
            const UInt8 cr = 13;
            WESetSelection(wordStart, wordStart, 0, we);
            if (WEInsert(&cr, 1, nullptr, nullptr, we, 0) != noErr) break;
            n = 1;
        }
        AddOverlayInsertion(gAAAAddedForOverlays, wordStart, n);
        filler += n;
        // The filler's last character is tested again: while it still meets a picture, more goes before it.
        i = wordStart + n - 2;
    }
    gFlowInserting = false;
    WEFeatureFlag(weFUndo, undo, we);
    WEFeatureFlag(weFReadOnly, readOnly, we);
    WESetSelection(0, 0, 0, we);
    if (gAAAAddedForOverlays.empty()) return false;
    SetFluxHook(we, true);
    return true;
}

void EndTextFlowAroundPictures() {
    if (ScrollWEHandle) SetFluxHook(ScrollWEHandle, false);
    gAAAAddedForOverlays.clear();
}
