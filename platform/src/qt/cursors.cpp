// The cursor: a theme shape or one of the program's colour cursors over all our windows, hidden by
// nesting HideCursor and ShowCursor, and obscured while typing until the mouse next moves.
#include "platform/color_cursors.h"
#include "platform/events.h"
#include "platform/memory.h"
#include "platform/resources.h"

#include "event_internal.h"
#include "state_resets.h"

#include <QCursor>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>

#include <optional>

struct OpaqueColorCursor {
    QImage picture;
    Point hotSpot{};
    // Made when first shown: a cursor needs the display, the picture does not.
    std::optional<QCursor> shown;
};

namespace {

ThemeCursor gThemeCursor = kThemeArrowCursor;
CCrsrHandle gColorCursor = nullptr; // shown instead of the theme shape when set
int gHideLevel = 0;
bool gObscured = false;
bool gOverrideInstalled = false;
UInt32 gCursorRequests = 0;

// What the override cursor shows now, so that asking again for the same cursor (as every mouse movement
// does) costs the windows nothing.
struct Shown {
    bool valid = false;
    bool blank = false;
    ThemeCursor theme = kThemeArrowCursor;
    CCrsrHandle color = nullptr;
    bool operator==(const Shown&) const = default;
};
Shown gShown;

Qt::CursorShape ShapeOf(ThemeCursor cursor) {
    switch (cursor) {
    case kThemeIBeamCursor:
        return Qt::IBeamCursor;
    case kThemeCrossCursor:
        return Qt::CrossCursor;
    case kThemeWatchCursor:
        return Qt::WaitCursor;
    case kThemePointingHandCursor:
        return Qt::PointingHandCursor;
    case kThemeOpenHandCursor:
        return Qt::OpenHandCursor;
    case kThemeClosedHandCursor:
        return Qt::ClosedHandCursor;
    case kThemeResizeLeftRightCursor:
        return Qt::SizeHorCursor;
    case kThemeResizeUpDownCursor:
        return Qt::SizeVerCursor;
    case kThemeNotAllowedCursor:
        return Qt::ForbiddenCursor;
    case kThemeArrowCursor:
    default:
        return Qt::ArrowCursor;
    }
}

QCursor CursorToShow() {
    if (gHideLevel > 0 || gObscured) return QCursor(Qt::BlankCursor);
    if (!gColorCursor) return QCursor(ShapeOf(gThemeCursor));
    if (!gColorCursor->shown)
        gColorCursor->shown.emplace(QPixmap::fromImage(gColorCursor->picture), gColorCursor->hotSpot.h,
                                    gColorCursor->hotSpot.v);
    return *gColorCursor->shown;
}

// One override cursor at most, changed in place, so the toolkit's cursor stack never grows.
void ApplyCursor() {
    if (!QGuiApplication::instance()) return;
    const Shown wanted{true, gHideLevel > 0 || gObscured, gColorCursor ? kThemeArrowCursor : gThemeCursor,
                       gColorCursor};
    if (gOverrideInstalled && wanted == gShown) return;
    gShown = wanted;
    QCursor cursor = CursorToShow();
    if (gOverrideInstalled) {
        QGuiApplication::changeOverrideCursor(cursor);
    } else {
        QGuiApplication::setOverrideCursor(cursor);
        gOverrideInstalled = true;
    }
}

} // namespace

void SetThemeCursor(ThemeCursor cursor) {
    ++gCursorRequests;
    gThemeCursor = cursor;
    gColorCursor = nullptr;
    ApplyCursor();
}

void InitCursor() {
    ++gCursorRequests;
    gThemeCursor = kThemeArrowCursor;
    gColorCursor = nullptr;
    gHideLevel = 0;
    gObscured = false;
    ApplyCursor();
}

