// Turns the macro language's master text (resources/macros/commands.txt) into resource source: the command
// table 'MacF', the parameter types 'MacP', the parameter locations 'MFet', the value lists (STR# and
// 'MacV') and the stand-alone record 'MacS'; given a header's name, also the command numbers as named
// constants, their count and each command's group and function, for the interpreter. Every inconsistency
// stops the build with FILE:LINE: reason. Usage: orvalis-macro-tables MASTER.txt OUTPUT.rdef [COMMANDS.h]
//        orvalis-macro-tables --commands TABLE.txt OUT.bin   (the 'MacF' data, two lines per command)
//        orvalis-macro-tables --slots TABLE.txt OUT.bin      (the 'MFet' data, nine lines per slot)
//        orvalis-macro-tables --info MASTER.txt FOLDER       (the functions window's information files)
//        orvalis-macro-tables --check-info MASTER.txt FOLDER (fails when those files differ from the text)
#include "binary_tables.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Command numbers are stored as 16-bit numbers in compiled macros.
constexpr long kLastPossibleCommand = 32767;
// Type numbers stay below 0x80, which leaves the top bit of a stored byte free for the flags
// kCounted and kOptional.
constexpr int kTypeCount = 77; // types 0-76
// Check refuses this type in a form and does not ask for its value list, but the type must still
// be defined like the others.
constexpr int kNeverStoredType = 75;
constexpr int kSlots = 6;
constexpr int kAcceptedPerSlot = 4;
// Together with kMaxParams this fixes the 4 by 4 grid of 16 bytes that Write puts into a 'MacF'
// record.
constexpr int kMaxForms = 4;
constexpr int kMaxParams = 4;
// The same bit as kOptional, told apart by where it stands: kCounted in Slot::accepted, kOptional
// in Command::forms. A value moved from one to the other must lose its flag first, as AutoSlots
// does.
constexpr int kCounted = 0x80;
constexpr int kOptional = 0x80;
const std::string kClassLetters = "MPKAFSO";

// The state of the one run: main sets the file, Read counts the lines, and Fail counts the errors.
// After Read, gLine stays at the last line, which Check uses for errors that have no line of their
// own, such as a missing number.
std::string gFile;
int gLine = 0;
int gErrors = 0;

// Records the error and returns, so parsing and checking go on and one run shows as many errors as
// it can. Callers must leave their data in a state the later checks can walk through; main writes
// no output while gErrors is not zero.
void Fail(int line, const std::string& what) {
    std::fprintf(stderr, "%s:%d: %s\n", gFile.c_str(), line, what.c_str());
    ++gErrors;
}

std::string Lower(std::string s) {
    for (char& c : s)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string Trim(const std::string& s) {
    const size_t a = s.find_first_not_of(" \t");
    if (a == std::string::npos) return {};
    const size_t b = s.find_last_not_of(" \t");
    return s.substr(a, b - a + 1);
}

// The parts come back trimmed, and empty ones are kept because their position counts. An empty
// text gives no parts.
std::vector<std::string> Split(const std::string& s, char by) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, by))
        parts.push_back(Trim(part));
    // std::getline gives nothing after a final separator, so the empty last part is added here:
    // "a|" gives "a" and "".
    if (!s.empty() && s.back() == by) parts.push_back({});
    return parts;
}

std::vector<std::string> Words(const std::string& s) {
    std::vector<std::string> words;
    std::istringstream in(s);
    std::string w;
    while (in >> w)
        words.push_back(w);
    return words;
}

// Base 0 lets the master text use 0x10 for 16, and a leading zero means octal: 010 is 8. The whole
// text must be used up, so "5x" fails. On false, *out is left alone, and callers set their default
// before the call.
bool ToInt(const std::string& s, long* out) {
    if (s.empty()) return false;
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 0);
    if (*end) return false;
    *out = v;
    return true;
}

// A quoted text at the start of `s`; the rest after it goes to `rest`.
bool Quoted(const std::string& s, std::string* text, std::string* rest) {
    // There is no escape for a quote inside the text: it ends at the next quote. Neither output is
    // touched on false.
    if (s.empty() || s[0] != '"') return false;
    const size_t close = s.find('"', 1);
    if (close == std::string::npos) return false;
    *text = s.substr(1, close - 1);
    *rest = Trim(s.substr(close + 1));
    return true;
}

// The counterpart for output: quotes and backslashes get a backslash before them, so that names
// and titles cannot end the string early in the resource source. WriteHeader uses it for C++
// string literals too.
std::string RdefString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        out += c;
    }
    return out + "\"";
}

struct ParamType {
    int line = 0;
    std::string name;
    // The number of the list in gLists that holds the type's words or values, 0 when none is
    // given. Check looks for the list from 997 up.
    int list = 0;
    std::string description;
};

// Lists 997-999 hold names and their entries keep value 0; from 1000 up an entry has a value, and
// Write gives the list a 'MacV' resource as well.
struct ValueList {
    int line = 0;
    std::string title;
    std::vector<std::pair<std::string, long>> entries;
    bool valuesOnly = false; // the names are in a string list defined elsewhere
};

// One place where a command receives a parameter: the types it can take, the type it is wanted as,
// and how many earlier slots have already counted that type.
struct Slot {
    std::vector<int> accepted; // type, or type | kCounted
    int target = 0;
    // Worked out by Check, not by the parser, because it depends on the slots before this one.
    int occurrence = 0;
};

// ParseCommand fills this from one cmd statement, except for the group, which Check copies in from
// gGroupOfName since group lines may come later in the text.
struct Command {
    int line = 0;
    std::string name;
    std::string shortName;
    std::string classes;
    std::string formsText;               // as written, for the information file
    std::vector<std::vector<int>> forms; // type | kOptional per position
    std::vector<Slot> slots;
    std::string group;
    std::string function; // the interpreter's function that runs it; empty for a declaration
};

