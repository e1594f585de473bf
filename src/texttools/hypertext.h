// The document's hypertext links: their records and shared style pools, the list operations that keep
// them sorted and disjoint through every edit, their stored form and what a link does when it fires.
#pragma once

#include "platform/memory.h"
#include "platform/types.h"
#include "session/text_link_state.h"

#include <span>
#include <string>
#include <vector>

// One link, 32 bytes, fields in the order the stored form keeps them.
struct HypertextLink {
    UInt16 type;       // a link type 0-31; 0 marks the link for removal
    UInt16 activation; // one of HypertextActivation
    SInt32 start;      // offset of the link's first character; -1 marks it for removal while adjusting
    SInt32 end;        // offset of its last character (inclusive)
    SInt32 style[2];   // indices into gHypertextStyles (first, second)
    SInt32 include[2]; // indices into gHypertextIncludes
    UInt32 parameter;  // slot of its parameter text in gHypertextParameters plus one; 0 for none
};
static_assert(sizeof(HypertextLink) == 32);

enum HypertextActivation : UInt16 {
    kHyperOnClick = 0,
    kHyperPointAt = 1,
    kHyperReadPosition = 2,
    kHyperScrolledIntoView = 3,
    kHyperOnOpen = 4,
};

constexpr UInt16 kHyperLastType = 31;
constexpr UInt16 kHyperWebAddress = 1;
constexpr UInt16 kHyperMailAddress = 2;
constexpr UInt16 kHyperPopupMessage = 3;
constexpr UInt16 kHyperJumpWithReturn = 11;
constexpr UInt16 kHyperJump = 12;
constexpr UInt16 kHyperTextStyle = 22;    // the parameter names a style as the Style menu does
constexpr UInt16 kHyperMacroCommand = 30; // the parameter is a macro command line

// A style shared by links: 12 bytes as stored. Equal when all but the filler byte are equal.
struct HypertextStyle {
    SInt16 font;
    UInt8 face; // bold 1, italic 2, underline 4, strike-out 8, shadow 16, condensed 32, extended 64
    UInt8 filler;
    SInt16 size;
    UInt16 red, green, blue;
};
static_assert(sizeof(HypertextStyle) == 12);

// Which attributes of the matching style a link applies (non-zero = apply): font, size, the seven face
// bits from bold to extended, colour; six spare bytes. Equal when the first ten bytes are equal.
struct HypertextInclude {
    UInt8 font;
    UInt8 size;
    UInt8 face[7];
    UInt8 color;
    UInt8 spare[6];
};
static_assert(sizeof(HypertextInclude) == 16);

// ---- The list (gHypertextList and gNumHypertext, which the prompter keeps in its undo, are the session's:
// session/text_link_state.h) ----

// The shared pools: arrays of HypertextStyle and HypertextInclude records; null when empty.
extern Handle gHypertextStyles;
extern Handle gHypertextIncludes;
// The parameter texts of the links: slot n holds the text of the link whose parameter is n + 1 (raw
// bytes, no length byte); a free slot is null.
extern std::vector<Handle> gHypertextParameters;

// The link at index, or null outside the list.
HypertextLink* HypertextLinkAt(SInt32 index);
// The parameter text of a link (null for none). The list keeps it.
Handle HypertextParameter(const HypertextLink& link);

// Adds a link over [start, end]; every link it touches is replaced (never split). styles and includes
// point at two records each (first, second). The parameter text is copied. The index of the new link,
// or -1 when the list could not grow (the links it would have replaced are gone then too).
SInt32 SetHypertext(UInt16 type, UInt16 activation, SInt32 start, SInt32 end, const HypertextStyle* styles,
                    const HypertextInclude* includes, Handle parameter, bool markChanged);
