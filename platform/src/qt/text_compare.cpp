// Language-aware comparison of Mac Roman texts through the desktop's locale.
#include "platform/text_compare.h"

#include "platform/text_encoding.h"

#include <QString>

#include <string_view>

namespace {

QString FromMacRoman(const void* text, SInt16 length) {
    // A negative length has to stop here, because the cast to size_t below would turn it into a
    // huge one.
    if (!text || length <= 0) return QString();
    const std::u16string wide =
        MacRomanToUtf16(std::string_view(static_cast<const char*>(text), size_t(length)));
    return QString::fromUtf16(wide.data(), qsizetype(wide.size()));
}

} // namespace

SInt16 CompareText(const void* a, const void* b, SInt16 aLength, SInt16 bLength) {
    const int order = QString::localeAwareCompare(FromMacRoman(a, aLength), FromMacRoman(b, bLength));
    // Only the sign of the locale's answer counts, so it becomes -1, 0 or 1 before narrowing.
    return SInt16(order < 0 ? -1 : order > 0 ? 1 : 0);
}
