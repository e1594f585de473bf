// The item lists of the format palette, the mandala editor or the overlay editor drawn straight from the
// resource file, for a person (or a screenshot script) to check their layout: the column is cut into
// screen-high pieces set side by side, every panel or section expanded, and the user items (which the
// window gives their kinds when it opens) framed in grey with their item numbers.
// Usage: item_list_look palette|mandala|overlay [seconds] [first palette panel, from 1]
#include "controls/control_drawing.h"
#include "controls/control_records.h"
#include "ebook/ebook_windows.h"
#include "effects/effect_windows.h"
#include "foundation/app_paths.h"
#include "foundation/window_references.h"
#include "platform/application.h"
#include "platform/drawing.h"
#include "platform/events.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_drawing.h"
#include "platform/timers.h"
#include "platform/windows.h"
#include "scroll/prompter_side.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr SInt16 kColumnWidth = 224;
constexpr SInt16 kWindowHeight = 1000;

struct Look {
    const char* name;
    WindowReference reference;
    SInt16 firstList, lastList;
    std::vector<SInt16> headers; // palette panels, whose members are placed from the header's top
    WindowPtr* global;           // the window global the controls find their window through
};

void Offset(MyControlItem* record, SInt16 dh, SInt16 dv) {
    OffsetRect(&record->rect, dh, dv);
    OffsetRect(&record->collapseRect, dh, dv);
}

// Sets the items side by side in columns: each group (a panel with its members, or the whole list) flows
// down a column and goes on in the next one when the column is full.
void Flow(MyDialogHandle dialog, const Look& look, size_t firstPanel) {
    const SInt16 count = CountMyControls(dialog);
    SInt16 x = 4, y = 20;
    auto place = [&](std::vector<SInt16> items, SInt16 originTop) {
        std::stable_sort(items.begin(), items.end(), [&](SInt16 a, SInt16 b) {
            return ControlFromItemNum(dialog, a)->rect.top < ControlFromItemNum(dialog, b)->rect.top;
        });
        SInt16 shift = SInt16(originTop - y);
        for (SInt16 n : items) {
            MyControlItem* record = ControlFromItemNum(dialog, n);
            if (record->rect.bottom - shift > kWindowHeight - 4) {
                x = SInt16(x + kColumnWidth);
                shift = SInt16(record->rect.top - 4);
            }
            Offset(record, x, SInt16(-shift));
        }
        y = SInt16(std::max<int>(y, ControlFromItemNum(dialog, items.back())->rect.bottom) + 6);
        if (y > kWindowHeight - 40) {
            x = SInt16(x + kColumnWidth);
            y = 4;
        }
    };
    if (look.headers.empty()) {
        std::vector<SInt16> all;
        for (SInt16 n = 1; n <= count; ++n)
            all.push_back(n);
        place(all, 0);
        return;
    }
    std::vector<SInt16> top{1, 2};
    place(top, 0);
    for (size_t p = 0; p < look.headers.size(); ++p) {
        const SInt16 header = look.headers[p];
        const SInt16 end = p + 1 < look.headers.size() ? look.headers[p + 1] : SInt16(count + 1);
        if (p < firstPanel) {
            for (SInt16 n = header; n < end; ++n)
                ControlFromItemNum(dialog, n)->kind |= kMyKindHidden;
            continue;
        }
        MyControlItem* box = ControlFromItemNum(dialog, header);
        const SInt16 height = SInt16(box->rect.bottom - box->rect.top);
        Offset(box, 0, SInt16(-box->rect.top));
        std::vector<SInt16> members{header};
        for (SInt16 n = SInt16(header + 1); n < end; ++n)
            members.push_back(n);
        if (y + std::min<int>(height, 200) > kWindowHeight - 4) {
            x = SInt16(x + kColumnWidth);
            y = 4;
        }
        place(members, 0);
        box->rect.bottom = SInt16(box->rect.top + 16); // only the title band: the members show below
    }
    // The scroll bar stands for the whole column; it has no place in this view.
    ControlFromItemNum(dialog, 3)->kind |= kMyKindHidden;
}

