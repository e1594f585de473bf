// What the bookmark character dialog's fields held when last looked at, so that its filter sees which one
// the user changed.
#pragma once

#include "platform/types.h"

#include <string>

struct MarkFields {
    UInt8 value = 0;
    std::string character, code;
    bool operator==(const MarkFields&) const = default;
};
extern MarkFields gMarkCharacterFields;
