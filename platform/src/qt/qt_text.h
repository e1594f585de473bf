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

// Text handed to other programs (the clipboard, drags) ends its lines with a line feed, as they expect;
// the program's own texts end them with a carriage return alone.
inline QString WithLineFeeds(QString s) {
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

inline std::string MacRomanFromQString(const QString& s) {
    return Utf16ToMacRoman(s.toStdU16String());
}
