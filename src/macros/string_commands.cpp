// The macro commands that build and cut texts into string variable 20: joining, parts, replacing, numbers
// as text and stretches of the program's texts.
#include "foundation/number_text.h"
#include "macros/macro_dispatch.h"
#include "macros/macro_texts.h"
#include "platform/pstring.h"

#include <algorithm>
#include <string_view>

namespace {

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

// JoinText: P1 and P2 one after the other.
bool JoinTextCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (p.Given(0) && p.Given(1)) SetResultText(call.macro, std::string(p.Text(0)) + p.Text(1));
    return true;
}

// PartOfText: P3 characters of P1 from P2 (all to its end without P3).
bool PartOfTextCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (p.Given(0))
        SetResultText(call.macro, MacroPartOfText(p.Text(0), p.Given(1) ? p.Number(1) : 0,
                                                  p.Given(2) ? p.Number(2) : 0, !p.Given(2)));
    return true;
}

// ReplaceInText: P2 characters of P3 from P1 replaced by P4.
bool ReplaceInTextCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    const SInt16 with = p.Given(3) ? 3 : 4;
    std::string out;
    if (p.Given(2) && p.Given(with) &&
        MacroReplaceInText(p.Text(2), p.Given(0) ? p.Number(0) : 0, p.Given(1) ? p.Number(1) : 0,
                           p.Text(with), &out))
        SetResultText(call.macro, out);
    return true;
}

// NumberToText: P1 written out.
bool NumberToTextCommand(const MacroCall& call) {
    if (call.p.Given(0)) {
        char text[32];
        SetResultText(call.macro, d_to_s(call.p.Number(0), 0, text, sizeof text));
    }
    return true;
}

// GetText: the characters P1 to P2 of the text P3 names, their count in the result variable.
bool GetTextCommand(const MacroCall& call) {
    const MacroSlots& p = call.p;
    if (!p.Given(0)) return true;
    const std::string whole = MacroTextOf(p.Given(2) ? p.Number(2) : 0);
    const SInt32 start = p.Number(0);
    if (start < 0 || start >= SInt32(whole.size())) return true;
    SInt64 end = p.Given(1) ? p.Number(1) : SInt64(whole.size());
    end = std::clamp<SInt64>(end, start, std::min<SInt64>(SInt64(start) + kMostText, SInt64(whole.size())));
    const std::string part = whole.substr(size_t(start), size_t(end - start));
    SetResultText(call.macro, part);
    SetParamNumberValue(kParamNumberVariable, kMacroResultVariable, SInt32(part.size()), call.macro);
    return true;
}