// A group of commands as the master text names it, with the line that named it first.
struct Group {
    int line = 0;
    std::string name;
};

// Ordered maps, so Write and the information files go through types, lists and commands by number
// whatever the order of the master text.
std::map<int, ParamType> gTypes;
std::map<std::string, int> gTypeByName;
std::map<int, ValueList> gLists;
std::map<int, Command> gCommands;
// A pair is kept for each about line so that Check can report a wrong number at its own line. The
// text is stored by number, so a later line for the same command replaces the earlier text.
std::vector<std::pair<int, long>> gAbouts; // line, command number
std::map<long, std::string> gAboutTexts;   // command number -> what it does

// How many commands the language has: numbers 0 to the last one given.
int CommandCount() {
    // With the last number 9 this gives 10, even if numbers in between are missing; Check reports
    // such gaps.
    return gCommands.empty() ? 0 : gCommands.rbegin()->first + 1;
}
// This order is the order of the enumerators in MacroCommandGroup and of the names array beside
// it, so moving a first mention in the master text renumbers the groups.
std::vector<Group> gGroups;                             // in the order they are first named
std::vector<std::pair<int, std::string>> gGroupMembers; // line, command name
std::map<std::string, std::string> gGroupOfName;        // command name (lower case) -> group

// The name of a command's constant: kCmd and the command's name, leaving out every character that cannot
// stand in an identifier and making the letter after it a capital.
std::string IdentifierOf(const std::string& name) {
    // The first letter keeps its case: "next-page" gives kCmdnextPage, "Next-page" gives
    // kCmdNextPage. Different names can give the same constant, as "next-page" and "nextPage" do,
    // so Check compares the constants too.
    std::string id = "kCmd";
    bool capital = false;
    for (char c : name) {
        const unsigned char u = static_cast<unsigned char>(c);
        if (u >= 0x80 || !std::isalnum(u)) {
            capital = true;
            continue;
        }
        id += capital ? char(std::toupper(u)) : c;
        capital = false;
    }
    return id;
}

// The text is read once from top to bottom, so a type must be defined above the commands that use
// it. An unknown name gives 0 to let parsing continue; the error is already counted.
int TypeNamed(const std::string& name, int line) {
    const auto it = gTypeByName.find(Lower(name));
    if (it == gTypeByName.end()) {
        Fail(line, "unknown parameter type \"" + name + "\"");
        return 0;
    }
    return it->second;
}

// These numbers are tied to the type lines of the master text. Besides choosing the variable type
// below, the answer becomes the flag word of each 'MacP' record, so a new text type has to be
// added here.
bool IsTextType(int t) {
    return t == 7 || t == 11 || t == 12 || t == 16 || (t >= 25 && t <= 28) || t == 38 || t == 44 || t == 46;
}

// The variable a value of the type can come from: a string, character or number variable.
int VariableOf(int type) {
    // The results are type numbers themselves: 36 for text types, 3 for types 2 and 21, 13 for the
    // rest. The argument must come without its kOptional bit, or no comparison would match.
    if (IsTextType(type)) return 36;
    if (type == 2 || type == 21) return 3;
    return 13;
}

// Turns the forms column into lists of type numbers. With A as type 2 and B as type 5, "A* B?"
// gives two forms: {2, 133} and {3, 133}, where 133 is 5 with kOptional and 3 is VariableOf(2).
void ParseForms(const std::string& text, Command& c) {
    // A command without parameters has one empty form rather than none, so that its shortest and
    // longest forms both count 0 parameters.
    if (text == "-") {
        c.forms.push_back({});
        return;
    }
    for (const std::string& form : Split(text, '/')) {
        std::vector<int> types;
        std::vector<bool> starred;
        if (form != "-")
            for (std::string word : Words(form)) {
                // The question mark is taken off before the star, so a type with both is written
                // TYPE*?. The other way round, the question mark would stay in the name and the
                // type would not be found.
                int flag = 0;
                if (!word.empty() && word.back() == '?') {
                    flag = kOptional;
                    word.pop_back();
                }
                // Kept in step with types, one flag per position, because the star itself is gone
                // once the type number is stored.
                starred.push_back(!word.empty() && word.back() == '*');
                if (starred.back()) word.pop_back();
                types.push_back(TypeNamed(word, c.line) | flag);
            }
        // The grid in Write has four places per form and is filled without a further test, so a
        // longer form has to count as an error here.
        if (types.size() > size_t(kMaxParams)) Fail(c.line, "a form has more than four parameters");
        c.forms.push_back(types);
        // TYPE* also offers the type's variable, in a form of its own.
        if (std::any_of(starred.begin(), starred.end(), [](bool b) { return b; })) {
            // All starred positions change together: "A* B*" adds one form with both as variables,
            // not the mixed ones. The optional bit is carried over.
            std::vector<int> variant = types;
            for (size_t p = 0; p < variant.size(); ++p)
                if (starred[p]) variant[p] = VariableOf(variant[p] & 0x7F) | (variant[p] & kOptional);
            c.forms.push_back(variant);
        }
    }
    // Forms added for a star count as well: three written forms, two of them with a star, make
    // five and fail.
    if (c.forms.size() > size_t(kMaxForms)) Fail(c.line, "more than four forms");
}

// Without slots of its own a command takes position p of its forms in slot p.
void AutoSlots(Command& c) {
    // Forms {2, 133} and {3} give two slots: the first accepts 2 and 3 with target 2, the second
    // accepts 5 with target 5.
    for (int p = 0; p < kMaxParams; ++p) {
        Slot slot;
        for (const auto& form : c.forms) {
            if (size_t(p) >= form.size()) continue;
            // The optional bit must go: in Slot::accepted the same bit would mean kCounted, and
            // Check would then not see the type as taken by this slot.
            const int t = form[size_t(p)] & 0x7F;
            if (std::find(slot.accepted.begin(), slot.accepted.end(), t) == slot.accepted.end())
                slot.accepted.push_back(t);
        }
        // Positions fill from the left, so the first one that no form reaches ends the slots.
        if (slot.accepted.empty()) break;
        slot.target = slot.accepted[0];
        c.slots.push_back(slot);
    }
}

