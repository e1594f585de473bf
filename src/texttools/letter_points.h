// Letter points: a point value for each letter, as in a letter game, for scoring found words. The user's
// own point sets live in one text file, two lines a set (its name, then the 26 values of A to Z).
#pragma once

#include "platform/menus.h"
#include "platform/types.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

using LetterValues = std::array<UInt8, 26>;

struct LetterPointSet {
    std::string name; // Mac Roman, at most 255 characters
    LetterValues values{};
};

// The sets of a point file's text, in order. Lines end at a carriage return or a line feed; a set's values
// are the numbers on its own line (any run of non-digits separates two), each kept as one byte, those
// missing 0, those past 26 ignored. A name line without its values line is not a set.
std::vector<LetterPointSet> ReadLetterPointSets(const std::string& text);
// One set's two lines: the name without its carriage returns, then the 26 values each followed by a blank.
std::string TextifyArray(const LetterValues& values, const std::string& name);
// The file text with set index replaced by the given one (appended when index is the number of sets), or
// removed with remove.
std::string ReplaceLetterPointSet(const std::string& text, SInt32 index, const LetterPointSet& set,
                                  bool remove);

// The user's point file (in the user's own support folder).
std::string LetterPointFilePath();
// The user sets from the point file; none when it is missing.
std::vector<LetterPointSet> LoadLetterPointSets();
// Writes set choice - 4 (or removes it); the old file is replaced only once the new one is written whole,
// and removed when no set is left. A choice below 4 (the built-in sets) beeps. noErr when written.
OSErr SaveCharacterValues(SInt16 choice, const LetterValues& values, const std::string& name, bool remove);

// The built-in sets are choices 1-3, from the program's resources; their names as the pop-up shows them.
constexpr int kBuiltInLetterPointSets = 3;
std::string BuiltInLetterPointSetName(int n);

// The points of a character in the set of the choice (1-3 built in, 4 and above: user set choice - 4), cached
// until choice 0 drops the cache (and answers 0). A capital and its small letter score the same; other
// characters 0. Without a table for the choice every character scores 1.
SInt16 GetCharacterValue(SInt16 choice, UInt8 character);

// The points dialog on a set's values and name; true (and both changed) on OK.
bool DoLetterPointsDialog(LetterValues* values, std::string* name);
// The user sets appended to the menu, one item each, by name.
void AddPointFileToMenu(MenuRef menu);
// The help window's letter-points pop-up made again: its commands, the built-in sets, the user sets.
void SetHelpPointsPopup();
// The pop-up in the help window's strip, showing the current choice; the help port is current.
void DrawHelpPointsPopup();

// The set in use, read once per choice.
struct LetterPointsCache {
    SInt16 choice = 0;
    std::optional<LetterValues> values;
};
extern LetterPointsCache gLetterPointsCache;
