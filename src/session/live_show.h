// The running show as the session writes it. Elsewhere it is read through gShow, a const reference
// (session/show_state.h), and changed only through the writers there; only the session and the tests include
// this header (scripts/check-house fails on its name elsewhere under src/).
#pragma once

#include "session/show_state.h"

extern ShowState gLiveShow;