// Slots are parted by ';', each written as its accepted types joined by '+', then '>' and the
// target. "A+~B>C" takes A, counts B for the slots after it, and has target C.
void ParseSlots(const std::string& text, Command& c) {
    if (text.empty() || text == "auto") {
        AutoSlots(c);
        return;
    }
    for (const std::string& spec : Split(text, ';')) {
        const size_t arrow = spec.find('>');
        if (arrow == std::string::npos) {
            Fail(c.line, "a slot needs its target type after '>': " + spec);
            continue;
        }
        Slot slot;
        for (std::string name : Split(spec.substr(0, arrow), '+')) {
            int flag = 0;
            // A type marked ~ is not taken by this slot but adds to the occurrence of later slots
            // that take it. Check uses it to bring the counts of several types into line.
            if (!name.empty() && name[0] == '~') {
                flag = kCounted;
                name.erase(0, 1);
            }
            slot.accepted.push_back(TypeNamed(name, c.line) | flag);
        }
        slot.target = TypeNamed(Trim(spec.substr(arrow + 1)), c.line);
        c.slots.push_back(slot);
    }
}

// Whether a word can name a function of the interpreter: a letter, then letters, digits and underscores.
bool IsIdentifier(const std::string& w) {
    const auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    return !w.empty() && std::isalpha(static_cast<unsigned char>(w[0])) &&
           std::all_of(w.begin(), w.end(), part);
}

// Checks the shape of the statement and stores the command. Rules that need the whole text, such
// as unique names, groups and slot counts, are left to Check.
void ParseCommand(const std::string& rest, int line) {
    const std::vector<std::string> parts = Split(rest, '|');
    if (parts.size() < 2 || parts.size() > 3) {
        Fail(line, "a command is: cmd NUMBER NAME SHORT CLASSES [FUNCTION] | FORMS [| SLOTS]");
        return;
    }
    const std::vector<std::string> head = Words(parts[0]);
    long number = -1;
    // Four words are enough because a declaration has no function. Whether leaving it out is right
    // depends on the group, which Check tests.
    if ((head.size() != 4 && head.size() != 5) || !ToInt(head[0], &number)) {
        Fail(line, "a command starts with its number, name, second name, classes and function");
        return;
    }
    Command c;
    c.line = line;
    c.name = head[1];
    c.shortName = head[2];
    // The dash holds the place, since the words of the head are told apart by position.
    c.classes = head[3] == "-" ? "" : head[3];
    if (head.size() == 5) c.function = head[4];
    c.formsText = parts[1];
    ParseForms(parts[1], c);
    ParseSlots(parts.size() == 3 ? parts[2] : "auto", c);
    // Tested after the forms and slots so that errors in those are reported in the same run. A
    // number out of range or already used is not stored; the first command with a number stays.
    if (number < 0 || number > kLastPossibleCommand) {
        Fail(line, "command number " + head[0] + " is outside 0-" + std::to_string(kLastPossibleCommand));
        return;
    }
    if (gCommands.count(int(number))) {
        Fail(line, "command " + head[0] + " is given twice (first on line " +
                       std::to_string(gCommands[int(number)].line) + ")");
        return;
    }
    gCommands[int(number)] = c;
}

