// The macro tables' generator: the master text passes, and each kind of inconsistency stops the build
// with the line and the reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

const std::string kMaster = std::string(ORVALIS_RESOURCE_SOURCES) + "/macros/commands.txt";

// A file that cannot be opened reads as an empty string, the same as an empty file. Tests that
// expect no output or no message rely on this.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Runs the generator on the text; its exit status and what it said.
int Generate(const std::string& text, std::string* said) {
    // The process number keeps test programs running side by side out of each other's folder.
    // Within one process the name repeats, which works because each call removes the folder before
    // it returns.
    const std::string folder =
        std::filesystem::temp_directory_path() / ("macro_tables_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the generator opens it.
    std::ofstream(folder + "/master.txt") << text;
    const std::string command = std::string("\"") + ORVALIS_MACRO_TABLES + "\" " + folder + "/master.txt " +
                                folder + "/out.rdef 2> " + folder + "/said.txt";
    // This is the raw value from std::system, not a decoded exit code, so callers may only compare
    // it with zero.
    const int status = std::system(command.c_str());
    *said = ReadAll(folder + "/said.txt");
    // The messages have to be read before this, as they lie in the same folder.
    std::filesystem::remove_all(folder);
    return status;
}

// The number a command added after the last of the master text would take.
int NextCommandNumber() {
    std::istringstream lines(ReadAll(kMaster));
    int next = 0;
    // Only lines that begin with "cmd " count, so a commented "# cmd 17" is passed over. The
    // number is read from the fifth character on, and the highest one decides: if the last command
    // were 256, the result would be 257.
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("cmd ", 0) == 0) next = std::max(next, std::atoi(line.c_str() + 4) + 1);
    return next;
}
// kMaster has to be defined above this line. Both constants are set during start-up in the order
// they stand in this file, and NextCommandNumber reads the file kMaster names.
const std::string kNext = std::to_string(NextCommandNumber());
const std::string kAfterNext = std::to_string(NextCommandNumber() + 1);

// Changes the first occurrence only. If the master text no longer holds the wanted words, the test
// fails naming them, so a case cannot go on quietly with an unchanged text.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The counterpart of the faulty cases below: they prove something only if the unchanged text gives
// status zero and not a word on the error stream.
TEST(MacroTablesGenerator, TheMasterTextPasses) {
    std::string said;
    EXPECT_EQ(Generate(ReadAll(kMaster), &said), 0) << said;
    EXPECT_EQ(said, "");
}

TEST(MacroTablesGenerator, InconsistenciesStopTheBuild) {
    const std::string master = ReadAll(kMaster);
    // Each case spoils the master text in one place, by a replacement or by lines added at its
    // end, and gives a part of the message expected. Added commands take their number from kNext
    // or kAfterNext, so the cases hold as the master text grows. The gap case skips kNext and uses
    // kAfterNext, and the generator must then name kNext as missing. The replaced pieces must
    // match the master text letter by letter, so a change to one of those rows there calls for the
    // same change here.
    const struct {
        const char* name;
        std::string text;
        std::string reason;
    } cases[] = {
        {"missing command", Replace(master, "cmd 17 Select", "# cmd 17 Select"), "command 17 is missing"},
        {"number twice", Replace(master, "cmd 12 Undo undo", "cmd 11 Undo undo"),
         "command 11 is given twice"},
        {"a gap before a new number",
         master + "cmd " + kAfterNext + " Extra extr M ExtraCommand | -\ngroup Value Extra\n",
         "command " + kNext + " is missing"},
        {"number past 16 bits", master + "cmd 40000 Extra extr M ExtraCommand | -\ngroup Value Extra\n",
         "outside 0-32767"},
        {"name twice", Replace(master, "cmd 12 Undo undo", "cmd 12 Quit undo"), "the name Quit is used"},
        {"second name twice", Replace(master, "cmd 12 Undo undo", "cmd 12 Undo quit"), "second name quit"},
        {"second name of five", Replace(master, "cmd 12 Undo undo", "cmd 12 Undo undos"), "four characters"},
        {"unknown class", Replace(master, "cmd 12 Undo undo K", "cmd 12 Undo undo X"), "unknown class X"},
        {"unknown type",
         Replace(master, "slsc F SelectScriptCommand | number*", "slsc F SelectScriptCommand | numbr"),
         "unknown parameter type"},
        {"type 75 in a form",
         Replace(master, "slsc F SelectScriptCommand | number*", "slsc F SelectScriptCommand | decimal"),
         "type 0 or 75"},
        {"a type no slot takes",
         Replace(master, "| number / menuitem | number>number; menuitem>menuitem",
                 "| number / menuitem | number>number"),
         "no slot takes"},
        {"occurrences that disagree",
         Replace(master, "number+numvar+~tabkind>number; tabkind+number>number",
                 "number+numvar>number; tabkind+number>number"),
         "count differently"},
        {"five parameters",
         Replace(master, "ScreenResolutionCommand | number number number",
                 "ScreenResolutionCommand | number number number number number"),
         "more than four parameters"},
        {"a value missing", Replace(master, "\"toggle\" = 32000", "\"toggle\""), "need = value"},
        {"a keyword twice", Replace(master, "\"yes\" = 1", "\"on\" = 1"), "entry on is given twice"},
        {"a type's list missing", Replace(master, "type 48 month 1024", "type 48 month 1050"),
         "names a missing list"},
        {"a variable name missing", Replace(master, "    \"linktype\"\n", ""), "names 69 variables"},
        {"an about line without its text", master + "about 68\n", "an about line is"},
        {"an about line past the commands", master + "about " + kNext + " \"Does nothing.\"\n",
         "no command " + kNext},
        {"a command in no group", Replace(master, "ApplySettings GetKey\n", "ApplySettings\n"),
         "command GetKey is in no group"},
        {"a command in two groups", master + "group Media GetKey\n", "GetKey is in group State already"},
        {"a group naming no command", master + "group Value Nothing\n", "unknown command Nothing"},
        {"a group named in lower case", master + "group value Nothing\n", "a group is"},
        {"a command naming no function",
         Replace(master, "cmd 12 Undo undo K UndoCommand |", "cmd 12 Undo undo K |"),
         "command Undo names no function"},
        {"a declaration naming a function",
         Replace(master, "cmd 190 Remark rmrk M |", "cmd 190 Remark rmrk M Remark |"),
         "command Remark is a declaration"},
        {"a function that is no C++ name", Replace(master, "K UndoCommand |", "K Undo-Command |"),
         "the function Undo-Command is no C++ name"},
        {"a name giving another's constant", Replace(master, "cmd 12 Undo undo", "cmd 12 Cut! undo"),
         "gives the constant kCmdCut"},
    };
    for (const auto& c : cases) {
        std::string said;
        // Failing is not enough: the message must also give the case's own reason, or a text
        // rejected for some other fault would pass for this one.
        EXPECT_NE(Generate(c.text, &said), 0) << c.name;
        EXPECT_NE(said.find(c.reason), std::string::npos) << c.name << ": " << said;
        // Messages begin with the file's name and a colon, the form in which a line number
        // follows.
        EXPECT_NE(said.find("master.txt:"), std::string::npos) << c.name;
    }
}

