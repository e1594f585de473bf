// The format palette's preview pictures: which file (or built-in picture) shows each kind of medium, read
// small through the platform's preview maker; a movie that gives no picture shows the built-in one.
#include "ebook/palette_previews.h"

#include "ebook/palette_media.h"
#include "foundation/app_paths.h"
#include "foundation/folder_files.h"
#include "foundation/program_strings.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "resource_names.h"

namespace {

constexpr SInt16 kColoringBookSide = 100;
// Item numbers in the list of built-in picture names. Widgets 0 to 20 take items 15 to 35.
constexpr SInt16 kLiveVideoItem = 14, kFirstWidgetItem = 15, kLastWidgetItem = 35;
constexpr SInt16 kDeviceItems[3] = {37, 39, 41};

// Gives an empty path when the list has no such name, which the planning below treats as no
// picture.
std::string BuiltInPath(SInt16 item) {
    Str255 name;
    if (!GetOrvalisString(kBuiltInPictureNames, item, name)) return {};
    return PathInFolder(GetAppPathFolder(kInstructionsSlot), name);
}

std::string BuiltInPathNamed(const std::string& macName) {
    Str255 name;
    // A Pascal string keeps its length in one byte, so a name over 255 bytes cannot be held and
    // gives an empty path.
    if (macName.empty() || macName.size() > 255) return {};
    SetPString(name, macName);
    return PathInFolder(GetAppPathFolder(kInstructionsSlot), name);
}

// Without a frame both sides are 0, which asks for the picture at full size. A frame from left 10
// to right 110 gives a width of 100.
void SizeFromFrame(const Rect* frame, FormatPalPreviewPlan* plan) {
    plan->width = frame ? SInt16(frame->right - frame->left) : 0;
    plan->height = frame ? SInt16(frame->bottom - frame->top) : 0;
}

std::string FolderOf(ConstStr255Param folderPath) {
    return folderPath ? MacRomanToUtf8(PStringView(folderPath)) : std::string();
}

// A plan that failed gives null at once, so its placeholder is not tried either.
PicHandle MakeOrNull(bool planned, const FormatPalPreviewPlan& plan) {
    return planned ? MakeFormatPalPreview(plan) : nullptr;
}

} // namespace

// Fills the whole plan and returns whether it has a file of its own. A false result can still come
// with a placeholder, as for a movie without a name, and the caller decides whether to use it.
bool PlanFormatPalPreview(SInt32 kind, ConstStr255Param name, const std::string& folder, SInt32 index,
                          const Rect* frame, FormatPalPreviewPlan* plan) {
    *plan = FormatPalPreviewPlan{};
    SizeFromFrame(frame, plan);
    const bool named = name && name[0] > 0;
    switch (kind) {
    case 0:
        if (named) plan->path = PathInFolder(folder, name);
        plan->placeholder = BuiltInPath(kFallbackPictureItem);
        break;
    case 4:
        if (named) plan->path = PathInFolder(folder, name);
        plan->source = PreviewSource::kMovie;
        plan->placeholder = BuiltInPath(kMoviePictureItem);
        break;
    case 5:
        // The animation's still picture is found by adding to its name: "Bird" leads to
        // "Birdtiny.jpg" among the built-in pictures. A joined name over 255 bytes gives no path.
        if (named) plan->path = BuiltInPathNamed(std::string(PStringView(name)) + "tiny.jpg");
        break;
    case 10:
        if (named) plan->path = PathInFolder(folder, name);
        // Replaces the size taken from the frame: these previews are always 100 by 100.
        plan->width = plan->height = kColoringBookSide;
        plan->placeholder = BuiltInPath(kFallbackPictureItem);
        break;
    case 12:
        // Past the widgets' items the list names other pictures: such a widget has none.
        if (index >= 0 && index <= kLastWidgetItem - kFirstWidgetItem)
            plan->path = BuiltInPath(SInt16(index + kFirstWidgetItem));
        break;
    case 15:
        // The name only tells whether there is a preview; every named entry shows the same
        // built-in picture.
        if (named) plan->path = BuiltInPath(kLiveVideoItem);
        break;
    case 18:
        // Indexes 0, 1 and 2 give items 37, 39 and 41, and any higher index is held at 2, so
        // device 7 also shows item 41.
        if (index >= 0) plan->path = BuiltInPath(kDeviceItems[std::min<SInt32>(index, 2)]);
        break;
    default:
        break;
    }
    return !plan->path.empty();
}