// Reads one statement per line and keeps one piece of state, the list that indented lines add to.
// A bad line is reported and skipped, so the following lines are still read.
void Read(std::istream& in) {
    std::string raw;
    int currentList = -1;
    while (std::getline(in, raw)) {
        ++gLine;
        const size_t hash = raw.find('#');
        // An odd number of quotes before the first '#' means it stands inside a quoted text. The
        // line is then kept whole: a comment after the closing quote is not cut off either.
        const bool inQuote =
            hash != std::string::npos && std::count(raw.begin(), raw.begin() + long(hash), '"') % 2;
        std::string text = Trim(hash == std::string::npos || inQuote ? raw : raw.substr(0, hash));
        // Blank and comment lines are passed over before currentList is touched, so they may stand
        // between the entries of a list.
        if (text.empty()) continue;
        // Asked of the raw line, since text has lost its leading blanks. raw[0] exists because
        // text is not empty. Indented lines outside a list are read as ordinary statements.
        const bool indented = raw[0] == ' ' || raw[0] == '\t';
        if (indented && currentList >= 0) {
            // An entry of the list being read: "word" [= value]
            std::string word, rest;
            // An empty word is refused here, while entries made by a values line have empty words
            // on purpose.
            if (!Quoted(text, &word, &rest) || word.empty()) {
                Fail(gLine, "a list entry is a quoted word, then = value for value lists");
                continue;
            }
            long value = 0;
            const bool hasValue = !rest.empty();
            if (hasValue && (rest[0] != '=' || !ToInt(Trim(rest.substr(1)), &value)))
                Fail(gLine, "bad value: " + rest);
            // 1000 divides the two kinds of list, as it does in Write, where lists from there on
            // also become 'MacV' resources.
            if (currentList >= 1000 && !hasValue) Fail(gLine, "entries of a value list need = value");
            if (currentList < 1000 && hasValue) Fail(gLine, "entries of a name list take no value");
            gLists[currentList].entries.push_back({word, value});
            continue;
        }
        // A line that is not indented ends the list. When a list statement fails, currentList
        // stays -1, so its entries are then reported as unknown statements.
        currentList = -1;
        const size_t space = text.find_first_of(" \t");
        const std::string keyword = text.substr(0, space);
        const std::string rest = space == std::string::npos ? "" : Trim(text.substr(space));
        if (keyword == "type") {
            const std::vector<std::string> w = Words(rest);
            long number = -1, list = 0;
            // The list number may be left out: a third word that begins with a quote is the start
            // of the description, and list stays 0.
            if (w.size() < 2 || !ToInt(w[0], &number) ||
                (w.size() > 2 && w[2][0] != '"' && !ToInt(w[2], &list))) {
                Fail(gLine, "a type is: type NUMBER NAME [LIST] [\"description\"]");
                continue;
            }
            if (number < 0 || number >= kTypeCount || gTypes.count(int(number))) {
                Fail(gLine, "type number " + w[0] + " is outside 0-76 or given twice");
                continue;
            }
            // Reported without skipping the line: the new number is still stored, so Check does
            // not also call it missing.
            if (gTypeByName.count(Lower(w[1]))) Fail(gLine, "type name " + w[1] + " is given twice");
            ParamType t{gLine, w[1], int(list), {}};
            const size_t quote = rest.find('"');
            std::string dummy;
            if (quote != std::string::npos) Quoted(rest.substr(quote), &t.description, &dummy);
            gTypes[int(number)] = t;
            gTypeByName[Lower(w[1])] = int(number);
        } else if (keyword == "list") {
            long number = -1;
            const size_t sp = rest.find(' ');
            std::string title, after;
            // The test for a missing space must come before the title is cut out, because substr
            // throws when its start is past the end.
            if (!ToInt(rest.substr(0, sp), &number) || sp == std::string::npos ||
                !Quoted(Trim(rest.substr(sp)), &title, &after)) {
                Fail(gLine, "a list is: list NUMBER \"title\", then its entries indented");
                continue;
            }
            if (number < 997 || number > 1053 || gLists.count(int(number))) {
                Fail(gLine, "list " + std::to_string(number) + " is outside 997-1053 or given twice");
                continue;
            }
            gLists[int(number)] = ValueList{gLine, title, {}, false};
            currentList = int(number);
        } else if (keyword == "values") {
            // values NUMBER v v a..b: the values of a list whose names another source gives.
            const std::vector<std::string> w = Words(rest);
            long number = -1;
            // There is no upper limit here, unlike for list, but the two share gLists, so a number
            // can be used by one of them.
            if (w.empty() || !ToInt(w[0], &number) || number < 1000 || gLists.count(int(number))) {
                Fail(gLine, "values NUMBER (1000 or above, once) then the values");
                continue;
            }
            ValueList list{gLine, {}, {}, true};
            for (size_t i = 1; i < w.size(); ++i) {
                // A range includes both ends: "3..6 9" gives the values 3, 4, 5, 6 and 9. The
                // words stay empty, and valuesOnly keeps Write from making a string list of them.
                const size_t dots = w[i].find("..");
                long a = 0, b = 0;
                if (dots != std::string::npos && ToInt(w[i].substr(0, dots), &a) &&
                    ToInt(w[i].substr(dots + 2), &b)) {
                    for (long v = a; v <= b; ++v)
                        list.entries.push_back({{}, v});
                } else if (ToInt(w[i], &a)) {
                    list.entries.push_back({{}, a});
                } else {
                    Fail(gLine, "bad value " + w[i]);
                }
            }
            gLists[int(number)] = list;
        } else if (keyword == "cmd") {
            ParseCommand(rest, gLine);
        } else if (keyword == "group") {
            // group NAME COMMAND...: the commands that group runs; a group may go on over several lines.
            const std::vector<std::string> w = Words(rest);
            // IdentifierOf returns the name unchanged after kCmd when it is made of ASCII letters
            // and digits alone, which makes this a test for exactly that. WriteHeader puts k
            // before the name to form the enumerator.
            if (w.size() < 2 || IdentifierOf(w[0]) != "kCmd" + w[0] ||
                !std::isupper(static_cast<unsigned char>(w[0][0]))) {
                Fail(gLine, "a group is: group NAME COMMAND..., its name a word that starts with a capital");
                continue;
            }
            // A group that goes on over several lines is listed once, with the line that named it
            // first.
            if (std::none_of(gGroups.begin(), gGroups.end(), [&](const Group& g) { return g.name == w[0]; }))
                gGroups.push_back({gLine, w[0]});
            // A command that already has a group is reported and keeps the first one. The members
            // are stored with their line because commands may be defined further down; Check looks
            // for unknown names.
            for (size_t i = 1; i < w.size(); ++i) {
                if (gGroupOfName.count(Lower(w[i]))) {
                    Fail(gLine, "command " + w[i] + " is in group " + gGroupOfName[Lower(w[i])] + " already");
                    continue;
                }
                gGroupOfName[Lower(w[i])] = w[0];
                gGroupMembers.push_back({gLine, w[i]});
            }
        } else if (keyword == "about") {
            // about NUMBER "text": what the command does, for the functions window's information file
            // (--info); the tables do not hold it.
            const size_t space = rest.find_first_of(" \t");
            long number = -1;
            std::string text, after;
            // The order matters again: without a space there is nothing to cut the text from, so
            // that is tested first. Text after the closing quote fails as well.
            if (space == std::string::npos || !ToInt(rest.substr(0, space), &number) || number < 0 ||
                !Quoted(Trim(rest.substr(space)), &text, &after) || text.empty() || !after.empty())
                Fail(gLine, "an about line is: about NUMBER \"what the command does\"");
            else {
                gAbouts.push_back({gLine, number});
                gAboutTexts[number] = text;
            }
        } else {
            Fail(gLine, "unknown statement \"" + keyword + "\"");
        }
    }
}

