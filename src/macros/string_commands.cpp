// The macro commands that build and cut texts into string variable 20: joining, parts, replacing, numbers
// as text and stretches of the program's texts.
#include "foundation/number_text.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
#include "platform/pstring.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr SInt32 kResultVariable = 21;
constexpr SInt32 kResultString = 20;
constexpr size_t kMostText = 255;

void SetResultText(MacroStruct* macro, std::string_view text) {
    Str255 out;
    SetPString(out, text.substr(0, kMostText));
    SetParamStringPtr(kParamStringVariable, kResultString, out, macro);
}

} // namespace

std::string MacroPartOfText(std::string_view text, SInt32 start, SInt32 length, bool toEnd) {
    const SInt64 size = SInt64(text.size());
    const SInt64 from = std::clamp<SInt64>(start, 0, size);
    const SInt64 count = toEnd ? size - from : std::clamp<SInt64>(length, 0, size - from);
    return std::string(text.substr(size_t(from), size_t(count)));
}

bool MacroReplaceInText(std::string_view text, SInt32 start, SInt32 count, std::string_view with,
                        std::string* out) {
    const SInt64 size = SInt64(text.size());
    if (start < 0 || start > size) return false;
    const SInt64 end = std::clamp<SInt64>(SInt64(start) + std::max<SInt32>(count, 0), start, size);
    *out = std::string(text.substr(0, size_t(start)));
    out->append(with);
    out->append(text.substr(size_t(end)));
    return true;
}

MacroAnswer DoStringMacroCommand(SInt16 command, const MacroSlots& p, MacroStruct* macro) {
    switch (command) {
    case kCmdJoinText:
        if (p.Given(0) && p.Given(1)) SetResultText(macro, std::string(p.Text(0)) + p.Text(1));
        return true;
    case kCmdPartOfText:
        if (p.Given(0))
            SetResultText(macro, MacroPartOfText(p.Text(0), p.Given(1) ? p.Number(1) : 0,
                                                 p.Given(2) ? p.Number(2) : 0, !p.Given(2)));
        return true;
    case kCmdReplaceInText: {
        const SInt16 with = p.Given(3) ? 3 : 4;
        std::string out;
        if (p.Given(2) && p.Given(with) &&
            MacroReplaceInText(p.Text(2), p.Given(0) ? p.Number(0) : 0, p.Given(1) ? p.Number(1) : 0,
                               p.Text(with), &out))
            SetResultText(macro, out);
        return true;
    }
    case kCmdNumberToText:
        if (p.Given(0)) {
            char text[32];
            SetResultText(macro, d_to_s(p.Number(0), 0, text, sizeof text));
        }
        return true;
    case kCmdGetText: {
        if (!p.Given(0)) return true;
        const std::string whole = MacroTextOf(p.Given(2) ? p.Number(2) : 0);
        const SInt32 start = p.Number(0);
        if (start < 0 || start >= SInt32(whole.size())) return true;
        SInt64 end = p.Given(1) ? p.Number(1) : SInt64(whole.size());
        end =
            std::clamp<SInt64>(end, start, std::min<SInt64>(SInt64(start) + kMostText, SInt64(whole.size())));
        const std::string part = whole.substr(size_t(start), size_t(end - start));
        SetResultText(macro, part);
        SetParamNumberValue(kParamNumberVariable, kResultVariable, SInt32(part.size()), macro);
        return true;
    }
    default:
        return MacroAnswer::NotMine();
    }
}