PicHandle MakeFormatPalPreview(const FormatPalPreviewPlan& plan, OSErr* fileResult) {
    PicHandle picture = nullptr;
    const OSErr result = MakePreviewPicture(plan.path, plan.source, plan.width, plan.height, &picture);
    // The result handed back is that of the plan's own file, taken before the placeholder is
    // tried, so a caller can learn of a failure even when a picture is returned.
    if (fileResult) *fileResult = result;
    // The placeholder is read as a still picture even when the plan's source is a movie, and at
    // the same size.
    if (!picture && !plan.placeholder.empty())
        MakePreviewPicture(plan.placeholder, PreviewSource::kPicture, plan.width, plan.height, &picture);
    return picture;
}

// Works without PlanFormatPalPreview and sets no placeholder, so a file that gives no picture
// gives null.
PicHandle GetTheFormatPalPicture(ConstStr255Param name, ConstStr255Param folderPath, SInt32, const Rect* rect,
                                 SInt16) {
    if (!name || name[0] == 0) return nullptr;
    FormatPalPreviewPlan plan;
    plan.path = PathInFolder(FolderOf(folderPath), name);
    SizeFromFrame(rect, &plan);
    PicHandle picture = nullptr;
    if (!plan.path.empty())
        MakePreviewPicture(plan.path, PreviewSource::kPicture, plan.width, plan.height, &picture);
    return picture;
}

PicHandle GetTheFormatPalColoringBookPicture(ConstStr255Param name, ConstStr255Param folderPath) {
    FormatPalPreviewPlan plan;
    const bool planned = PlanFormatPalPreview(10, name, FolderOf(folderPath), 0, nullptr, &plan);
    // The plan for this kind names a fallback picture; clearing it makes an unreadable file return
    // null instead.
    plan.placeholder.clear();
    return MakeOrNull(planned, plan);
}

PicHandle GetTheFormatPalMoviePicture(ConstStr255Param name, ConstStr255Param folderPath, const Rect* rect) {
    FormatPalPreviewPlan plan;
    // The result is ignored on purpose of the placeholder: a movie without a name still gets the
    // built-in movie picture.
    PlanFormatPalPreview(4, name, FolderOf(folderPath), 0, rect, &plan);
    return MakeFormatPalPreview(plan);
}

PicHandle GetTheFormatPalPhysicsDevicePicture(SInt32 device, SInt32, const Rect* rect) {
    FormatPalPreviewPlan plan;
    // MakeOrNull takes the plan by reference, so it sees the plan as filled by the first argument,
    // whichever argument is evaluated first. The same holds for the functions below.
    return MakeOrNull(PlanFormatPalPreview(18, nullptr, {}, device, rect, &plan), plan);
}

PicHandle GetTheFormatPalLiveVideoPicture(ConstStr255Param name, SInt32, SInt32, const Rect* rect) {
    FormatPalPreviewPlan plan;
    return MakeOrNull(PlanFormatPalPreview(15, name, {}, 0, rect, &plan), plan);
}

PicHandle GetTheFormatPalWidgetPicture(SInt32 widget, SInt32, const Rect* rect) {
    FormatPalPreviewPlan plan;
    return MakeOrNull(PlanFormatPalPreview(12, nullptr, {}, widget, rect, &plan), plan);
}

PicHandle GetTheFormatPalAnimationPicture(ConstStr255Param name, SInt32, SInt32, const Rect* rect) {
    FormatPalPreviewPlan plan;
    return MakeOrNull(PlanFormatPalPreview(5, name, {}, 0, rect, &plan), plan);
}
