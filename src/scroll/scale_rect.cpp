// Scaling the prompter's layout rectangles from the window size stored with a document to the size the
// prompter has here.
#include "scroll/prompter_window.h"

#include "prefs/prefs_changed.h"
#include "prefs/prefs_fields.h"
#include "scroll/scroll_engine.h"

// Fits the stored layout rectangles to the current scrolling window, with one factor for each
// axis, and writes them back as changes for the show. ScaleElementsToFit derives the factors and
// passes the rectangles through ScaleRect, which leaves empty ones as they are.
void ScaleRect(Rect* rect, double h, double v) {
    if (!rect || EmptyRect(rect)) return;
    const SInt16 width = RectWidth(*rect), height = RectHeight(*rect);
    rect->left = SInt16(rect->left * h);
    // Measured from the left already scaled and cut to a whole number: 10 to 21 at 1.5 gives left
    // 15 and right 31.
    rect->right = SInt16(rect->left + width * h);
    rect->top = SInt16(rect->top * v);
    rect->bottom = SInt16(rect->top + height * v);
    // A side scaled down to nothing keeps one pixel, so the rectangle does not turn empty.
    if (rect->right == rect->left) ++rect->right;
    if (rect->bottom == rect->top) ++rect->bottom;
}

void ScaleElementsToFit() {
    const SInt16 storedWidth = GetPref(gThePreferences, kPrefStoredPrompterWidth);
    const SInt16 storedHeight = GetPref(gThePreferences, kPrefStoredPrompterHeight);
    if (storedWidth == 0 && storedHeight == 0) return;
    Rect scrolling{};
    GetWindowRectIfScrolling(&scrolling);
    double h = storedWidth ? double(RectWidth(scrolling)) / storedWidth : 0.0;
    double v = storedHeight ? double(RectHeight(scrolling)) / storedHeight : 0.0;
    // An axis without a stored size borrows the other's factor: width 0 and height 600, now 300,
    // give 0.5 for both.
    if (h == 0.0) h = v;
    if (v == 0.0) v = h;
    const PrefRect scaled[] = {kPrefCueRect, kPrefTextBoxRect, kPrefPictureRect, kPrefTextMargins,
                               kPrefPictureCropRect};
    for (PrefRect field : scaled) {
        Rect r = GetPref(gThePreferences, field);
        ScaleRect(&r, h, v);
        ChangePref(PrefChange::kForTheShow, field, r);
    }
}

SInt16 MySendControlMessage() {
    return 0;
}