// Compares without the kCounted bit, so types marked ~ count here. The test in Check for reached
// types compares with the bit and so leaves them out.
bool Accepts(const Slot& s, int type) {
    for (int a : s.accepted)
        if ((a & 0x7F) == type) return true;
    return false;
}

// Runs once after Read, when the text is complete, and also finishes the data: it sets each
// command's group and each slot's occurrence, which Write and WriteHeader depend on. It must
// therefore run before them.
void Check() {
    // The commands are numbered from 0 without a gap; the count follows from the last number.
    for (int n = 0; n < CommandCount(); ++n)
        if (!gCommands.count(n)) Fail(gLine, "command " + std::to_string(n) + " is missing");
    for (const auto& [line, number] : gAbouts)
        if (!gCommands.count(int(number)))
            Fail(line,
                 "an about line is about a given command; there is no command " + std::to_string(number));
    // Names and second names are each unique, and a second name is no other command's name.
    std::map<std::string, int> names, shortNames;
    // Fills both maps completely before the loops below use them, so a group or second name may
    // refer to a command with a higher number. Comparison ignores case.
    for (auto& [number, c] : gCommands) {
        if (c.name.empty() || c.name.size() > 23) Fail(c.line, "a name has 1 to 23 characters: " + c.name);
        if (c.shortName.size() != 4) Fail(c.line, "a second name has four characters: " + c.shortName);
        if (names.count(Lower(c.name)))
            Fail(c.line,
                 "the name " + c.name + " is used by command " + std::to_string(names[Lower(c.name)]));
        if (shortNames.count(Lower(c.shortName)))
            Fail(c.line, "the second name " + c.shortName + " is used by command " +
                             std::to_string(shortNames[Lower(c.shortName)]));
        names[Lower(c.name)] = number;
        shortNames[Lower(c.shortName)] = number;
    }
    // Every command is in one group and gives a constant of its own; the groups name only commands.
    for (const auto& [line, name] : gGroupMembers)
        if (!names.count(Lower(name))) Fail(line, "a group names an unknown command " + name);
    std::map<std::string, int> identifiers;
    for (auto& [number, c] : gCommands) {
        // WriteHeader takes the enumerator from c.group, so a command without a group could not be
        // written; the error stops the run before that.
        const auto group = gGroupOfName.find(Lower(c.name));
        if (group == gGroupOfName.end())
            Fail(c.line, "command " + c.name + " is in no group");
        else
            c.group = group->second;
        // The two sides must agree: no function exactly when the group is Declaration. A
        // declaration with a function fails, and so does another command without one.
        if (c.function.empty() != (c.group == "Declaration"))
            Fail(c.line,
                 "command " + c.name + (c.function.empty() ? " names no function" : " is a declaration"));
        else if (!c.function.empty() && !IsIdentifier(c.function))
            Fail(c.line, "the function " + c.function + " is no C++ name");
        // A name without ASCII letters or digits leaves the bare kCmd. Unlike the names, constants
        // are compared with case, as C++ does.
        const std::string id = IdentifierOf(c.name);
        if (id == "kCmd")
            Fail(c.line, "the name " + c.name + " gives no constant");
        else if (identifiers.count(id))
            Fail(c.line, "the name " + c.name + " gives the constant " + id + " of command " +
                             std::to_string(identifiers[id]));
        identifiers[id] = number;
    }
    for (auto& [number, c] : gCommands) {
        // A command may use its own name as its second name; the clash is with a different
        // command's name.
        const auto other = names.find(Lower(c.shortName));
        if (other != names.end() && other->second != number)
            Fail(c.line, "the second name " + c.shortName + " is the name of command " +
                             std::to_string(other->second));
        if (c.classes.size() > 4) Fail(c.line, "at most four class letters");
        for (char l : c.classes)
            if (kClassLetters.find(l) == std::string::npos) Fail(c.line, std::string("unknown class ") + l);
        if (c.slots.size() > size_t(kSlots)) Fail(c.line, "more than six parameter slots");
        // Every type a form offers must reach a slot that takes it (type 7 is never delivered).
        for (const auto& form : c.forms)
            for (int t : form) {
                // Type 0 marks an unused place in the grid, so a form must not contain it. A type
                // that TypeNamed did not know also arrives here as 0 and gets this message in
                // addition.
                const int type = t & 0x7F;
                if (type == kNeverStoredType || type == 0) Fail(c.line, "type 0 or 75 in a form");
                if (type == 7) continue;
                bool reached = false;
                // An accepted type marked ~ still has its 0x80 bit and so does not equal the plain
                // type: counting a type is not taking it.
                for (const Slot& s : c.slots)
                    for (int a : s.accepted)
                        reached = reached || a == type;
                if (!reached) Fail(c.line, "no slot takes the " + gTypes[type].name + " of a form");
            }
        // A slot's occurrence: how many earlier slots count each of its types; they must agree.
        for (size_t s = 0; s < c.slots.size(); ++s) {
            // If slots 1 and 2 take type 2, slot 3 taking type 2 has occurrence 2. If slot 3 also
            // takes type 5, that type counts 0 and the slot fails; adding ~5 to slots 1 and 2
            // brings both counts to 2.
            Slot& slot = c.slots[s];
            if (slot.accepted.size() > size_t(kAcceptedPerSlot))
                Fail(c.line, "a slot takes at most four types");
            int occurrence = -1;
            for (int a : slot.accepted) {
                // Types this slot merely counts say nothing about its own occurrence; they matter
                // to the slots after it.
                if (a & kCounted) continue;
                int earlier = 0;
                for (size_t e = 0; e < s; ++e)
                    earlier += Accepts(c.slots[e], a) ? 1 : 0;
                if (occurrence >= 0 && earlier != occurrence)
                    Fail(c.line, "slot " + std::to_string(s + 1) + " takes types that earlier slots count " +
                                     "differently; count them with ~TYPE in the earlier slots");
                occurrence = earlier;
            }
            // Still -1 when the slot has no type at all or just types marked ~. The value is
            // raised to 0 below so that no negative number is stored.
            if (occurrence < 0) Fail(c.line, "slot " + std::to_string(s + 1) + " accepts no type");
            slot.occurrence = std::max(occurrence, 0);
        }
    }
    for (auto& [number, t] : gTypes) {
        if (number == kNeverStoredType) continue;
        if (t.list >= 997 && !gLists.count(t.list)) Fail(t.line, "type " + t.name + " names a missing list");
    }
    // Type numbers may not have gaps, so unused ones need a type line too. This makes record n of
    // 'MacP' type n.
    for (int n = 0; n < kTypeCount; ++n)
        if (!gTypes.count(n)) Fail(gLine, "type " + std::to_string(n) + " is missing");
    for (auto& [number, list] : gLists) {
        if (list.entries.empty()) Fail(list.line, "list " + std::to_string(number) + " is empty");
        std::set<std::string> seen;
        for (const auto& [word, value] : list.entries) {
            // Entries of a values line have empty words, which would be reported as duplicates of
            // one another.
            if (list.valuesOnly) continue;
            // A string list holds Pascal strings, whose single length byte goes up to 255.
            if (word.size() > 255) Fail(list.line, "an entry is longer than 255 characters");
            if (!seen.insert(Lower(word)).second) Fail(list.line, "entry " + word + " is given twice");
        }
    }
    // The variable name lists hold every variable the language numbers.
    const std::pair<int, size_t> variableLists[] = {{997, 69}, {998, 18}, {999, 30}};
    for (const auto& [number, count] : variableLists)
        if (gLists.count(number) && gLists[number].entries.size() != count)
            Fail(gLists[number].line,
                 "list " + std::to_string(number) + " names " + std::to_string(count) + " variables");
}

