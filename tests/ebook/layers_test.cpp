// The layer chain of a page's elements: moves up and down, refused moves, adding and taking out, automatic
// IDs, removal, and a corrupt chain that is reported once and rebuilt.
#include "book_fixture.h"

#include "ebook/ebook_globals_reset.h"

namespace {

// An element has an index, its place in the page's list, and a layer, its place in a chain of up
// and down links. The links and the page's top and bottom words hold indexes, so inserting or
// removing an element renumbers them. The helpers here build such pages and read the layers back
// in index order.
class Layers : public BookTest {
  protected:
    // A page of the book with `count` elements at indexes 0 to count - 1 on layers 0 to count - 1.
    eBookPage PageWith(SInt32 count) {
        eBookRecord book = MakeBook(100);
        eBookPage page = GeteBookPage(book, nullptr, 12);
        // The book's constructor has already given the page one element, so count - 1 are added.
        for (SInt32 i = 1; i < count; ++i)
            Append(page);
        return page;
    }
    // The order matters: the new element is created and the returned list stored, then the page's
    // count is raised, and only then is the element linked in. ValidateElementLayers takes the
    // inserted index third and the removed index fourth, with -1 for none.
    static SInt32 Append(eBookPage page) {
        eBookElement element = nullptr;
        Boolean created = 0;
        SInt32 index = -1;
        SetRecordHandle(page, kPageElements,
                        CreateNewElement(GetRecordHandle(page, kPageElements), 1, kAutomaticBookID, 0, 0,
                                         page, 0, &element, 1, &created, &index));
        SetRecordWord(page, kPageElementCount, GetRecordWord(page, kPageElementCount) + 1);
        ValidateElementLayers(nullptr, page, index, -1);
        return index;
    }
    static std::vector<SInt32> LayersOf(eBookPage page) {
        std::vector<SInt32> layers;
        for (SInt32 i = 0; i < GetRecordWord(page, kPageElementCount); ++i)
            layers.push_back(GetElementLayer(page, i));
        return layers;
    }
    static SInt32 Top(eBookPage page) { return GetRecordWord(page, kPageTopElement); }
    static SInt32 Bottom(eBookPage page) { return GetRecordWord(page, kPageBottomElement); }
};

TEST_F(Layers, MovesExchangeNeighboursInTheChain) {
    struct Case {
        const char* name;
        SInt32 index, direction;
        SInt16 moved;
        SInt32 newLayer;
        std::vector<SInt32> layers;
        SInt32 top, bottom;
    };
    // The chain starts as elements 0, 1, 2 from bottom to top. Moving element 0 up makes it 1, 0,
    // 2, so element 0 is on layer 1, element 1 on layer 0, and the bottom index becomes 1 while
    // the top stays 2.
    const Case cases[] = {
        {"bottom up", 0, kLayerUp, 1, 1, {1, 0, 2}, 2, 1},
        {"middle down onto the bottom", 1, kLayerDown, 1, 0, {1, 0, 2}, 2, 1},
        {"middle up onto the top", 1, kLayerUp, 1, 2, {0, 2, 1}, 1, 0},
        {"top down", 2, kLayerDown, 1, 1, {0, 2, 1}, 1, 0},
        {"bottom down is refused", 0, kLayerDown, 0, -9, {0, 1, 2}, 2, 0},
        {"top up is refused", 2, kLayerUp, 0, -9, {0, 1, 2}, 2, 0},
        {"another direction is refused", 0, 2, 0, -9, {0, 1, 2}, 2, 0},
        {"no element", -1, kLayerUp, 0, -9, {0, 1, 2}, 2, 0},
    };
    for (const Case& c : cases) {
        // Each row builds its own page, since a move changes the links that the next row would
        // start from.
        eBookPage page = PageWith(3);
        // No layer is -9, so a refused move shows that it left the result unwritten.
        SInt32 newLayer = -9;
        EXPECT_EQ(ChangeElementLayers(nullptr, page, c.index, c.direction, &newLayer), c.moved) << c.name;
        EXPECT_EQ(newLayer, c.newLayer) << c.name;
        EXPECT_EQ(LayersOf(page), c.layers) << c.name;
        EXPECT_EQ(Top(page), c.top) << c.name;
        EXPECT_EQ(Bottom(page), c.bottom) << c.name;
        EXPECT_TRUE(CheckElementLayers(page)) << c.name;
        EXPECT_TRUE(RecordedErrorMessages().empty()) << c.name;
        ResetEbookGlobals();
    }
}

TEST_F(Layers, AppendedElementsGoOnTopWithAutomaticIDs) {
    eBookPage page = PageWith(3);
    EXPECT_EQ(Append(page), 3);
    EXPECT_EQ(LayersOf(page), (std::vector<SInt32>{0, 1, 2, 3}));
    EXPECT_EQ(Top(page), 3);
    // The down link is the index of the element underneath, here 2 for element 3.
    EXPECT_EQ(GetRecordWord(GeteBookElement(nullptr, nullptr, page, 3), kElementLinkDown), 2);
    // The page's first element has ID 0, yet the next does not get 1: the templates use 0 to 32,
    // so it gets 33. After that each is one above the last, 34 and then 35.
    EXPECT_EQ(GetElementID(page, 1), 33) << "automatic IDs start above the templates";
    EXPECT_EQ(GetElementID(page, 3), 35);
    EXPECT_EQ(FindElementByLayer(page, 2), 2);

    // In a list whose last entry has ID 40 the next is 41.
    SetRecordWord(GeteBookElement(nullptr, nullptr, page, 3), 0, 40);
    Append(page);
    EXPECT_EQ(GetElementID(page, 4), 41);
}

TEST_F(Layers, TakingOutTheTopLeavesTheOtherAlone) {
    eBookPage page = PageWith(2);
    // The chain is closed first, while element 1 and its links still exist. Then the element is
    // deleted and the count lowered.
    ValidateElementLayers(nullptr, page, -1, 1);
    DeleteandRemoveElements(GetRecordHandle(page, kPageElements), 1, 1);
    SetRecordWord(page, kPageElementCount, 1);
    EXPECT_EQ(Top(page), 0);
    EXPECT_EQ(Bottom(page), 0);
    eBookElement left = GeteBookElement(nullptr, nullptr, page, 0);
    // A link of -1 marks the end of the chain; the element left over is now both top and bottom.
    EXPECT_EQ(GetRecordWord(left, kElementLinkUp), -1);
    EXPECT_TRUE(CheckElementLayers(page));
}

TEST_F(Layers, TakingOutTheMiddleClosesTheGap) {
    eBookPage page = PageWith(4);
    // Elements 2 and 3 slide down to indexes 1 and 2 when element 1 goes, so the links and the top
    // index have to follow, the top from 3 to 2.
    ValidateElementLayers(nullptr, page, -1, 1);
    DeleteandRemoveElements(GetRecordHandle(page, kPageElements), 1, 1);
    SetRecordWord(page, kPageElementCount, 3);
    EXPECT_EQ(LayersOf(page), (std::vector<SInt32>{0, 1, 2}));
    EXPECT_EQ(Top(page), 2);
    EXPECT_TRUE(CheckElementLayers(page));
}

TEST_F(Layers, RemovalChecksItsRangeAndFreesTheElements) {
    eBookPage page = PageWith(3);
    eBookItemList elements = GetRecordHandle(page, kPageElements);
    EXPECT_EQ(DeleteandRemoveElements(nullptr, 0, 1), 0);
    // Index 3 is the first one past three elements, so nothing is removed and the result is 0.
    EXPECT_EQ(DeleteandRemoveElements(elements, 3, 5), 0);
    // kAutomaticBookID as the last argument takes everything from index 1 on. Two elements go, yet
    // the result is 1: it tells that the removal was done, not how many went.
    EXPECT_EQ(DeleteandRemoveElements(elements, 1, kAutomaticBookID), 1);
    EXPECT_EQ(CounteBookItems(elements), 1);
    // The removed elements are gone with their actions: the leak check at exit sees nothing left over.
}

TEST_F(Layers, ACorruptChainStopsIsReportedOnceAndIsRebuilt) {
    eBookPage page = PageWith(3);
    // The top element's down link points at itself.
    SetRecordWord(GeteBookElement(nullptr, nullptr, page, 2), kElementLinkDown, 2);
    // Following the down link from element 2 leads back to element 2 for ever, so the search has
    // to give up; it answers -1.
    EXPECT_EQ(FindElementByLayer(page, 0), -1);
    EXPECT_EQ(FindElementByLayer(page, 0), -1);
    EXPECT_FALSE(CheckElementLayers(page));
    EXPECT_EQ(RecordedErrorMessages().size(), 1u) << "reported once";
    // The rebuild puts the elements on layers in index order, 0, 1, 2, and afterwards searches and
    // moves work again.
    RebuildElementLayers(page);
    EXPECT_TRUE(CheckElementLayers(page));
    EXPECT_EQ(FindElementByLayer(page, 0), 0);
    EXPECT_EQ(LayersOf(page), (std::vector<SInt32>{0, 1, 2}));
    SInt32 layer = -1;
    EXPECT_EQ(ChangeElementLayers(nullptr, page, 0, kLayerUp, &layer), 1);
    EXPECT_EQ(layer, 1);
}

TEST_F(Layers, ACorruptChainDoesNotHoldUpAnInsertion) {
    eBookPage page = PageWith(3);
    SetRecordWord(GeteBookElement(nullptr, nullptr, page, 1), kElementLinkDown, 1);
    // An element inserted inside the list walks the chain to move the indexes past it.
    eBookElement element = nullptr;
    Boolean created = 0;
    SInt32 index = -1;
    // The page's IDs are 0, 33, 34. A forced 33 without key search goes in front of the equal ID,
    // at index 1, so the old elements 1 and 2 become 2 and 3 while the chain is already broken.
    CreateNewElement(GetRecordHandle(page, kPageElements), 1, 33, 0, 0, page, 0, &element, 1, &created,
                     &index);
    ASSERT_EQ(index, 1);
    SetRecordWord(page, kPageElementCount, 4);
    // Linking in still ends and makes the new element the top, although the rest of the chain
    // stays corrupt until the rebuild.
    ValidateElementLayers(nullptr, page, index, -1);
    EXPECT_EQ(Top(page), 1);
    RebuildElementLayers(page);
    EXPECT_TRUE(CheckElementLayers(page));
}

} // namespace
