// The scroll exported as a movie or as numbered pictures: the save commands that start it, the frame
// composed and handed to the writer after each scroll step, and the end of the export when the scroll stops.
#include "media/scroll_export.h"

#include "foundation/error_dialog.h"
#include "foundation/world_making.h"
#include "media/scroll_export_state.h"
#include "platform/movie_writer.h"
#include "platform/pstring.h"
#include "platform/text_encoding.h"
#include "prefs/background_kinds.h"
#include "prefs/prefs_fields.h"
#include "resource_names.h"
#include "session/commands.h"
#include "session/prompter_calls.h"
#include "session/prompter_state.h"
#include "session/script_document.h"
#include "session/scroll_to_file.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr SInt32 kUnitsPerSecond = 600;
constexpr SInt32 kUnitsPerTick = kUnitsPerSecond / 60;

// The frame is the prompter's content less its scroll bar: what the window shows of the composed picture.
// A movie's sides are even, as its pictures' colour planes need.
bool ExportFrameSize(bool movie, SInt32* width, SInt32* height) {
    const Rect content = GetScrollWindowContent();
    *width = content.right - content.left - kScrollBarStrip;
    *height = content.bottom - content.top;
    if (movie) {
        *width &= ~1;
        *height &= ~1;
    }
    return *width > 0 && *height > 0;
}

// The world each frame is composed in, of the frame's size from the content's top-left corner.
bool MakeExportFrame(SInt32 width, SInt32 height) {
    const Rect content = GetScrollWindowContent();
    const Rect frame{content.top, content.left, SInt16(content.top + height), SInt16(content.left + width)};
    gExportFrame = NewWorld(frame);
    return gExportFrame != nullptr;
}

bool RefuseSmoothness() {
    if (ExportFrameUnits(GetPref(gThePreferences, kPrefScrollSmoothness)) > 0) return false;
    DoErrorMessageText("The scroll can't be exported at a smoothness of 0: choose a smoothness of 1 or more");
    return true;
}

void StartScrollForExport() {
    // An export chosen while another runs (from a macro) ends the first one, its file finished.
    StopSaveToFile();
    gScrollToFile = true;
    gScrollToFileName = gDocument.outName;
    gScrollPICTCount = 0;
    gExportTicksMoved = 0;
    gExportFrameTicks = ExportFrameUnits(GetPref(gThePreferences, kPrefScrollSmoothness)) / kUnitsPerTick;
    gExportFailureReported = gExportBehindReported = false;
    DoCommand(MakeMenuCommand(kScrollMenuID, kScrollItem));
}

void ReportExportFailure() {
    if (gExportFailureReported) return;
    gExportFailureReported = true;
    DoErrorMessageText("The export stopped: its frames could not be written. The script is unchanged.");
}

} // namespace

SInt16 ExportFramesPerSecond(SInt32 smoothness) {
    return smoothness > 0 ? SInt16(60 / smoothness) : 0;
}

SInt32 ExportFrameUnits(SInt32 smoothness) {
    return smoothness > 0 ? smoothness * kUnitsPerTick : 0;
}

size_t FormatPictureSequenceName(char* out, size_t size, const char* prefix, SInt32 number,
                                 const char* ending) {
    const int written = std::snprintf(out, size, "%s%06ld%s", prefix, long(number), ending);
    if (written < 0 || size_t(written) >= size) {
        if (size > 0) out[0] = 0;
        return 0;
    }
    return size_t(written);
}

std::string SequencePictureBase(std::string name) {
    for (const char* ending : {".png", ".jpg", ".jpeg", ".pic", ".PNG", ".JPG", ".JPEG"}) {
        const std::string e = ending;
        if (name.size() > e.size() && name.compare(name.size() - e.size(), e.size(), e) == 0) {
            name.resize(name.size() - e.size());
            break;
        }
    }
    return name;
}

const char* SequencePictureEnding() {
    return gChosenSequenceType == kScrollFileJpeg ? ".jpg" : ".png";
}

OSErr DoSavePictureSequence(SInt16 kind) {
    if (kind >= 1) return GetOutFile(kind);
    if (RefuseSmoothness()) return paramErr;
    SetPString(gPictSequenceName, Utf8ToMacRoman(gDocument.outName));
    gPictSequencePath = gOutPath;
    gScrollFileFormat = gChosenSequenceType == kScrollFileJpeg ? kScrollFileJpeg : kScrollFilePictures;
    const bool jpeg = gScrollFileFormat == kScrollFileJpeg;
    gSequencePrefix = gOutPath + SequencePictureBase(gDocument.outName);
    gSequenceEnding = SequencePictureEnding();
    StartScrollForExport();
    SInt32 width = 0, height = 0;
    OSErr err = paramErr;
    if (ExportFrameSize(false, &width, &height) && MakeExportFrame(width, height)) {
        MovieWriterSettings settings;
        settings.kind = jpeg ? FrameFileKind::kJpegSequence : FrameFileKind::kPngSequence;
        settings.width = width;
        settings.height = height;
        settings.longestName = kLongestExportName;
        gExportWriter = OpenMovieWriter(settings, &err);
    }
    if (!gExportWriter) {
        DisposeWorld(&gExportFrame);
        DoErrorMessageText("Can't write the pictures");
        DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem));
        return err == noErr ? OSErr(paramErr) : err;
    }
    gSequenceReady = true;
    return noErr;
}

