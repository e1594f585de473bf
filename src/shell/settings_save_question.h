// The question asked before a settings set takes the place of settings the operator changed.
#pragma once

#include "platform/types.h"
#include "session/preset_answers.h"

#include <string>

// The question's dialog is kSettingsSaveQuestion (session/preset_answers.h).

// Before the settings set named `setName` (UTF-8) replaces the live settings: asks whether to store the
// operator's changes first when there are any. True when the settings may go: stored, or not to be stored;
// false on Cancel, or when another question is up.
bool ReadyToReplaceSettings(const std::string& setName);
