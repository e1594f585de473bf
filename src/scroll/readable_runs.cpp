// The colours the prompter draws the script's runs in, so that no run stands in its ground's colour.
#include "scroll/readable_runs.h"

#include "foundation/readable_colors.h"
#include "platform/memory.h"
#include "prefs/prefs_fields.h"
#include "textengine/style_scrap.h"

// Picks the colours the script's runs are shown in when one plain back colour lies behind them;
// with any other background kind each run keeps its own. ShownStylesCopy puts run after run to
// ShownRunColor, which gets the ground from PrompterPlainGround and lets ReadableInk decide. The
// script's scrap is only read, and changed colours go into a copy.
bool PrompterPlainGround(RGBColor* ground) {
    if (GetPref(gThePreferences, kPrefBackgroundKind) != 0) return false;
    *ground = GetPref(gThePreferences, kPrefPrompterFormat).backColor;
    return true;
}

RGBColor ShownRunColor(const RGBColor& own) {
    RGBColor ground;
    if (!PrompterPlainGround(&ground)) return own;
    return ReadableInk(own, ground, GetPref(gThePreferences, kPrefPrompterFormat).textColor);
}

Handle ShownStylesCopy(Handle styles) {
    StyleScrapShape shape;
    if (!styles || CheckStyleScrap(styles, &shape) != noErr) return nullptr;
    Handle copy = nullptr;
    for (SInt32 i = 0; i < shape.count; ++i) {
        StyleScrapElement element = ReadStyleScrapElement(styles, shape, i);
        const RGBColor shown = ShownRunColor(element.record.style.color);
        const RGBColor& own = element.record.style.color;
        if (shown.red == own.red && shown.green == own.green && shown.blue == own.blue) continue;
        // Made at the first run that changes, so null comes back when none does; HandToHand puts a
        // new handle in copy and leaves styles alone.
        if (!copy) {
            copy = styles;
            if (HandToHand(&copy) != noErr) return nullptr;
        }
        element.record.style.color = shown;
        WriteStyleScrapElement(
            reinterpret_cast<UInt8*>(*copy) + shape.headerSize + Size(i) * kStyleScrapElementSize, element);
    }
    return copy;
}
