// The book's sorted item lists: insertion order, forced duplicates with and without key search, the
// automatic-ID search, and removal.
#include "book_fixture.h"

namespace {

using ItemLists = BookTest;

// Adds an item of four words with an ID and key through the search, as the constructors do.
eBookItemList Add(eBookItemList list, SInt32 id, SInt32 key, Boolean matchKey, Boolean force) {
    Handle item = nullptr;
    Boolean created = 0;
    list = FindorCreateeBookItem(list, 1, id, matchKey, key, &item, 16, nullptr, force, &created, nullptr);
    // Only a created item gets its ID in word 0 and its key in word 1. An item that was found
    // keeps the words it has.
    if (created) {
        SetRecordWord(item, 0, id);
        SetRecordWord(item, 1, key);
    }
    return list;
}

// The list holds handles, so its items go first, while the list can still be read, and the list
// handle last. Disposing an item does not shorten the list, so a forward loop reaches them all. An
// item taken out with RemoveeBookItem is no longer reached here and needs its own disposal.
void DisposeList(eBookItemList list) {
    for (SInt32 i = 0; i < CounteBookItems(list); ++i)
        DisposeBookHandle(GeteBookItem(list, i));
    DisposeBookHandle(list);
}

TEST_F(ItemLists, EntriesStayInOrderOfID) {
    eBookItemList list = nullptr;
    for (SInt32 id : {5, 2, 9})
        list = Add(list, id, 0, 0, 0);
    EXPECT_EQ(IDs(list), (std::vector<SInt32>{2, 5, 9}));
    list = Add(list, 5, 0, 0, 0);
    EXPECT_EQ(IDs(list), (std::vector<SInt32>{2, 5, 9})) << "found, not added again";
    DisposeList(list);
}

TEST_F(ItemLists, ForcedDuplicatesGoWhereTheKeyRulePutsThem) {
    // matchKey applies to the forced insertion alone. expectedIndex is the new item's place in the
    // list after it has gone in.
    struct Case {
        const char* name;
        std::vector<std::pair<SInt32, SInt32>> list; // ID, key
        Boolean matchKey;
        std::pair<SInt32, SInt32> forced;
        SInt32 expectedIndex;
    };
    // In the first row the IDs are 2, 5, 9, and a forced 5 without key search lands at index 1, in
    // front of the old 5. With key search the item goes behind entries of its ID whose key is
    // smaller or equal: keys 1 and 3 put a new key 3 at index 2, still ahead of ID 9.
    const Case cases[] = {
        {"without key search before the equal ID", {{2, 0}, {5, 0}, {9, 0}}, 0, {5, 7}, 1},
        {"with key search after the equal key", {{5, 3}, {5, 4}}, 1, {5, 3}, 1},
        {"with key search, before a later ID", {{5, 3}, {5, 4}, {9, 1}}, 1, {5, 3}, 1},
        {"with key search, after every smaller key", {{5, 1}, {5, 3}, {9, 1}}, 1, {5, 3}, 2},
        {"with key search, at the end", {{5, 3}}, 1, {5, 3}, 1},
    };
    for (const Case& c : cases) {
        eBookItemList list = nullptr;
        // Key search and force are both on while the list is built, so that entries sharing ID 5
        // all go in and stand in key order.
        for (auto [id, key] : c.list)
            list = Add(list, id, key, 1, 1);
        Handle forced = nullptr;
        Boolean created = 0;
        SInt32 insertAt = -1;
        list = FindorCreateeBookItem(list, 1, c.forced.first, c.matchKey, c.forced.second, &forced, 16,
                                     &insertAt, 1, &created, nullptr);
        EXPECT_TRUE(created) << c.name;
        EXPECT_EQ(insertAt, c.expectedIndex) << c.name;
        // Comparing handles shows that the item really stands at the reported index, beyond the
        // index having been reported.
        EXPECT_EQ(GeteBookItem(list, c.expectedIndex), forced) << c.name;
        DisposeList(list);
    }
}

TEST_F(ItemLists, TheAutomaticIDSearchLooksAtTheLastEntryAlone) {
    eBookItemList list = nullptr;
    for (SInt32 id : {4, 7, 3})
        list = Add(list, id, 0, 0, 0);
    Handle item = nullptr;
    // The start value of highest is -2 because -1 is a real answer, the one an empty list gives.
    SInt32 insertAt = -1, highest = -2;
    // The IDs went in as 4, 7, 3 and stand as 3, 4, 7, so the last entry holds the highest. The
    // search returns its index 2, the place after it, 3, and its ID, 7.
    EXPECT_EQ(FindeBookItem(list, 0, kAutomaticBookID, 0, 0, &item, 16, &insertAt, &highest), 2);
    EXPECT_EQ(item, GeteBookItem(list, 2));
    EXPECT_EQ(insertAt, 3);
    EXPECT_EQ(highest, 7);
    DisposeList(list);
}

TEST_F(ItemLists, NullAndEmptyLists) {
    SInt32 insertAt = 99, highest = 99;
    // This handle is a marker that is only compared, never followed. The creation further down
    // replaces it with a real item.
    Handle item = reinterpret_cast<Handle>(0x1);
    EXPECT_EQ(FindeBookItem(nullptr, 1, 3, 0, 0, &item, 16, &insertAt, &highest), -1);
    EXPECT_EQ(insertAt, 99) << "a null list writes nothing";
    EXPECT_EQ(item, reinterpret_cast<Handle>(0x1));
    Handle empty = NewHandle(0);
    // An empty list also gives -1, but unlike a null one it fills in the results: insert at 0, and
    // -1 for the highest ID.
    EXPECT_EQ(FindeBookItem(empty, 1, 3, 0, 0, nullptr, 16, &insertAt, &highest), -1);
    EXPECT_EQ(insertAt, 0);
    EXPECT_EQ(highest, -1);

    Boolean created = 0;
    // Given a null list the call makes one, so the returned handle must be kept; it is the only
    // way to reach the new list.
    eBookItemList made =
        FindorCreateeBookItem(nullptr, 1, 3, 0, 0, &item, 16, &insertAt, 0, &created, &highest);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(CounteBookItems(made), 1);
    EXPECT_EQ(GeteBookItem(made, 0), item);
    EXPECT_TRUE(created);
    EXPECT_EQ(insertAt, 0);
    EXPECT_EQ(highest, -1);
    DisposeList(made);
    DisposeHandle(empty);
}

TEST_F(ItemLists, RemovalChecksItsIndex) {
    eBookItemList list = nullptr;
    for (SInt32 id : {1, 2, 3})
        list = Add(list, id, 0, 0, 0);
    // Removal drops the entry and leaves the item to the caller, so the handle is fetched first;
    // afterwards the list no longer leads to it.
    Handle second = GeteBookItem(list, 1);
    Handle empty = NewHandle(0);
    struct Case {
        const char* name;
        eBookItemList list;
        SInt32 index;
        SInt16 result;
    };
    const Case cases[] = {{"null list", nullptr, 0, 0},
                          {"empty list", empty, 0, 0},
                          {"negative index", list, -1, 0},
                          {"past the end", list, 3, 0},
                          {"in the list", list, 1, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(RemoveeBookItem(c.list, c.index), c.result) << c.name;
    EXPECT_EQ(IDs(list), (std::vector<SInt32>{1, 3}));
    EXPECT_EQ(GetRecordWord(second, 0), 2) << "the item itself stays";
    DisposeBookHandle(second);
    DisposeList(list);

    eBookItemList one = Add(nullptr, 8, 0, 0, 0);
    Handle only = GeteBookItem(one, 0);
    // Removing the only entry leaves a list of count 0 that still has to be disposed, as does the
    // item.
    EXPECT_EQ(RemoveeBookItem(one, 0), 1);
    EXPECT_EQ(CounteBookItems(one), 0);
    DisposeBookHandle(only);
    DisposeList(one);
    DisposeHandle(empty);
}

} // namespace
