// The user's letter-point sets: reading and writing their text file, and the points a character scores.
#include "texttools/letter_points.h"

#include "foundation/app_paths.h"
#include "foundation/checked_wrappers.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"

#include <algorithm>
#include <optional>

namespace {

// Turns a file of letter-point sets into records and back, and answers what a character scores
// under a choice. Choices 1 to 3 read a resource table, and choices from 4 up read the user's
// file, where choice 4 is set 0. Saving reads the file's text, rebuilds it with one set changed
// and writes it out whole. GetCharacterValue keeps the last choice's values in gLetterPointsCache,
// which saving clears so that changed points are read again.
constexpr size_t kLongestName = 255;
constexpr SInt16 kFirstUserChoice = 4;
const char* const kPointFileName = "Letter Points.txt";

// Blank lines are kept as empty strings, because a set is found by counting lines in pairs. A last
// line without an ending still counts, while a final line ending adds no extra line.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            // A carriage return and line feed end one line.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

LetterValues ValuesOf(const std::string& line) {
    LetterValues values{};
    size_t n = 0, i = 0;
    while (n < values.size()) {
        // Everything but a digit is a separator, signs and points too: "-3 1.5" gives 3, 1 and 5.
        while (i < line.size() && (line[i] < '0' || line[i] > '9'))
            ++i;
        if (i == line.size()) break;
        UInt32 number = 0;
        for (; i < line.size() && line[i] >= '0' && line[i] <= '9'; ++i)
            number = (number * 10 + UInt32(line[i] - '0')) & 0xFF; // kept as one byte: 300 is 44
        values[n++] = UInt8(number);
    }
    return values;
}

std::string NameOf(std::string name) {
    name.erase(std::remove(name.begin(), name.end(), '\r'), name.end());
    if (name.size() > kLongestName) name.resize(kLongestName);
    return name;
}

constexpr ResID kFirstBuiltInSet = 128;
constexpr Size kPointTableSize = 256;

// A built-in table: one byte of points per character code; only the letters' entries are read.
std::optional<LetterValues> BuiltInValues(SInt16 choice) {
    // Choice 1 is resource 128 and choice 3 is resource 130.
    Handle table = MyGetResource(FourCC("LVal"), ResID(kFirstBuiltInSet + choice - 1), 0);
    if (!table) return std::nullopt;
    std::optional<LetterValues> values;
    // A table shorter than 256 bytes is not read, and the choice is then treated as having no
    // values.
    if (GetHandleSize(table) >= kPointTableSize) {
        values.emplace();
        for (size_t n = 0; n < values->size(); ++n)
            (*values)[n] = UInt8((*table)['A' + n]);
    }
    MyReleaseResource(table, __FILE__, __LINE__);
    return values;
}

} // namespace

std::vector<LetterPointSet> ReadLetterPointSets(const std::string& text) {
    const std::vector<std::string> lines = Lines(text);
    std::vector<LetterPointSet> sets;
    // The step of two pairs a name with its values, and the bound leaves out a last name standing
    // alone: five lines give two sets.
    for (size_t i = 0; i + 1 < lines.size(); i += 2)
        sets.push_back({NameOf(lines[i]), ValuesOf(lines[i + 1])});
    return sets;
}

std::string TextifyArray(const LetterValues& values, const std::string& name) {
    std::string out = NameOf(name);
    // A line feed also ends a line when the file is read, so one left in the name would split it
    // and put the later pairs out of step.
    out.erase(std::remove(out.begin(), out.end(), '\n'), out.end());
    out += '\r';
    for (UInt8 v : values)
        out += std::to_string(v) + ' ';
    out += '\r';
    return out;
}

