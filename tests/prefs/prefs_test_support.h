// A temporary preferences folder, the application's resources open for the file names and texts, the
// error reporter recording, and the preference globals at their start values, for every prefs test.
#pragma once

#include "foundation/error_dialog.h"
#include "platform/file_io.h"
#include "platform/memory.h"
#include "platform/pstring.h"
#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "prefs/companion_records.h"
#include "prefs/host_order.h"
#include "prefs/live_preferences.h"
#include "prefs/prefs_byte_order.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_file.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

// Serves both directions: WriteResourceFile takes a list of these and ReadResources returns one,
// so a test can compare what it stored with what came back.
struct StoredResource {
    ResType type;
    ResID id;
    std::vector<UInt8> bytes;
    std::string name;
};

// Copies n bytes into a vector, so that gtest's equality checks compare them by value and the
// result outlives the memory it came from.
inline std::vector<UInt8> BytesOf(const void* p, size_t n) {
    const auto* b = static_cast<const UInt8*>(p);
    return std::vector<UInt8>(b, b + n);
}

class PrefsFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The value is copied before setenv, which may invalidate the pointer getenv returned. An
        // unset variable leaves the string empty, and TearDown then removes the variable again.
        if (const char* old = std::getenv("XDG_CONFIG_HOME")) savedConfigHome_ = old;
        ::setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
        appFile = OpenResFile(ORVALIS_RESOURCE_FILE, fsRdPerm);
        // A failure here ends SetUp and skips the test's body, but TearDown still runs.
        ASSERT_GT(appFile, 0) << "the application's resource file " << ORVALIS_RESOURCE_FILE;
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
        // The preferences and the three flags below are globals that outlive a test, so each test
        // would otherwise start with whatever the one before it had changed.
        CopyPreferences(&gDefaultPreferences, &gLivePreferences);
        gPrefsChanged = false;
        gPositionPrefsChanged = false;
        gPrefsSaveFailureSaid = false;
    }

    void TearDown() override {
        // Faults are global too: one left armed by a test would reach the file work of the next.
        ClearFileFaults();
        CloseResFile(appFile);
        if (savedConfigHome_.empty())
            ::unsetenv("XDG_CONFIG_HOME");
        else
            ::setenv("XDG_CONFIG_HOME", savedConfigHome_.c_str(), 1);
    }

    // Lies under the folder SetUp put into XDG_CONFIG_HOME, so the paths below are the ones the
    // program itself uses during a test.
    std::string Folder() const { return dir.path() + "/Orvalis"; }
    std::string PrefsPath() const { return Folder() + "/Orvalis Preferences"; }
    std::string SetsPath() const { return Folder() + "/Orvalis Preference Sets"; }

    // Writes a resource file holding exactly these resources.
    static void WriteResourceFile(const std::string& path, const std::vector<StoredResource>& resources) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        // An old file goes first, so none of its resources survive beside the new ones.
        std::filesystem::remove(path);
        CreateResFile(path);
        // The ASSERTs leave only this function: after a failure the calling test goes on unless it
        // checks for itself.
        ASSERT_EQ(ResError(), noErr);
        // Opening a file makes it the current one, which AddResource below relies on. The earlier
        // current file is put back at the end, so lookups in the test go on where they did.
        const ResFileRefNum previous = CurResFile();
        ResFileRefNum f = OpenResFile(path, fsRdWrPerm);
        ASSERT_GT(f, 0);
        for (const StoredResource& r : resources) {
            Handle h = nullptr;
            // The handle holds a copy of the bytes. AddResource hands it to the open file, so it
            // is not disposed of here.
            PtrToHand(r.bytes.data(), &h, Size(r.bytes.size()));
            Str255 name;
            SetPString(name, r.name);
            AddResource(h, r.type, r.id, name);
            ASSERT_EQ(ResError(), noErr);
        }
        CloseResFile(f);
        ASSERT_EQ(ResError(), noErr);
        if (previous > 0) UseResFile(previous);
    }

    // The resources of one type in a file, as (id, bytes, name).
    static std::vector<StoredResource> ReadResources(const std::string& path, ResType type) {
        std::vector<StoredResource> out;
        const ResFileRefNum previous = CurResFile();
        ResFileRefNum f = OpenResFile(path, fsRdPerm);
        // A file that cannot be opened gives an empty list, the same as a file without resources
        // of this type.
        if (f <= 0) return out;
        // Indexes run from 1, and the calls with a 1 in their name look in the current file alone,
        // so resources of the application's file do not mix in.
        for (SInt16 i = 1; i <= Count1Resources(type); ++i) {
            Handle h = Get1IndResource(type, i);
            // The bytes are copied out now because the handle goes when the file is closed.
            StoredResource r{type, 0, BytesOf(*h, size_t(GetHandleSize(h))), {}};
            Str255 name;
            GetResInfo(h, &r.id, nullptr, name);
            r.name = std::string(PStringView(name));
            out.push_back(r);
        }
        CloseResFile(f);
        if (previous > 0) UseResFile(previous);
        return out;
    }

    static std::vector<UInt8> FileBytes(const std::string& path) {
        std::vector<UInt8> bytes;
        ReadWholeFile(path, bytes);
        return bytes;
    }

    TempDir dir;
    ResFileRefNum appFile = 0;

  private:
    std::string savedConfigHome_;
};

// Unit writers for building stored images by hand, in this machine's order or the other one.
inline void Put16(std::vector<UInt8>& image, size_t at, UInt16 v, bool otherOrder) {
    // Written in this machine's order, then reversed in place: 0x0102 stored as 02 01 becomes 01
    // 02. The image must already reach at + 2 bytes, since nothing is checked or grown here.
    StoreHost16(image.data() + at, v);
    if (otherOrder) ReverseUnit16(image.data() + at);
}
inline void Put32(std::vector<UInt8>& image, size_t at, UInt32 v, bool otherOrder) {
    StoreHost32(image.data() + at, v);
    if (otherOrder) ReverseUnit32(image.data() + at);
}