// The functions window's information files are written from the master text alone: the files kept with the
// program are what the text gives, and a file that lags behind it is named.
TEST(MacroTablesGenerator, TheInformationFilesFollowTheMasterText) {
    const std::string kept = std::string(ORVALIS_RESOURCE_SOURCES) + "/macros";
    // The blank at the end matters, as the paths are appended directly, both here and for the
    // stale check further down.
    const std::string check = std::string("\"") + ORVALIS_MACRO_TABLES + "\" --check-info ";
    EXPECT_EQ(std::system((check + kMaster + " " + kept).c_str()), 0)
        << "run orvalis-macro-tables --info resources/macros/commands.txt resources/macros";

    // This folder has its own prefix, so it never meets the one Generate creates and removes.
    const std::string folder =
        std::filesystem::temp_directory_path() / ("macro_info_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string write =
        std::string("\"") + ORVALIS_MACRO_TABLES + "\" --info " + kMaster + " " + folder;
    ASSERT_EQ(std::system(write.c_str()), 0);
    const std::string commands = ReadAll(folder + "/Macro Commands.txt");
    // Two samples of the wording are checked by hand. The comparisons with the kept files would
    // also pass if both sides were wrong in the same way.
    EXPECT_NE(commands.find("\u2022 OpenWebAddress (command 257, also \"oweb\"): windows and the rest.\n"),
              std::string::npos);
    EXPECT_NE(commands.find("  OpenWebAddress text\n"), std::string::npos);
    EXPECT_EQ(commands, ReadAll(kept + "/Macro Commands.txt"));
    EXPECT_EQ(ReadAll(folder + "/Macro Parameters.txt"), ReadAll(kept + "/Macro Parameters.txt"));

    // A command added to the text and not yet to the files.
    std::ofstream(folder + "/master.txt")
        << ReadAll(kMaster) << "cmd " << kNext << " Extra extr M ExtraCommand | -\ngroup Value Extra\n";
    // The longer master text is checked against the kept files, which know nothing of the added
    // command. The check has to fail and name the file that lags behind.
    const std::string stale = check + folder + "/master.txt " + kept + " 2> " + folder + "/said.txt";
    EXPECT_NE(std::system(stale.c_str()), 0);
    EXPECT_NE(ReadAll(folder + "/said.txt").find("Macro Commands.txt differs"), std::string::npos);
    std::filesystem::remove_all(folder);
}

// Runs the generator's binary conversion (--commands or --slots) on the text; its exit status, the bytes
// written and what it said.
int ConvertTable(const std::string& mode, const std::string& text, std::string* bytes, std::string* said) {
    const std::string folder =
        std::filesystem::temp_directory_path() / ("macro_bin_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // Binary mode keeps the tabs and line ends exactly as the test spells them.
    std::ofstream(folder + "/table.txt", std::ios::binary) << text;
    const std::string command = std::string("\"") + ORVALIS_MACRO_TABLES + "\" " + mode + " " + folder +
                                "/table.txt " + folder + "/out.bin 2> " + folder + "/said.txt";
    const int status = std::system(command.c_str());
    *bytes = ReadAll(folder + "/out.bin");
    *said = ReadAll(folder + "/said.txt");
    std::filesystem::remove_all(folder);
    return status;
}

TEST(MacroTablesGenerator, CommandRecordsAreWrittenAsBinaryData) {
    // Two commands of two lines each: the name, the grid, then the numbers, classes and second name.
    const std::string text = "Wait\t86\t0\t0\t0\tD\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                             "1\t2\t3\t255\t300\tM\twait\n"
                             "Quit\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"
                             "0\t0\t0\t0\t7\tFO\tquit\n";
    // Each command becomes a record of 64 bytes, so two commands give 128 and the second record
    // starts at byte 64.
    std::string bytes, said;
    ASSERT_EQ(ConvertTable("--commands", text, &bytes, &said), 0) << said;
    ASSERT_EQ(bytes.size(), 128u);
    // The expected record starts as all zeros and only the bytes that differ are set. The name
    // stands first, led by its length.
    std::string first(64, '\0');
    first.replace(0, 5, "\x04Wait");
    // The sixteen grid values are hexadecimal and fill one byte each from byte 24. The first, 86,
    // lands at 24, and the fifth, D, at 28.
    first[24] = char(0x86);
    first[28] = char(0x0D);
    first.replace(40, 4, "\x01\x02\x03\xFF");
    // The fifth number takes four bytes, highest first: 300 is 0x012C, so 00 00 01 2C. The
    // explicit length is needed because the literal begins with zero bytes, which would otherwise
    // end the string at once.
    first.replace(44, 4, std::string("\0\0\x01\x2C", 4));
    first[48] = 'M';
    first.replace(52, 4, "wait");
    EXPECT_EQ(bytes.substr(0, 64), first);
    EXPECT_EQ(bytes.substr(64 + 48, 2), "FO");
    // The second record's 7 sits in the last of its four bytes, 44 to 47, which confirms the byte
    // order and the record's start.
    EXPECT_EQ(bytes[64 + 47], '\x07');
}

TEST(MacroTablesGenerator, ParameterSlotsAreWrittenAsBinaryData) {
    std::string bytes, said;
    ASSERT_EQ(ConvertTable("--slots", "6\n13\n0\n0\n6\n1\n0\n0\n5\n", &bytes, &said), 0) << said;
    // The first eight values take two bytes each, highest first, so 13 becomes 00 0D. The ninth,
    // 5, ends the last four bytes, which makes 20 in all. The length is given because the data
    // holds zero bytes.
    EXPECT_EQ(bytes, std::string("\0\x06\0\x0D\0\0\0\0\0\x06\0\x01\0\0\0\0\0\0\0\x05", 20));
}

TEST(MacroTablesGenerator, MalformedBinaryTablesStopWithTheLine) {
    // Sixteen zeros, each led by a tab, complete a first line once a name is put before them. In
    // the ZZ case substr(2) drops the first tab and zero, so ZZ takes that place and the count
    // stays sixteen.
    const std::string grid = "\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\t0\n";
    const struct {
        const char* mode;
        std::string text;
        const char* reason;
    } cases[] = {
        {"--commands", "Wait" + grid, "two lines"},
        {"--commands", "Wait" + grid + "1\t2\t3\n", "needs its name"},
        {"--commands", "Wait\tZZ" + grid.substr(2) + "0\t0\t0\t0\t0\tM\twait\n", "not hexadecimal"},
        {"--commands", "Wait" + grid + "0\t0\t0\t0\t0\tM\twaiting\n", "four characters"},
        {"--slots", "6\n13\n0\n0\n6\n1\n0\n0\n", "nine lines"},
        {"--slots", "6\n13\n0\n0\n70000\n1\n0\n0\n5\n", "0 to 65535"},
    };
    for (const auto& c : cases) {
        std::string bytes, said;
        EXPECT_NE(ConvertTable(c.mode, c.text, &bytes, &said), 0) << c.text;
        EXPECT_NE(said.find(c.reason), std::string::npos) << c.text << ": " << said;
        EXPECT_NE(said.find("table.txt:"), std::string::npos) << c.text;
        // A missing output file and an empty one both read as no bytes, so either satisfies this.
        EXPECT_TRUE(bytes.empty()) << "nothing is written: " << c.text;
    }
}

} // namespace
