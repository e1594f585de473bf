// The script's document as the session writes it. Elsewhere it is read through gDocument, a const reference
// (session/script_document.h), and changed only through the writers there; only the session and the tests
// include this header (scripts/check-house fails on its name elsewhere under src/).
#pragma once

#include "session/script_document.h"

extern ScriptDocument gLiveDocument;