void FrameUserItems(WindowRef window, MyDialogHandle dialog) {
    CGrafPtr port = GetWindowPort(window);
    CGrafPtr saved;
    GDHandle device;
    GetGWorld(&saved, &device);
    SetGWorld(port, nullptr);
    const RGBColor grey{0x9000, 0x9000, 0x9800};
    const RGBColor band{0xDC00, 0xE4F0, 0xF400};
    const RGBColor ink{0x3000, 0x3000, 0x3800};
    TextSize(9);
    for (SInt16 n = 1; n <= CountMyControls(dialog); ++n) {
        const MyControlItem* record = ControlFromItemNum(dialog, n);
        if (record->kind & kMyKindHidden) continue;
        const UInt16 kind = UInt16(record->kind & 0x7F);
        if (kind == kMyUserItem) {
            RGBForeColor(&grey);
            FrameRect(&record->rect);
            if (record->rect.right - record->rect.left >= 16 && record->rect.bottom - record->rect.top >= 9) {
                RGBForeColor(&ink);
                MoveTo(SInt16(record->rect.left + 2), SInt16(record->rect.bottom - 2));
                Str255 number;
                SetPString(number, std::to_string(n).c_str());
                DrawString(number);
            }
        } else if (kind == kMyStaticText && record->rect.right - record->rect.left >= 190 &&
                   record->rect.bottom - record->rect.top == 16 && !(record->kind & kMyKindDisabled)) {
            // A panel or section title: a band across the column.
            RGBForeColor(&band);
            PaintRect(&record->rect);
            RGBForeColor(&ink);
            MoveTo(SInt16(record->rect.left + 4), SInt16(record->rect.bottom - 4));
            TextSize(11);
            DrawString(record->title);
            TextSize(9);
        }
    }
    QDFlushPortBuffer(port, nullptr);
    SetGWorld(saved, device);
}

void Quit(EventLoopTimerRef, void*) {
    QuitApplicationEventLoop();
}

} // namespace

int main(int argc, char** argv) {
    InitPlatform(argc, argv);
    InstallPrompterCalls();
    const std::string which = argc > 1 ? argv[1] : "palette";
    const double seconds = argc > 2 ? std::atof(argv[2]) : 8.0;
    const int firstPanel = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
    const Look looks[] = {
        {"palette",
         kFormatPalWindowReference,
         162,
         179,
         {4, 41, 126, 160, 170, 238, 295, 324, 341, 354, 362, 439, 452, 568, 689, 744},
         &gFormatPaletteState.opened.window},
        {"mandala", kSpirographWindowReference, 207, 214, {}, &gMandalaEditorState.opened.window},
        {"overlay", kOverlayWindowReference, 220, 220, {}, &gOverlayEditorState.opened.window},
    };
    const Look* look = nullptr;
    for (const Look& l : looks)
        if (which == l.name) look = &l;
    if (!look) return 2;
    const ResFileRefNum file = OpenResFile(ApplicationFolder() + "/Orvalis.rsrc", fsRdPerm);
    if (file <= 0) return 1;

    const Rect bounds{30, 10, SInt16(30 + kWindowHeight), 1910};
    Str255 title;
    SetPString(title, (std::string("Item lists: ") + look->name).c_str());
    WindowRef window = NewCWindow(nullptr, &bounds, title, true, 0, kFirstWindowOfClass, false, 0);
    if (!window) return 1;
    *look->global = window;
    MyDialogHandle dialog = CreateMyDialogControls(look->reference, window, look->firstList, look->lastList);
    Flow(dialog, *look, size_t(firstPanel - 1));
    UpdateMyDialogWindow(look->reference, dialog, 0);
    FrameUserItems(window, dialog);
    ProcessPendingEvents();

    EventLoopTimerRef quit = nullptr;
    InstallEventLoopTimer(seconds, 0, Quit, nullptr, &quit);
    RunApplicationEventLoop();
    DisposeMyDialogControls(dialog);
    DisposeWindow(window);
    *look->global = nullptr;
    CloseResFile(file);
    ShutdownPlatform();
    return 0;
}
