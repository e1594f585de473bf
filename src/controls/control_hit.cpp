// Finds the item under a click, skipping hidden, disabled and inactive items.
#include "controls/control_hit.h"

#include "controls/control_drawing.h"
#include "platform/geometry.h"

SInt16 MyControlItemAt(MyDialogHandle dialog, Point point) {
    const SInt16 count = CountMyControls(dialog);
    for (SInt16 n = 1; n <= count; ++n) {
        const MyControlItem* record = ControlFromItemNum(dialog, n);
        if (!record || (record->kind & (kMyKindHidden | kMyKindDisabled)) ||
            (record->flags & kMyFlagInactive))
            continue;
        const Rect hit = MyControlHitRect(dialog, record);
        if (PtInRect(point, &hit)) return n;
    }
    return 0;
}