// UnsetHypertext (text_tools.h) removes link index, or every link for -1, and answers the index the
// hypertext window should select next (-1 none). ShortenHypertextList removes every link of type 0 and
// answers the new count.
SInt32 ShortenHypertextList();
// Empties the list and its pools without marking the document changed (a document being read).
void ClearHypertextList();
// How [start, end] meets the list: 0 empty list or after the last link, 1 wholly in the gap before link
// *first (= *last), 2 equal to link *first, 3 touching links *first to *last.
SInt16 FindHypertext(SInt32 start, SInt32 end, SInt32* first, SInt32* last);
// Moves the links after an edit at offset that replaced `replaced` characters by `inserted` ones (a
// negative inserted length -k deletes k more characters before the offset).
void AdjustHypertext(SInt32 offset, SInt32 inserted, SInt32 replaced);
// The index of an equal pool entry, appending a copy when there is none; -1 when memory fails.
SInt32 FindStyleInArray(const HypertextStyle* style);
SInt32 FindIncludeInArray(const HypertextInclude* include);
// 0 when link n holds exactly these values (or there is no link n), 1 when anything differs.
SInt16 CompareHypertextInfoToHypertextNumber(UInt16 type, UInt16 activation, SInt32 start, SInt32 end,
                                             const HypertextStyle* styles, const HypertextInclude* includes,
                                             Handle parameter, SInt32 n);
// Drops the pool entries no link uses and renumbers the links' indices.
void ConsolidateHypertextStyles();

// ---- Stored form: 'HyTx' 128 (the list and its pools) and 'HyDt' 128 up (each parameter text) ----

// The 'HyTx' bytes of the current list, big-endian; empty when there are no links.
std::vector<UInt8> EncodeHypertextList();
// The parameter texts to store as 'HyDt' 128, 129, ... in list order.
std::vector<std::vector<UInt8>> HypertextDataTexts();
// Replaces the list by the one stored in the bytes (either byte order); data[i] is 'HyDt' 128 + i (empty
// vectors for missing ones). Records that cannot be kept (bad range, unsorted, overlapping, pool index
// out of range) are dropped. Answers false when anything was wrong with the resource: the caller reports
// it once. *otherOrder tells that it was written in little-endian order.
bool DecodeHypertextList(std::span<const UInt8> bytes, const std::vector<std::vector<UInt8>>& data,
                         SInt32 textLength, bool* otherOrder);
// The one message for a damaged link list: how many links could be kept.
void ReportDamagedHypertext(const std::string& documentName, SInt32 kept);

// ---- What links do ----

// The one-line macro command a link type makes of its parameter text (no terminator); empty for type 0,
// types above 31, and the direct types (1-6, 11, 12, 30) with an empty parameter. The direct types answer
// the parameter itself.
std::string MakeMacroCommandFromHypertext(UInt16 type, Handle parameter);
// The same line in a new handle (null when there is none); the caller disposes of it.
Handle MakeMacroCommandHandleFromHypertext(UInt16 type, Handle parameter);
// The address a web (1) or mail (2) link opens: its first 255 characters, with "http://" or "mailto:" put
// before them unless they already start with a web or a mail scheme (AddressWithScheme), so a stranger's
// link opens nothing but a web or mail address.
std::string HypertextAddress(UInt16 type, const std::string& line);

// Which link fires: each answers a link index or -1.
SInt32 PointAtWhichHyper(Handle list, SInt32 count, SInt32 offset);

// The number of links the last DisplayAllHypertextLinks drew.
extern SInt32 gHypertextDrawnCount;
// Fires the point link under the offset of the prompter when it is not the one last pointed at
// (gLastPointAtHyper), so a point link fires once each time the mouse enters it.
void PointAtHypertext(SInt32 offset);

// Draws one link's style into the prompter's working text over [start, end].
void DrawAHypertext(SInt32 start, SInt32 end, const HypertextStyle* style, const HypertextInclude* include);

// ---- Consent for links of documents not made here ----