CCrsrHandle NewCCursorFromBytes(std::span<const UInt8> bytes) {
    if (bytes.size() <= size_t(kColorCursorHeaderSize)) return nullptr;
    const Point hotSpot{SInt16(bytes[0] << 8 | bytes[1]), SInt16(bytes[2] << 8 | bytes[3])};
    const std::span<const UInt8> png = bytes.subspan(kColorCursorHeaderSize);
    // The picture's size is checked before it is decoded, so a damaged header cannot ask for a huge image.
    constexpr UInt8 kSignature[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    if (png.size() < 24 || !std::equal(kSignature, kSignature + 8, png.begin())) return nullptr;
    const UInt32 width = UInt32(png[16]) << 24 | UInt32(png[17]) << 16 | UInt32(png[18]) << 8 | png[19];
    const UInt32 height = UInt32(png[20]) << 24 | UInt32(png[21]) << 16 | UInt32(png[22]) << 8 | png[23];
    if (width == 0 || height == 0 || width > UInt32(kMaxColorCursorSide) ||
        height > UInt32(kMaxColorCursorSide))
        return nullptr;
    if (hotSpot.v < 0 || hotSpot.h < 0 || UInt32(hotSpot.v) >= height || UInt32(hotSpot.h) >= width)
        return nullptr;
    QImage picture;
    if (!picture.loadFromData(png.data(), int(png.size()), "PNG")) return nullptr;
    if (picture.width() != int(width) || picture.height() != int(height)) return nullptr;
    return new OpaqueColorCursor{picture.convertToFormat(QImage::Format_ARGB32_Premultiplied), hotSpot, {}};
}

CCrsrHandle GetCCursor(SInt16 id) {
    Handle resource = GetResource(FourCC("crsr"), id);
    if (!resource || !*resource) return nullptr;
    return NewCCursorFromBytes(
        std::span(reinterpret_cast<const UInt8*>(*resource), size_t(GetHandleSize(resource))));
}

Rect* GetCCursorBounds(CCrsrHandle cursor, Rect* bounds) {
    *bounds = cursor ? Rect{0, 0, SInt16(cursor->picture.height()), SInt16(cursor->picture.width())} : Rect{};
    return bounds;
}

Point GetCCursorHotSpot(CCrsrHandle cursor) {
    return cursor ? cursor->hotSpot : Point{};
}

void SetCCursor(CCrsrHandle cursor) {
    ++gCursorRequests;
    gThemeCursor = kThemeArrowCursor;
    gColorCursor = cursor;
    ApplyCursor();
}

void DisposeCCursor(CCrsrHandle cursor) {
    if (!cursor) return;
    if (cursor == gColorCursor) {
        gColorCursor = nullptr;
        ApplyCursor();
    }
    // A later cursor may be given the same address: it must not pass for this one.
    if (gShown.color == cursor) gShown.valid = false;
    delete cursor;
}

UInt32 CountCursorRequests() {
    return gCursorRequests;
}

void ObscureCursor() {
    if (gObscured) return;
    gObscured = true;
    ApplyCursor();
}

void EndCursorObscuring() {
    if (!gObscured) return;
    gObscured = false;
    ApplyCursor();
}

void HideCursor() {
    ++gHideLevel;
    ApplyCursor();
}

void ShowCursor() {
    if (gHideLevel == 0) return;
    --gHideLevel;
    ApplyCursor();
}

void ShutdownCursors() {
    if (gOverrideInstalled && QGuiApplication::instance()) QGuiApplication::restoreOverrideCursor();
    gOverrideInstalled = false;
    gShown = Shown{};
    gThemeCursor = kThemeArrowCursor;
    gColorCursor = nullptr;
    gHideLevel = 0;
    gObscured = false;
}

void ResetCursorState() {
    gThemeCursor = kThemeArrowCursor;
    gColorCursor = nullptr;
    gHideLevel = 0;
    gObscured = false;
    // The one override cursor, once installed, stays for the process; it only changes shape.
    if (gOverrideInstalled) ApplyCursor();
}
