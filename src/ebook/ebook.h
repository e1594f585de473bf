// The electronic book laid over the script: the word numbers of its records, the constructors of its
// items with their defaults, copying and disposing, and the making of a whole book.
#pragma once

#include "ebook/book_records.h"
#include "ebook/item_lists.h"

// The book being edited and the book of defaults whose first items serve as fallbacks; null until made.
extern eBookRecord myeBookGlobal;
extern eBookRecord defaulteBook;

// ---- Word numbers ----
// The book.
constexpr SInt32 kBookWords = 229;
constexpr SInt32 kBookScrollPosition = 16;
constexpr SInt32 kBookCurrentSection = 17; // index into the section list
constexpr SInt32 kBookCurrentPage = 18;    // index into the page list
constexpr SInt32 kBookCurrentChapter = 19; // index into the chapter list
constexpr SInt32 kBookScrollDirection = 20;
constexpr SInt32 kBookCurrentEvent = 22; // event number 1 to 6; word 22 + n is the selected event of n
constexpr SInt32 kBookPaused = 30;
constexpr SInt32 kBookHighlightCount = 31;
constexpr SInt32 kBookSettingsCount = 32;
constexpr SInt32 kBookMediaCounts = 33; // + kind
constexpr SInt32 kBookChapterCount = 52;
constexpr SInt32 kBookSectionCount = 53;
constexpr SInt32 kBookPageCount = 54;
constexpr SInt32 kBookEventCounts = 55; // + event number
constexpr SInt32 kBookGameCount = 62;
constexpr SInt32 kBookPullTabCount = 63;
constexpr SInt32 kBookFlapCount = 64;
constexpr SInt32 kBookPageRect = 95;
constexpr SInt32 kBookSecondRect = 97;
constexpr SInt32 kBookTemplateElements = 99;
constexpr SInt32 kBookTextEntries = 100; // entry n at words 100 + 3n to 102 + 3n
constexpr SInt32 kBookTextEntryCount = 31;
constexpr SInt32 kBookText = 194;
constexpr SInt32 kBookUPC = 195;
constexpr SInt32 kBookHighlights = 196;
constexpr SInt32 kBookSettings = 197;
constexpr SInt32 kBookMediaLists = 198; // + kind
constexpr SInt32 kBookChapters = 217;
constexpr SInt32 kBookSections = 218;
constexpr SInt32 kBookPages = 219;
constexpr SInt32 kBookEventLists = 219; // + event number
constexpr SInt32 kBookGames = 226;
constexpr SInt32 kBookPullTabs = 227;
constexpr SInt32 kBookFlaps = 228;
constexpr SInt32 kMediaKindCount = 19;
constexpr SInt32 kEventNumberCount = 6;
constexpr SInt32 kSectionCount = 24;
constexpr SInt32 kBodySectionID = 13; // the section whose text is the script

