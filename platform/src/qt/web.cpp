// Addresses go to the desktop, which picks the browser or mail program.
#include "platform/web.h"

#include <QDesktopServices>
#include <QUrl>

namespace {
std::vector<std::string>* gRecordedURLs = nullptr;
bool gRecordedOpen = true;
} // namespace

bool OpenURL(const char* address) {
    if (gRecordedURLs) {
        gRecordedURLs->push_back(address ? address : "");
        return gRecordedOpen;
    }
    // Taken as written: guessing a scheme or fixing the text up would open something else than was checked.
    QUrl url(QString::fromUtf8(address));
    if (!url.isValid() || url.isEmpty()) return false;
    return QDesktopServices::openUrl(url);
}

void RecordOpenedURLs(std::vector<std::string>* list, bool opens) {
    gRecordedURLs = list;
    gRecordedOpen = opens;
}