// Writes the whole text again from the sets read, so line endings and spacing come out in the form
// TextifyArray gives. An index that is negative or beyond the number of sets changes no set.
std::string ReplaceLetterPointSet(const std::string& text, SInt32 index, const LetterPointSet& set,
                                  bool remove) {
    const std::vector<LetterPointSet> sets = ReadLetterPointSets(text);
    std::string out;
    for (SInt32 i = 0; i < SInt32(sets.size()); ++i) {
        if (i == index) {
            if (!remove) out += TextifyArray(set.values, set.name);
        } else {
            out += TextifyArray(sets[size_t(i)].values, sets[size_t(i)].name);
        }
    }
    // With two sets, index 2 appends a third.
    if (!remove && index == SInt32(sets.size())) out += TextifyArray(set.values, set.name);
    return out;
}

std::string LetterPointFilePath() {
    const std::string folder = GetAppPathFolder(kFirstUserSupportSlot + 3);
    return folder.empty() ? std::string() : folder + kPointFileName;
}

std::vector<LetterPointSet> LoadLetterPointSets() {
    const std::string path = LetterPointFilePath();
    std::vector<UInt8> bytes;
    if (path.empty() || ReadWholeFile(path, bytes) != noErr) return {};
    return ReadLetterPointSets(std::string(bytes.begin(), bytes.end()));
}

OSErr SaveCharacterValues(SInt16 choice, const LetterValues& values, const std::string& name, bool remove) {
    if (choice < kFirstUserChoice) {
        SysBeep(1);
        return paramErr;
    }
    const std::string path = LetterPointFilePath();
    if (path.empty()) return fnfErr;
    std::vector<UInt8> bytes;
    ReadWholeFile(path, bytes);
    const std::string text = ReplaceLetterPointSet(std::string(bytes.begin(), bytes.end()),
                                                   choice - kFirstUserChoice, {name, values}, remove);
    // Cleared before the file is touched, since the same choice number may stand for other points
    // afterwards.
    gLetterPointsCache = {};
    // Empty text means no set is left, so the file goes; if there was no file to begin with, that
    // counts as success.
    if (text.empty()) return FileExists(path) ? DeleteFile(path) : OSErr(noErr);
    const OSErr err =
        WriteFileClearingLeftovers(path, {reinterpret_cast<const UInt8*>(text.data()), text.size()});
    if (err != noErr) SysBeep(1);
    return err;
}

std::string BuiltInLetterPointSetName(int n) {
    // Here n counts from 0, so n 0 is resource 128, the table of choice 1.
    Handle table = MyGetResource(FourCC("LVal"), ResID(kFirstBuiltInSet + n), 0);
    if (!table) return {};
    ResID id = 0;
    ResType type = 0;
    Str255 name{};
    GetResInfo(table, &id, &type, name);
    MyReleaseResource(table, __FILE__, __LINE__);
    return std::string(PStringView(name));
}

SInt16 GetCharacterValue(SInt16 choice, UInt8 character) {
    if (choice == 0) {
        gLetterPointsCache = {};
        return 0;
    }
    if (gLetterPointsCache.choice != choice) {
        // The choice is noted before its values are looked up, so a choice without values is not
        // searched for again at every character.
        gLetterPointsCache = {choice, std::nullopt};
        if (choice > 0 && choice < kFirstUserChoice) {
            gLetterPointsCache.values = BuiltInValues(choice);
        } else if (choice >= kFirstUserChoice) {
            const std::vector<LetterPointSet> sets = LoadLetterPointSets();
            // Choice 5 is the user's second set, sets[1]. A choice past the last set leaves the
            // values empty, and every character then scores 1.
            if (size_t(choice - kFirstUserChoice) < sets.size())
                gLetterPointsCache.values = sets[size_t(choice - kFirstUserChoice)].values;
        }
    }
    if (!gLetterPointsCache.values) return 1;
    if (character >= 'A' && character <= 'Z') return (*gLetterPointsCache.values)[character - 'A'];
    if (character >= 'a' && character <= 'z') return (*gLetterPointsCache.values)[character - 'a'];
    return 0;
}