// Sections.
constexpr SInt32 kSectionWords = 9;
constexpr SInt32 kSectionFirstPageNumber = 3;
constexpr SInt32 kSectionPageCount = 4;
constexpr SInt32 kSectionCurrentPage = 5; // page number within the section
constexpr SInt32 kSectionFirstPageIndex = 6;
// Pages.
constexpr SInt32 kPageWords = 16;
constexpr SInt32 kPageNumber = 1;
constexpr SInt32 kPageFirstOffset = 2;
constexpr SInt32 kPageLastOffset = 3;
constexpr SInt32 kPageSelectedElement = 8;
constexpr SInt32 kPageElementCount = 9;
constexpr SInt32 kPageBottomElement = 11;
constexpr SInt32 kPageTopElement = 12;
constexpr SInt32 kPageColor = 13;
constexpr SInt32 kPageElements = 15;
// Chapters.
constexpr SInt32 kChapterWords = 5;
constexpr SInt32 kChapterFirstOffset = 1;
constexpr SInt32 kChapterLastOffset = 2;
constexpr SInt32 kChapterName = 3;
constexpr SInt32 kChapterDescription = 4;
// Events.
constexpr SInt32 kEventWords = 14;
constexpr SInt32 kEventNumber = 1;
constexpr SInt32 kEventKind = 2;
constexpr SInt32 kEventAction = 13;
// Actions.
constexpr SInt32 kActionWords = 65;
constexpr SInt32 kActionType = 0;
constexpr SInt32 kActionRect = 7;
constexpr SInt32 kActionColors = 38;
constexpr SInt32 kActionText = 54;
constexpr SInt32 kActionNextEvent = 64;
// Page elements: the words of an element, every one that the program reads or writes by itself. The
// settings are those of the format palette's element panels (add and modify, customize, text widgets and
// effects); a switch is 0 or not, a pop-up's word its choice (less 1 where its panel says so).
constexpr SInt32 kElementWords = 194;
constexpr SInt32 kTemplateElementCount = 33; // IDs 0 to 32; automatic IDs start above them
constexpr SInt32 kElementID = 0;
constexpr SInt32 kElementKey = 1;  // the second key
constexpr SInt32 kElementKind = 2; // the add and modify panel's kind, its choice less 1
constexpr SInt32 kElementMediaKind = 3;
constexpr SInt32 kElementMediaIndex = 4;
constexpr SInt32 kElementVisible = 5;
constexpr SInt32 kElementLocked = 6;
// A text widget's text: its font, size, face, justification and spacing.
constexpr SInt32 kElementFont = 7;
constexpr SInt32 kElementSize = 8;
constexpr SInt32 kElementFace = 9; // the face bits, bold to extended
constexpr SInt32 kElementJustification = 10;
constexpr SInt32 kElementSpacing = 11;
constexpr SInt32 kElementBorder = 12;
constexpr SInt32 kElementBorderStyle = 13;
constexpr SInt32 kElementAutoSize = 14;
constexpr SInt32 kElementSpeed = 15; // a text widget's, as its pop-up offers them
constexpr SInt32 kElementOrder = 16; // 1 forward, -1 backward
constexpr SInt32 kElementMargin = 17;
constexpr SInt32 kElementFrame = 18;
constexpr SInt32 kElementScrollBar = 19;
constexpr SInt32 kElementWordWrap = 20;
constexpr SInt32 kElementFadeAmount = 21;
constexpr SInt32 kElementClipToPage = 22;
constexpr SInt32 kElementWrapText = 23;
constexpr SInt32 kElementSnapToGrid = 24;
constexpr SInt32 kElementGridSize = 25;
constexpr SInt32 kElementHidden = 26;
constexpr SInt32 kElementPrint = 27;
constexpr SInt32 kElementLink = 28;
constexpr SInt32 kElementLinkKind = 29;
// Effects: each switch is followed by the pop-up of what it does.
constexpr SInt32 kElementEnterEffect = 30;
constexpr SInt32 kElementEnterWith = 31;
constexpr SInt32 kElementLeaveEffect = 32;
constexpr SInt32 kElementLeaveWith = 33;
constexpr SInt32 kElementHoverEffect = 34;
constexpr SInt32 kElementHoverWith = 35;
constexpr SInt32 kElementCursor = 36;
constexpr SInt32 kElementRepeat = 37;
constexpr SInt32 kElementRepeatLoops = 38; // 1 loop, 0 once
constexpr SInt32 kElementRepeatKind = 39;
constexpr SInt32 kElementReverse = 40;
constexpr SInt32 kElementSpin = 41;
constexpr SInt32 kElementSpinClockwise = 42; // 1 clockwise, 0 counter-clockwise
constexpr SInt32 kElementSpinKind = 43;
constexpr SInt32 kElementSpinSpeed = 44;
constexpr SInt32 kElementPulse = 45;
constexpr SInt32 kElementPulseGrows = 46; // 1 grow, 0 shrink
constexpr SInt32 kElementPulseKind = 47;
constexpr SInt32 kElementPulseSpeed = 48;
constexpr SInt32 kElementSound = 49;
constexpr SInt32 kElementSoundKind = 50;
constexpr SInt32 kElementLines = 51;   // of a text widget
constexpr SInt32 kElementColumns = 52; // of a text widget
constexpr SInt32 kElementLeave = 53;
constexpr SInt32 kElementLeaveSpeed = 54;
constexpr SInt32 kElementEnter = 55;
constexpr SInt32 kElementEnterSpeed = 56;
constexpr SInt32 kElementLinkDown = 57;
constexpr SInt32 kElementLayer = 58;
constexpr SInt32 kElementLinkUp = 59;
constexpr SInt32 kElementFade = 69;
constexpr SInt32 kElementFadeKind = 70; // then the fade's speed and steps
constexpr SInt32 kElementFadeSpeed = 71;
constexpr SInt32 kElementFadeSteps = 72;
constexpr SInt32 kElementShadow = 73;
constexpr SInt32 kElementShadowStyle = 74;
constexpr SInt32 kElementShadowDepth = 75;
constexpr SInt32 kElementTextKind = 77;
constexpr SInt32 kElementWidgetHeight = 78; // Fixed
constexpr SInt32 kElementWidgetWidth = 79;  // Fixed
constexpr SInt32 kElementRightSide = 80;    // 0 left, 1 right
constexpr SInt32 kElementBottomSide = 81;   // 0 top, 1 bottom
constexpr SInt32 kElementEditable = 82;
constexpr SInt32 kElementLimit = 83;
constexpr SInt32 kElementRect = 85;
constexpr SInt32 kElementVariant = 87; // the variant of the element's medium
// The customize panel's shape, in 16-bit halves (0 the first, 1 the second) from word 88.
constexpr SInt32 kElementShapeOption = 88; // 0 the first option, 1 the outline
constexpr SInt32 kElementShapeColor = 89;  // a colour over word 89 and the first half of 90
constexpr SInt32 kElementShapeFill = 90;   // 1 the first fill
constexpr SInt32 kElementShapeLine = 91;   // 0 the second fill, 1 the line width
constexpr SInt32 kElementShapeCorner = 92; // 0 the corner radius, 1 the polygon
constexpr SInt32 kElementShapeChoice = 93; // 0 the second to fourth options
constexpr SInt32 kElementShapeSides = 94;  // 0 the sides, also the fifth option
constexpr SInt32 kElementFirstData = 95;
constexpr SInt32 kElementColors = 96;
constexpr SInt32 kElementSecondData = 105;
constexpr SInt32 kElementThirdData = 106;
constexpr SInt32 kElementPage = 107;
constexpr SInt32 kElementFit = 108;
constexpr SInt32 kElementSecondRect = 109;
constexpr SInt32 kElementAction = 111;
constexpr SInt32 kElementName = 112; // 32 bytes
constexpr SInt32 kElementText = 120; // 256 bytes
// Media items.
constexpr SInt32 kMediaWords = 197;
constexpr SInt32 kMediaKind = 3;
constexpr SInt32 kMediaFirstString = 4;
constexpr SInt32 kMediaFileName = 68;
constexpr SInt32 kMediaLocation = 132;
constexpr SInt32 kMediaData = 196;
// Highlights, settings, games, pull tabs and flaps.
constexpr SInt32 kHighlightWords = 4;
constexpr SInt32 kSettingsWords = 9;
constexpr SInt32 kSmallItemWords = 4;

