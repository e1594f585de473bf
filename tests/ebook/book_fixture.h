// Tests of the electronic book: a script of a given size in the document, the error reporter recording,
// and small helpers to read the book's lists. The globals' reset disposes of the books and the script.
#pragma once

#include "ebook/book_navigation.h"
#include "ebook/ebook.h"
#include "ebook/page_elements.h"
#include "foundation/error_dialog.h"
#include "platform/memory.h"
#include "session/session_globals.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

class BookTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SetErrorMessageRecording(true);
        ClearRecordedErrorMessages();
    }
    void TearDown() override { SetErrorMessageRecording(false); }
    static void SetScriptSize(SInt32 size) {
        if (myTextResource) DisposeHandle(myTextResource);
        myTextResource = NewHandle(size);
        if (size > 0) std::memset(*myTextResource, 'a', size_t(size));
    }
    // The edited book over a script of that size.
    static eBookRecord MakeBook(SInt32 scriptSize) {
        SetScriptSize(scriptSize);
        myeBookGlobal = CreateNeweBook(0);
        return myeBookGlobal;
    }
    static std::vector<SInt32> IDs(eBookItemList list) {
        std::vector<SInt32> ids;
        for (SInt32 i = 0; i < CounteBookItems(list); ++i)
            ids.push_back(GetRecordWord(GeteBookItem(list, i), 0));
        return ids;
    }
    static std::vector<SInt32> Keys(eBookItemList list) {
        std::vector<SInt32> keys;
        for (SInt32 i = 0; i < CounteBookItems(list); ++i)
            keys.push_back(GetRecordWord(GeteBookItem(list, i), 1));
        return keys;
    }
};