// Relies on Check having passed: forms and slots fit their fixed places, and the numbers have no
// gaps. The text is built in memory by main, so a stream passed here need not be a file.
void Write(std::ostream& out) {
    out << "# Generated from " << gFile << " by orvalis-macro-tables: edit that file, not this one.\n\n";
    out << "resource 'MacF' 128 \"Macro commands\" {\n";
    for (auto& [number, c] : gCommands) {
        // Indexed by parameter, then form, but printed form by form, four bytes each. Forms {2,
        // 133} and {3, 133} come out as 2 133 0 0 3 133 0 0 and then eight zeros.
        int grid[kMaxParams][kMaxForms] = {};
        size_t minParams = kMaxParams, maxParams = 0;
        for (size_t a = 0; a < c.forms.size(); ++a) {
            for (size_t p = 0; p < c.forms[a].size(); ++p)
                grid[p][a] = c.forms[a][p];
            // The lengths of the shortest and longest form. An optional parameter counts in both,
            // since it is part of the form's list.
            minParams = std::min(minParams, c.forms[a].size());
            maxParams = std::max(maxParams, c.forms[a].size());
        }
        out << "    # " << number << "\n    pstring[24] " << RdefString(c.name) << " u8";
        for (int a = 0; a < kMaxForms; ++a)
            for (int p = 0; p < kMaxParams; ++p)
                out << " " << grid[p][a] << (p == kMaxParams - 1 && a == kMaxForms - 1 ? "" : " u8");
        // Number of forms, fewest and most parameters, number of slots, then the command's number.
        // With the name and grid before them and the 16 bytes after, a record takes 64 bytes, the
        // size ConvertCommandRecords also uses.
        out << "\n    u8 " << c.forms.size() << " u8 " << minParams << " u8 " << maxParams << " u8 "
            << c.slots.size() << " u32 " << number << " chars[4] " << RdefString(c.classes) << " chars[4] "
            << RdefString(c.shortName) << " u32 0 u32 0\n";
    }
    out << "}\n\nresource 'MacP' 128 \"Macro parameter types\" {\n";
    for (auto& [number, t] : gTypes) {
        const int flags = IsTextType(number) ? 1 : 0;
        // A pstring[96] has a length byte and room for 95 characters, so a longer description is
        // cut rather than refused.
        out << "    pstring[24] " << RdefString(t.name) << " u16 " << number << " u16 " << t.list << " u16 "
            << flags << " u16 0 pstring[96] " << RdefString(t.description.substr(0, 95)) << "\n";
    }
    out << "}\n\nresource 'MFet' 128 \"Macro parameter slots\" {\n";
    for (auto& [number, c] : gCommands) {
        out << "    # " << number << "\n   ";
        // Six slots are written for each command, the unused ones as zeros, so a command's slots
        // start at a fixed place: 6 * 20 = 120 bytes per command.
        for (int s = 0; s < kSlots; ++s) {
            Slot slot;
            if (size_t(s) < c.slots.size()) slot = c.slots[size_t(s)];
            for (int a = 0; a < kAcceptedPerSlot; ++a)
                out << " u16 " << (size_t(a) < slot.accepted.size() ? slot.accepted[size_t(a)] : 0);
            out << " u16 " << slot.target << " u16 " << slot.occurrence << " u16 0 u16 0 i32 0";
            if (s == 2) out << "\n   ";
        }
        out << "\n";
    }
    out << "}\n";
    for (auto& [number, list] : gLists) {
        // For a values line the names come from another source, so only the 'MacV' resource is
        // written.
        if (!list.valuesOnly) {
            out << "\nresource 'STR#' " << number << " " << RdefString(list.title) << " {\n";
            for (const auto& [word, value] : list.entries)
                out << "    " << RdefString(word) << "\n";
            out << "}\n";
        }
        // Lists 997-999 hold names without values and end here.
        if (number < 1000) continue;
        out << "\nresource 'MacV' " << number << " {\n";
        for (const auto& [word, value] : list.entries)
            out << "    i32 " << value << " chars[48] \"\"\n";
        out << "}\n";
    }
    // The record single command lines run in: in use and running, no slot of its own, nobody waiting, an
    // empty return stack (all -1). Field order and sizes as the running macro's record stores them.
    out << "\nresource 'MacS' 128 \"Command line macro\" {\n"
        << "    i32 1 i32 1 i32 -2 i32 -1 i32 0 i32 0 u32 0 i32 -1 i32 0 i32 0 i32 0\n"
        << "    chars[16] \"\" chars[256] \"\"           # values18to21, string20\n"
        << "    chars[128] \"\" chars[128] \"\" chars[8192] \"\" # declared variables, characters, strings\n"
        << "    chars[32] \"\" chars[32] \"\" chars[2048] \"\"   # own variables, characters, strings\n   ";
    // The return stack has 32 places.
    for (int i = 0; i < 32; ++i)
        out << " i32 -1";
    out << "\n    pstring[32] \"Command line\" u32 0\n}\n";
}