// ---- Constructors: find or make the item in its list and give it its defaults ----
// Each returns the list (new when none was given) and writes the item, new or found, into itemOut.
eBookItemList CreateNewSection(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                               SInt32 firstPageIndex, eBookSection* itemOut, Boolean force,
                               Boolean* createdOut);
eBookItemList CreateNewPage(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                            SInt32 firstOffset, SInt32 lastOffset, SInt32 ignored, eBookPage* itemOut,
                            Boolean force, Boolean* createdOut);
eBookItemList CreateNewChapter(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey,
                               SInt32 firstOffset, SInt32 lastOffset, eBookChapter* itemOut, Boolean force,
                               Boolean* createdOut);
eBookItemList CreateNewEvent(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                             SInt32 eventNumber, eBookEvent* itemOut, Boolean force, Boolean* createdOut,
                             SInt32* insertIndexOut);
eBookItemList CreateNewMedia(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                             eBookMediaKind kind, eBookMedia* itemOut, Boolean force, Boolean* createdOut);
eBookItemList CreateNewHighlight(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                                 Handle* itemOut, Boolean force, Boolean* createdOut);
eBookItemList CreateNewSettings(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                                Handle* itemOut, Boolean force, Boolean* createdOut);
eBookItemList CreateNewGame(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                            Handle* itemOut, Boolean force, Boolean* createdOut);
eBookItemList CreateNewPullTab(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                               Handle* itemOut, Boolean force, Boolean* createdOut);
eBookItemList CreateNewFlap(eBookItemList list, Boolean matchID, SInt32 id, Boolean matchKey, SInt32 key,
                            Handle* itemOut, Boolean force, Boolean* createdOut);
// A new action record with its defaults (null when memory runs out).
eBookAction CreateNewAction(SInt32 ignored, SInt32 type);
// The book text "0123456789" and the UPC "0000111122223333", each with its terminating zero.
Handle CreateNewText();
Handle CreateNewUPC();

// ---- Copying and disposing ----
Handle MyCopyHandle(Handle handle);
void CopyeBookAction(eBookAction source, eBookAction destination);
void CopyeBookEvent(eBookEvent source, eBookEvent destination);
void CopyElement(eBookElement source, eBookElement destination);
void KillActionHandles(eBookAction action);
void KillElementHandles(eBookElement element);
// Disposes an event with its action, a page with its elements, and a whole book with everything it owns.
void DisposeeBookEvent(eBookEvent event);
void DisposeeBookPage(eBookPage page);
void DisposeeBook(eBookRecord book);

// ---- Whole books ----
// The edited book (defaults false) over the script, or the book of defaults; null when memory runs out.
eBookRecord CreateNeweBook(Boolean defaults);
// The size of the script, whose text is the body section's.
SInt32 ScriptSize();
// The last character offset of a text of that size: 0 for an empty text, which has no characters.
inline SInt32 LastOffsetOfSize(SInt32 size) {
    return size > 0 ? size - 1 : 0;
}
