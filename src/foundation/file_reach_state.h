// The state of file_reach.cpp: where the current script's name is read from.
#pragma once

#include "foundation/file_reach.h"

extern ScriptNameSource gScriptNameSource;
