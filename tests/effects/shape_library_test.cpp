// Shapes by group, ID and name: the built-in shapes of the resource file, the lists of a group, and shape
// files found by name.
#include "effects/shape_blocks.h"
#include "effects/shape_dialog.h"
#include "effects/shapes.h"
#include "foundation/app_paths.h"
#include "foundation/app_resources.h"
#include "platform/bytes.h"
#include "platform/memory.h"
#include "platform/menus.h"
#include "platform/pstring.h"
#include "support/temp_dir.h"
#include "support/temp_home.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

using ShapeLibrary = AppResources;

// Copies count 16-bit IDs out of the handle. The list is dereferenced when count is above zero, so
// a null list with a count of 0 gives an empty vector. The count must not be negative, as it is
// cast to size_t for the vector's length.
std::vector<SInt16> ListOf(Handle list, SInt16 count) {
    std::vector<SInt16> ids(static_cast<size_t>(count));
    if (count > 0) std::memcpy(ids.data(), *list, sizeof(SInt16) * size_t(count));
    return ids;
}

TEST_F(ShapeLibrary, BuiltInShapesAreFetchedByIDWhateverListIsLoaded) {
    // Loads the list of group 1, while the shape fetched next is ID 0 of group 2, so that fetch
    // cannot be served from the loaded list.
    GetShapesList(1, true);
    ASSERT_GT(gNumShapeSamples, 0);
    Str255 name;
    Handle shape = GetShapeResource(2, 0, name);
    ASSERT_NE(shape, nullptr);
    EXPECT_EQ(PStringView(name), "Diamond");
    ReleaseShapeResource(&shape);
    // The release takes the handle's address and nulls it, so a stale handle is not left behind.
    EXPECT_EQ(shape, nullptr);
    // A position past the loaded list of its own group is no shape.
    EXPECT_EQ(GetShapeResource(1, gNumShapeSamples, name), nullptr);
    // The buffer still held "Diamond" from the fetch above, so a length of 0 shows that a failed
    // fetch clears the name.
    EXPECT_EQ(name[0], 0);
}

TEST_F(ShapeLibrary, ResourceRangesListOnlyWhatIsThere) {
    TempDir dir;
    const std::vector<UInt8> spec = SpecOf({{0, 0, 100, 0}, {0, 100, 100, 100}});
    std::vector<ResourceSpec> resources;
    // The IDs go into the file out of order, so the ascending list expected below cannot come from
    // file order alone.
    for (ResID id : {5003, 5001, 5007})
        resources.push_back({kShapeMagic, id, spec});
    const ResFileRefNum file = OpenResourceFileWith(dir.File("shapes.rsrc"), resources);
    ASSERT_GT(file, 0);
    MenuRef menu = nullptr;
    CreateNewMenu(500, 0, &menu);
    SInt16 count = 0;
    Handle list = AddResRangeToMenu(menu, kShapeMagic, 0, nullptr, true, false, false, &count, 5000, 5099);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(ListOf(list, count), (std::vector<SInt16>{5001, 5003, 5007}));
    // The handle is sized to what was found, 3 IDs of 2 bytes or 6 bytes, not to the 100 numbers
    // of the range asked for.
    EXPECT_EQ(GetHandleSize(list), Size(3 * sizeof(SInt16)));
    ASSERT_EQ(CountMenuItems(menu), 3);
    Str255 text;
    GetMenuItemText(menu, 2, text);
    // The resources were given no names, so the item's text is just the space and the ID in
    // brackets. Item 2 is 5003 because menu items count from 1 in the list's ascending order.
    EXPECT_EQ(PStringView(text), " (5003)");
    DisposeHandle(list);
    DisposeMenu(menu);
    CloseResFile(file);
}

TEST_F(ShapeLibrary, ShapesAreMadeByFileNameWithOrWithoutTheExtension) {
    TempDir dir;
    gOVPaths[19] = dir.path() + "/";
    UInt8 spec[kShapeRecordMaxSize];
    SetDefaultShape(spec);
    Str255 name;
    SetPString(name, "Narrow Top");
    ASSERT_EQ(WriteShapeFile(name, spec), noErr);
    const Rect rect{0, 0, 100, 100};
    for (const char* asked : {"Narrow Top", "Narrow Top.ovshap"}) {
        SetPString(name, asked);
        // Cleared on each pass so that the name checked below must come from this call, not from
        // the pass before.
        gShapeName[0] = 0;
        Handle made = MakeShapeFromName(name, &rect);
        ASSERT_NE(made, nullptr) << asked;
        EXPECT_EQ(RowOf(made, 0).left, 49);
        // The name is kept as it was asked for, extension included, even though both spellings
        // reach the same file.
        EXPECT_EQ(PStringView(gShapeName), asked);
        DisposeHandle(made);
    }
    SetPString(name, "Nowhere");
    EXPECT_EQ(MakeShapeFromName(name, &rect), nullptr);
}

TEST_F(ShapeLibrary, BuiltInShapesOfTheChoiceMenuBecomeTheCurrentShape) {
    std::vector<ResID> ids;
    // The IDs are collected even when there is no menu to fill.
    AddBuiltInShapesToMenu(nullptr, ids);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 100);
    for (ResID id : ids) {
        ASSERT_TRUE(TakeBuiltInShape(id)) << id;
        EXPECT_GT(gShapeName[0], 0) << id;
        const Rect rect{0, 0, 1080, 1920};
        // TakeBuiltInShape leaves the shape's name in gShapeName and its spec in gRecentShape, so
        // the shape must be made before the next ID is taken.
        Handle made = MakeShapeFromSpec(gRecentShape, &rect);
        ASSERT_NE(made, nullptr) << id;
        // Rows 0, 97, 194 and so on to 1067 are sampled, 12 of the 1080. Equal edges pass, since a
        // row may be empty.
        for (SInt32 r = 0; r < 1080; r += 97)
            EXPECT_LE(RowOf(made, r).left, RowOf(made, r).right) << id << " row " << r;
        DisposeHandle(made);
    }
    EXPECT_FALSE(TakeBuiltInShape(199));
}

} // namespace
