// Choosing one of the built-in shapes for the scrolled text, as the preferences dialog offers them.
#include "effects/shapes.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"

#include <algorithm>
#include <cstring>

namespace {

// Groups 1 to 9 hold the built-in shapes; 10 and 11 are the user's own.
constexpr SInt16 kFirstBuiltInGroup = 1, kLastBuiltInGroup = 9;

} // namespace

// Appends the name and the id of each shape together, so ids follows the order of the added items.
// The menu may be null to collect the ids alone.
void AddBuiltInShapesToMenu(MenuRef menu, std::vector<ResID>& ids) {
    ids.clear();
    for (SInt16 group = kFirstBuiltInGroup; group <= kLastBuiltInGroup; ++group) {
        SInt16 count = 0;
        // Each group owns a hundred ids: group 1 covers 100 to 199, group 9 covers 900 to 999.
        Handle list = AddResRangeToMenu(nullptr, kShapeMagic, 0, nullptr, true, true, false, &count,
                                        SInt16(group * 100), SInt16(group * 100 + 99));
        if (!list) continue;
        for (SInt16 i = 0; i < count; ++i) {
            ResID id;
            std::memcpy(&id, *list + sizeof id * size_t(i), sizeof id);
            Str255 name;
            Handle shape = GetShapeByID(id, name);
            // A shape that can't be read is left out of both lists, which keeps them in step.
            if (!shape) continue;
            ReleaseShapeResource(&shape);
            if (menu) AppendMenuItemText(menu, name);
            ids.push_back(id);
        }
        DisposeHandle(list);
    }
}

// Copies the shape into gRecentShape; if it can't be read, the current choice stays untouched.
bool TakeBuiltInShape(ResID id) {
    Str255 name;
    Handle shape = GetShapeByID(id, name);
    if (!shape) return false;
    const Size size = GetHandleSize(shape);
    // Cleared first, so a shorter shape leaves no remains of the previous one behind it.
    std::memset(gRecentShape, 0, sizeof gRecentShape);
    std::memcpy(gRecentShape, *shape, size_t(std::min<Size>(size, Size(sizeof gRecentShape))));
    ReleaseShapeResource(&shape);
    CopyPString(name, gShapeName);
    gShapeChanged = true;
    return true;
}
