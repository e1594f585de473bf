// The key card the key equivalents window shows and the key list of the README name the same keys, so
// that neither leaves out a key the program answers.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

const std::string kSources = std::string(ORVALIS_RESOURCE_SOURCES) + "/..";

std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// "Ctrl-Alt-[" as the card writes it, "Ctrl+Alt+[" as the README does: one form to compare.
std::string Plain(std::string key) {
    for (const std::string modifier : {"Ctrl-", "Alt-", "Shift-"})
        for (size_t at = key.find(modifier); at != std::string::npos; at = key.find(modifier, at + 1))
            key[at + modifier.size() - 1] = '+';
    return key;
}

// The keys of the card: the text before the two blanks of each line that has them (titles and the lines
// about the window itself have none); the first line is the card's own title.
std::set<std::string> CardKeys(const std::string& card) {
    std::set<std::string> keys;
    std::istringstream lines(card);
    std::string line;
    std::getline(lines, line);
    while (std::getline(lines, line)) {
        const size_t gap = line.find("  ");
        if (gap != std::string::npos && gap > 0) keys.insert(Plain(line.substr(0, gap)));
    }
    return keys;
}

// The keys of the README's "## Keys" list: "- KEY: what it does".
std::set<std::string> ReadmeKeys(const std::string& readme) {
    std::set<std::string> keys;
    std::istringstream lines(readme);
    std::string line;
    bool inside = false;
    while (std::getline(lines, line)) {
        if (line.rfind("## ", 0) == 0) inside = line == "## Keys";
        if (!inside || line.rfind("- ", 0) != 0) continue;
        const size_t colon = line.find(": ", 2);
        if (colon != std::string::npos) keys.insert(line.substr(2, colon - 2));
    }
    return keys;
}

TEST(KeyCardKeys, TheCardAndTheReadmeListTheSameKeys) {
    const std::set<std::string> card =
        CardKeys(ReadText(kSources + "/resources/macros/Orvalis Key Equivalents.txt"));
    const std::set<std::string> readme = ReadmeKeys(ReadText(kSources + "/README.md"));
    ASSERT_GT(card.size(), 30u);
    ASSERT_GT(readme.size(), 30u) << "the README's key list under \"## Keys\"";
    for (const std::string& key : readme)
        EXPECT_TRUE(card.count(key)) << key << " is in the README's key list but not on the key card";
    for (const std::string& key : card)
        EXPECT_TRUE(readme.count(key)) << key << " is on the key card but not in the README's key list";
}

TEST(KeyCardKeys, TheCardListsTheKeysOfScrollingBookmarksAndWindows) {
    const std::set<std::string> card =
        CardKeys(ReadText(kSources + "/resources/macros/Orvalis Key Equivalents.txt"));
    for (const char* key :
         {"Alt+1 to Alt+0", "Tab", "H", "Alt+Up and Alt+Down", "Alt+Shift+Up and Alt+Shift+Down", "F5",
          "Ctrl+W", "Ctrl+Shift+E", "Ctrl+Shift+M", "Ctrl+G", "Space or P"})
        EXPECT_TRUE(card.count(key)) << key;
}

TEST(KeyCardKeys, TheTwoFormsOfAKeyCompareAlike) {
    const struct {
        const char* card;
        const char* readme;
    } cases[] = {
        {"Ctrl-N", "Ctrl+N"},
        {"Ctrl--", "Ctrl+-"},
        {"Ctrl-Alt-[", "Ctrl+Alt+["},
        {"Alt-Shift-Up", "Alt+Shift+Up"},
        {"F5", "F5"},
        {"Ctrl-Shift-]", "Ctrl+Shift+]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Plain(c.card), c.readme) << c.card;
}

} // namespace
