// Every window row that names a state record has its line in docs/window-records.md: the record, found by
// its address among the globals the subsystems list, stands in the page's table by its header. A window added
// by the recipe whose line was forgotten fails here, naming the header the line should give.
#include "listed_globals.h"
#include "program_fixture.h"

#include "foundation/window_registry.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct ListedRecord {
    const void* address;
    // Where its type is declared, by the house's naming: `<folder>/<type in snake case>.h`.
    std::string header;
};

std::string HeaderOf(std::string_view folder, std::string_view type) {
    std::string header(folder);
    header += '/';
    for (size_t i = 0; i < type.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(type[i]);
        if (std::isupper(c) && i > 0) header += '_';
        header += static_cast<char>(std::tolower(c));
    }
    return header + ".h";
}

std::vector<ListedRecord> ListedRecords() {
    std::vector<ListedRecord> listed;
    std::string_view folder;
#define GLOBAL(T, name, ...) listed.push_back({&name, HeaderOf(folder, #T)});
#define KEPT_GLOBAL GLOBAL
    folder = "controls";
#include "controls/controls_globals.def"
    folder = "ebook";
#include "ebook/ebook_globals.def"
    folder = "effects";
#include "effects/effects_globals.def"
    folder = "foundation";
#include "foundation/foundation_globals.def"
    folder = "macros";
#include "macros/macros_globals.def"
    folder = "media";
#include "media/media_globals.def"
    folder = "prefs";
#include "prefs/prefs_globals.def"
    folder = "scroll";
#include "scroll/scroll_globals.def"
    folder = "session";
#include "session/session_globals.def"
    folder = "shell";
#include "shell/shell_globals.def"
    folder = "textengine";
#include "textengine/textengine_globals.def"
    folder = "texttools";
#include "texttools/texttools_globals.def"
#undef GLOBAL
#undef KEPT_GLOBAL
    return listed;
}

std::string PageText() {
    std::ifstream file(std::string(ORVALIS_RESOURCE_SOURCES) + "/../docs/window-records.md");
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

class WindowRecordsPage : public ProgramTest {
  protected:
    void SetUp() override {
        ProgramTest::SetUp();
        UseScript("Good evening.\r");
        Start();
    }
};

TEST_F(WindowRecordsPage, EveryRowsRecordHasItsLineInThePage) {
    const std::string page = PageText();
    ASSERT_NE(page.find("| window | record (header) | holds | stays elsewhere |"), std::string::npos)
        << "docs/window-records.md was not read, or its table lost its header";
    const std::vector<ListedRecord> listed = ListedRecords();

    size_t rowsWithRecords = 0;
    for (WindowReference reference : kWindowReferences) {
        const WindowEntry* entry = RegisteredWindow(reference);
        if (!entry || !entry->state.record) continue;
        ++rowsWithRecords;
        const auto record = std::find_if(listed.begin(), listed.end(), [&](const ListedRecord& r) {
            return r.address == entry->state.record;
        });
        ASSERT_NE(record, listed.end()) << "window " << reference << ": its row names a record no list holds";
        EXPECT_NE(page.find("| `" + record->header + "` |"), std::string::npos)
            << "window " << reference << ": docs/window-records.md has no line for its record "
            << record->header;
    }
    EXPECT_GE(rowsWithRecords, 20u) << "the rows' records were not found";
}

} // namespace
