// Mac Roman text to and from the toolkit's strings, for every widget, title and clipboard of the layer.
// Private to platform/src/qt.
#pragma once

#include "platform/text_encoding.h"

#include <QString>

#include <string>
#include <string_view>

inline QString QStringFromMacRoman(std::string_view macRoman) {
    return QString::fromStdU16String(MacRomanToUtf16(macRoman));
}

inline std::string MacRomanFromQString(const QString& s) {
    return Utf16ToMacRoman(s.toStdU16String());
}

// Text for other programs: every line ends in a line feed, as they expect on this system, whether it came
// with a carriage return (the program's own line end) or a CR-LF pair.
inline QString WithLineFeeds(QString text) {
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(u'\r', u'\n');
    return text;
}