// The header of the command numbers and groups the interpreter switches on.
void WriteHeader(std::ostream& out) {
    // Called after Check, which has made the constants unique and given each command its group.
    // Without that the header could name enumerators that do not exist or define a constant twice.
    out << "// The macro language's command numbers, named, and the group of the interpreter that runs "
           "each.\n"
        << "// Generated from " << gFile << " by orvalis-macro-tables: edit that file, not this one.\n"
        << "#pragma once\n\n#include \"platform/types.h\"\n\n"
        << "// How many commands there are: numbers 0 to " << CommandCount() - 1 << ".\n"
        << "inline constexpr SInt32 kMacroCommandCount = " << CommandCount() << ";\n\n";
    for (auto& [number, c] : gCommands)
        out << "inline constexpr SInt16 " << IdentifierOf(c.name) << " = " << number << ";\n";
    out << "\nenum class MacroCommandGroup : UInt8 {\n";
    for (const Group& g : gGroups)
        out << "    k" << g.name << ",\n";
    out << "};\n\n"
        << "// The groups' names, in the order of MacroCommandGroup: group Name keeps its functions in "
           "name_commands.cpp.\n"
        << "inline constexpr const char* kMacroCommandGroupNames[] = {\n";
    for (const Group& g : gGroups)
        out << "    " << RdefString(g.name) << ",\n";
    out << "};\n\n"
        << "// A command's name in the language, its number, its group and the function its row names (empty "
           "for a\n// declaration).\n"
        << "struct MacroCommandName {\n    const char* name;\n    SInt16 number;\n"
        << "    MacroCommandGroup group;\n    const char* function;\n};\n\n"
        << "// Every command, in the order of their numbers (entry n is command n).\n"
        << "inline constexpr MacroCommandName kMacroCommandNames[] = {\n";
    // Going through the map by number, with gaps refused by Check, is what makes entry n command
    // n, as the text above promises its readers.
    for (auto& [number, c] : gCommands)
        out << "    {" << RdefString(c.name) << ", " << IdentifierOf(c.name) << ", MacroCommandGroup::k"
            << c.group << ", " << RdefString(c.function) << "},\n";
    out << "};\n\n"
        << "// The commands whose rows name their functions: X(kCmdName, Function) for each, in the order of "
           "their\n// numbers. Every function is bool Function(const MacroCall&) (macros/macro_dispatch.h).\n"
        << "#define ORVALIS_MACRO_COMMAND_FUNCTIONS(X)";
    // Each entry begins with the backslash that continues the line before it, so the last one ends
    // the macro without a stray continuation.
    for (auto& [number, c] : gCommands)
        if (!c.function.empty()) out << " \\\n    X(" << IdentifierOf(c.name) << ", " << c.function << ")";
    out << "\n// Each of those functions once: X(Function).\n#define ORVALIS_MACRO_FUNCTIONS(X)";
    // Several commands may share a function. insert reports whether the name is new, so each
    // function appears once, at the place of its lowest command number.
    std::set<std::string> named;
    for (auto& [number, c] : gCommands)
        if (!c.function.empty() && named.insert(c.function).second) out << " \\\n    X(" << c.function << ")";
    out << "\n";
    // The windows a macro names, with the numbers the program's window rows carry (checked against them
    // by the window rows' tests).
    const auto window = gTypeByName.find("window");
    // Without a type called window, or without its list, the header ends here and is still
    // complete C++. The test also keeps operator[] below from adding an empty list.
    if (window == gTypeByName.end() || !gLists.count(gTypes[window->second].list)) return;
    out << "\n// The windows macro commands name, and the number of each, which its window's row carries.\n"
        << "struct MacroWindowName {\n    const char* name;\n    SInt16 number;\n};\n"
        << "// The list of words a window parameter is read from; a window added since is named by its row.\n"
        << "inline constexpr SInt16 kMacroWindowNamesList = " << gTypes[window->second].list << ";\n"
        << "inline constexpr MacroWindowName kMacroWindowNames[] = {\n";
    for (const auto& [word, value] : gLists[gTypes[window->second].list].entries)
        out << "    {" << RdefString(word) << ", " << value << "},\n";
    out << "};\n";
}

// The functions window's information files: each command with its forms, and each parameter type with its
// values. An entry starts with a bullet and ends at the first empty line, in number order.
constexpr const char* kBullet = "\u2022";

