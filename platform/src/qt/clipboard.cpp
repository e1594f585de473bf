// The clipboard through the toolkit's, converted to and from Mac Roman.
#include "platform/clipboard.h"
#include "qt_text.h"

#include "platform/text_encoding.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

// Puts text and typed data on the Qt clipboard and reads text back, converting between Mac Roman
// and Qt strings, and does nothing when there is no clipboard.
void SetClipboardText(const std::string& macRoman) {
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(WithLineFeeds(QStringFromMacRoman(macRoman)));
}

void SetClipboardTextWithRtf(const std::string& macRoman, const std::string& rtf) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    // Not deleted here, since the clipboard takes ownership in setMimeData.
    auto* data = new QMimeData;
    data->setText(WithLineFeeds(QStringFromMacRoman(macRoman)));
    data->setData("text/rtf", QByteArray(rtf.data(), qsizetype(rtf.size())));
    clipboard->setMimeData(data);
}

void SetClipboardForms(const std::vector<std::pair<std::string, std::string>>& forms) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return;
    auto* data = new QMimeData;
    // All forms go into one object because each setMimeData replaces the earlier contents. The
    // bytes are passed on unconverted.
    for (const auto& [type, bytes] : forms)
        data->setData(QString::fromStdString(type), QByteArray(bytes.data(), qsizetype(bytes.size())));
    clipboard->setMimeData(data);
}

bool GetClipboardText(std::string* macRoman) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    if (!data || !data->hasText()) return false;
    // With a null macRoman the call only tells whether there is text.
    if (macRoman) *macRoman = MacRomanFromQString(data->text());
    return true;
}

void ClearClipboard() {
    if (QClipboard* clipboard = QGuiApplication::clipboard()) clipboard->clear();
}
