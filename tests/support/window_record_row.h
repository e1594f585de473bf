// What the tests of the windows' state records check of a window's row: it names the record, and the row's
// window, screen and (for a window with item records) dialog and focus are fields of it.
#pragma once

#include "foundation/window_registry.h"

#include <gtest/gtest.h>

template <class State> void ExpectRowNamesRecord(WindowReference reference, State& record) {
    SCOPED_TRACE(int(reference));
    EXPECT_EQ(RegisteredWindowState<State>(reference), &record);
    const WindowEntry* row = RegisteredWindow(reference);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->window, &record.opened.window);
    EXPECT_EQ(row->device, &record.opened.device);
    if constexpr (requires { record.opened.dialog; }) {
        EXPECT_EQ(row->dialog, &record.opened.dialog);
    }
    if constexpr (requires { record.lastFocus; }) {
        EXPECT_EQ(row->lastFocus, &record.lastFocus);
    }
}