// Whether the links of the open document may run commands, open files and open addresses: kHyperAsk
// until the operator answers (once per document), kHyperTrusted for new documents, documents whose links
// the operator let run and those saved while trusted, kHyperRefused after the operator refused. Saving,
// reverting or moving a document never changes its answer: only the operator's Allow trusts links.
enum : SInt16 { kHyperAsk = 0, kHyperTrusted = 1, kHyperRefused = 2 };
extern SInt16 gHypertextTrust;
// The fingerprint of the open document's stored links as they were read (empty when it had none).
extern std::string gHypertextStoredPrint;
// Links that only move within the text or show their own text never need consent.
bool HypertextTypeNeedsConsent(UInt16 type);
// True when a link of the type may run now: trusted, or the operator agrees (asked once per document).
// A refused document stays refused for every link that fires by itself; a link the operator clicks
// (activation kHyperOnClick) asks again.
bool MayRunHypertext(UInt16 type, UInt16 activation = kHyperOnOpen);
// The fingerprint of a stored form of links: its size and two independent checksums, as text.
std::string HypertextFingerprint(std::span<const UInt8> list, const std::vector<std::vector<UInt8>>& data);
// Remembers a fingerprint as links made here (a save, or the operator's agreement); whether one was
// remembered, in this session or before. WriteTrustedHypertext keeps the session's in the preferences
// folder (at quit, and when the operator agrees).
void RememberTrustedHypertext(const std::string& print);
bool IsTrustedHypertext(const std::string& print);
void WriteTrustedHypertext();
// The fingerprints of links the operator refused in this session, so that a save, a revert or opening
// the document again keeps them refused until the operator allows them.
void RememberRefusedHypertext(const std::string& print);
bool IsRefusedHypertext(const std::string& print);
// The answer for links as stored with the fingerprint: trusted, or ask (also when refused before).
SInt16 StoredHypertextTrust(const std::string& print);
// A save wrote the links with a new fingerprint: it carries the document's answer over unchanged.
void KeepHypertextTrustForSave(const std::string& print);
// The fingerprints read from the preferences folder (once gHypertextPrintsRead) and those of this session
// not written there yet.
extern std::vector<std::string> gHypertextPrintsOnDisk;
extern bool gHypertextPrintsRead;
extern std::vector<std::string> gHypertextPrintsAdded;
extern std::vector<std::string> gHypertextPrintsRefused;

// ---- The links as the prompter, the scroll tick and the menus reach them ----
// Applies the links' styles to the prompter text; true when any was displayed.
bool DisplayAllHypertextLinks(SInt16 which);
// The links last fired on entering the view and on reaching the reading position are the session's:
// session/text_link_state.h.
// The file chosen for the parameter of the hypertext link being edited (absolute path); 0 when taken.
OSErr CompleteGettingHypertextFile(const std::string& file);
// Removes the link (-1: every link) and its data; the index the hypertext window selects next (-1 none).
SInt32 UnsetHypertext(SInt32 index);
// True when the document's 'HyTx' could not be read at all and is written back as it came.
extern bool gHypertextStoreUnread;
// The index of the next link after `after` marked to fire on open, or -1.
SInt32 GetNextOnOpenHyper(Handle list, SInt32 count, SInt32 after);
// Performs a link of the type with its parameter data; 1 when it did what it says. A link that shows a
// file (types 4-6) reaches only the script's folder and the program's own folders: another name is
// refused with a message.
SInt16 ExecuteThisHyper(SInt16 type, Handle parameter);
// The type and parameter data of link index.
bool GetHypertextLinkAction(SInt32 index, SInt16* type, Handle* parameter);
// Before a link whose text ends at `end` (inclusive) is clicked or tested, the prompter's caret goes to the
// start of the line below the link's, or to the text's end: a file the link inserts comes in as lines of
// their own there, never over the link's words or at a caret the scrolling text does not show, and a text
// it finds is looked for from there on.
void PutCaretBelowLink(SInt32 end);
// The link that entered the visible range, or the reading position reached, since `last`; -1 none.
SInt32 ScrollToWhichHyper(Handle list, SInt32 count, SInt32 start, SInt32 end, SInt32 last, SInt16 direction);
SInt32 ReadPositionWhichHyper(Handle list, SInt32 count, SInt32 offset, SInt32 last, SInt16 direction);
// The link a click at the offset fires, or -1.
SInt32 ClickInWhichHyper(Handle list, SInt32 count, SInt32 offset);
// The type of the hypertext link being made or last fired (macro variable 68).
SInt32 GetHypertextCurrentLinkType();
void SetHypertextCurrentLinkType(SInt32 type);
void OpenHypertextWindow();