// Built from formsText, the forms as written, because the parsed forms hold type numbers and the
// extra variants made for stars. A command x with "A* B? / -" is listed as "x A [B]" and "x".
std::string CommandsInformation() {
    // The letters must match kClassLetters. A letter added there but not here would pass Check and
    // be left out of the text without a message.
    static const std::map<char, std::string> kClasses = {
        {'M', "macro flow and values"},   {'P', "prompter and scrolling"}, {'K', "text, keys and selection"},
        {'A', "appearance and settings"}, {'F', "files and documents"},    {'S', "sound, speech and media"},
        {'O', "windows and the rest"},
    };
    std::string out =
        "Macro commands\n\nEach command is listed with its forms; a parameter in [ ] may be left out.\n\n";
    for (const auto& [number, c] : gCommands) {
        std::string kinds;
        for (char k : c.classes)
            if (kClasses.count(k)) kinds += (kinds.empty() ? "" : ", ") + kClasses.at(k);
        out += std::string(kBullet) + " " + c.name + " (command " + std::to_string(number) + ", also \"" +
               c.shortName + "\"): " + (kinds.empty() ? "no class" : kinds) + ".\n";
        if (gAboutTexts.count(number)) out += "  " + gAboutTexts.at(number) + "\n";
        for (const std::string& form : Split(c.formsText, '/')) {
            std::string line = "  " + c.name;
            for (const std::string& token : Words(form)) {
                // A dash stands for no parameters, so the line shows the command's name alone.
                if (token == "-") continue;
                // Cuts off the marks at the end, in whatever number: "A*?" gives base "A", and its
                // last character puts it in brackets.
                const size_t end = token.find_last_not_of("?*");
                const std::string base = end == std::string::npos ? std::string() : token.substr(0, end + 1);
                line += " " + (token.back() == '?' ? "[" + base + "]" : base);
            }
            out += line + "\n";
        }
        out += "\n";
    }
    return out;
}

// Shows the first 40 words of a type's list and then dots, so that long lists stay readable.
std::string ParametersInformation() {
    constexpr size_t kValuesShown = 40;
    std::string out = "Parameter types\n\n";
    for (const auto& [number, t] : gTypes) {
        const std::string head =
            std::string(kBullet) + " " + t.name + " (type " + std::to_string(number) + "): ";
        // Unused numbers need a type line because Check allows no gaps; a name that begins with
        // "unused" marks them.
        if (t.name.starts_with("unused")) {
            out += head + "not used.\n\n";
            continue;
        }
        out += head + (t.description.empty() ? "a value" : t.description) + ".\n";
        const auto list = gLists.find(t.list);
        // Lists from a values line have no words to show, and a type with list 0 finds none in
        // gLists.
        if (list != gLists.end() && !list->second.valuesOnly && !list->second.entries.empty()) {
            const auto& entries = list->second.entries;
            std::string shown;
            for (size_t i = 0; i < entries.size() && i < kValuesShown; ++i)
                shown += (i ? ", " : "") + entries[i].first;
            if (entries.size() > kValuesShown) shown += ", ...";
            out += "  Values: " + shown + "\n";
        }
        out += "\n";
    }
    return out;
}

// Writes the file unless it holds the text already: the sources that include the header are not built again
// for a text that did not change.
bool WriteIfChanged(const std::string& path, const std::string& text) {
    // A file that cannot be opened leaves the stream failed, so a first run goes on to write even
    // if the new text were empty.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream was;
    was << in.rdbuf();
    if (in && was.str() == text) return true;
    std::ofstream out(path, std::ios::binary);
    out << text;
    return bool(out);
}

// Writes the information files into the folder, or with `check` says which of them differ from what the
// master text gives; the exit status.
int WriteInformation(const std::string& folder, bool check) {
    int status = 0;
    for (const auto& [name, text] :
         {std::pair<std::string, std::string>{"Macro Commands.txt", CommandsInformation()},
          {"Macro Parameters.txt", ParametersInformation()}}) {
        const std::string path = folder + "/" + name;
        // Nothing is written in this mode. A missing file reads as empty text, which differs from
        // the generated text because that has at least its heading.
        if (check) {
            std::ifstream in(path, std::ios::binary);
            std::ostringstream was;
            was << in.rdbuf();
            if (was.str() != text) {
                std::fprintf(stderr, "%s differs from %s: run orvalis-macro-tables --info\n", path.c_str(),
                             gFile.c_str());
                status = 1;
            }
            continue;
        }
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out) status = 1;
    }
    return status;
}

} // namespace

int main(int argc, char** argv) {
    // These two modes do not read the master text. They are tested first because their four
    // arguments would otherwise pass as a master file with a header.
    if (argc == 4 && std::string(argv[1]) == "--commands") return ConvertCommandRecords(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "--slots") return ConvertParamSlots(argv[2], argv[3]);
    // With four arguments, the first decides between this mode and writing a header; the master
    // text then moves to the second place.
    const bool info =
        argc == 4 && (std::string(argv[1]) == "--info" || std::string(argv[1]) == "--check-info");
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "usage: %s MASTER.txt OUTPUT.rdef [COMMANDS.h] | --commands|--slots TABLE.txt OUT.bin | "
                     "--info|--check-info MASTER.txt FOLDER\n",
                     argv[0]);
        return 2;
    }
    gFile = argv[info ? 2 : 1];
    std::ifstream in(gFile);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", gFile.c_str());
        return 1;
    }
    Read(in);
    // Runs even after errors in Read, so that both kinds are reported together. No output file has
    // been touched when the next line returns.
    Check();
    if (gErrors) return 1;
    if (info) return WriteInformation(argv[3], std::string(argv[1]) == "--check-info");
    // Built in full first, since WriteIfChanged needs the whole text to compare with the file. The
    // header follows only if the resource source was written or already up to date.
    std::ostringstream text;
    Write(text);
    if (!WriteIfChanged(argv[2], text.str())) return 1;
    if (argc == 4) {
        std::ostringstream header;
        WriteHeader(header);
        if (!WriteIfChanged(argv[3], header.str())) return 1;
    }
    return 0;
}