OSErr DoSaveMovie(SInt16 kind) {
    if (kind >= 1) return GetOutFile(kind);
    if (RefuseSmoothness()) return paramErr;
    SetPString(gMovieName, Utf8ToMacRoman(gDocument.outName));
    gMoviePath = gOutPath;
    gScrollFileFormat = kScrollFileMovie;
    StartScrollForExport();
    SInt32 width = 0, height = 0;
    OSErr err = paramErr;
    if (ExportFrameSize(true, &width, &height) && MakeExportFrame(width, height)) {
        MovieWriterSettings settings;
        settings.kind = FrameFileKind::kMovie;
        settings.path = gOutPath + gDocument.outName;
        settings.width = width;
        settings.height = height;
        settings.timeScale = kUnitsPerSecond;
        settings.frameUnits = ExportFrameUnits(GetPref(gThePreferences, kPrefScrollSmoothness));
        gExportWriter = OpenMovieWriter(settings, &err);
    }
    if (!gExportWriter) {
        DisposeWorld(&gExportFrame);
        DoErrorMessageText("Can't open movie file");
        DoCommand(MakeMenuCommand(kScrollMenuID, kEditModeItem));
        return fnfErr;
    }
    gMovieReady = true;
    return noErr;
}

void StopSaveToFile() {
    if (gScrollToFile) {
        gScrollToFile = false;
        MovieWriter writer = gExportWriter;
        gExportWriter = nullptr;
        if (writer && CloseMovieWriter(writer) != noErr) ReportExportFailure();
        gMovieReady = false;
    }
    DisposeWorld(&gExportFrame);
    ForgetExportFrameStrip();
    gSequenceReady = false;
}

bool ExportMakesItsOwnTime() {
    return gScrollToFile && gExportWriter && gExportFrame && (gMovieReady || gSequenceReady) &&
           GetPref(gThePreferences, kPrefBackgroundKind) != kPictureKindLiveVideo;
}

void FollowScrollForExport(SInt32 ticks) {
    // The export is the scroll running: it starts with the first tick after Space and counts nothing while
    // the scroll waits paused (the text drawn again there, a window's new size), so that the movie never
    // shows the wait.
    if (!gScrollToFile || ticks <= 0) return;
    gExportTicksMoved += ticks;
    if (gExportTicksMoved >= (gScrollPICTCount + 1) * std::max<SInt32>(gExportFrameTicks, 1))
        WriteScrollExportFrame();
}

void WriteScrollExportFrame() {
    if (!gScrollToFile || !gExportWriter || !gExportFrame || !(gMovieReady || gSequenceReady)) return;
    if (!gOffscreenExtraWindow) {
        DoErrorMessageText("There is no gOffscreenExtraWindow");
        gExportFailureReported = true;
        StopSaveToFile();
        return;
    }
    // Built in place: the step allocates nothing.
    char(&name)[kLongestExportName + 1] = gExportNameBuffer;
    const char* fileName = nullptr;
    if (gSequenceReady) {
        if (!FormatPictureSequenceName(name, sizeof name, gSequencePrefix.c_str(), gScrollPICTCount,
                                       gSequenceEnding)) {
            ReportExportFailure();
            StopSaveToFile();
            return;
        }
        fileName = name;
    }
    DrawScrollWindowtoWindow(gExportFrame);
    // An export on its own time waits for the writer to take each frame rather than lose one.
    const bool ownTime = ExportMakesItsOwnTime();
    OSErr err = HandFrameToWriter(gExportWriter, gExportFrame, fileName, ownTime);
    if (err == movieWriterBehindErr) {
        // Every frame is a step of motion: the scroll waits for the writer rather than lose a frame.
        if (!gExportBehindReported) {
            gExportBehindReported = true;
            DoErrorMessageText("The export can't keep up with the scroll: the scroll now waits for each "
                               "frame to be written");
        }
        err = HandFrameToWriter(gExportWriter, gExportFrame, fileName, true);
    }
    if (err != noErr) {
        ReportExportFailure();
        StopSaveToFile();
        return;
    }
    ++gScrollPICTCount;
}
