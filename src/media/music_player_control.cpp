// The music player link: commands by number, the poll and its two status lines, and the window that
// shows them, centred, the first in bold.
#include "media/music_player_control.h"

#include "foundation/global_lists.h"
#include "foundation/program_strings.h"
#include "media/media_windows.h"
#include "platform/drawing.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "resource_names.h"

#include <algorithm>

namespace {

// Texts of 'STR#' 197.
enum : SInt16 { kNotRunningText = 1, kPausedText = 2, kStoppedText = 3, kNoAnswerText = 4 };

RESETTABLE(std::string, firstLine, {});
RESETTABLE(std::string, secondLine, {});

std::string Text(SInt16 index) {
    Str255 text;
    if (!GetOrvalisString(kMusicPlayerTexts, index, text)) return {};
    return std::string(PStringView(text));
}

void DrawCentred(const std::string& text, SInt16 face, const Rect& box, SInt16 top) {
    TextFont(0);
    TextFace(face);
    TextSize(11);
    SInt16 v = top;
    size_t start = 0;
    // The line ends in the text start new lines.
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\r', start), text.size());
        Str255 line;
        SetPString(line, text.substr(start, std::min<size_t>(end - start, 255)));
        FontInfo info{};
        GetFontInfo(&info);
        v = SInt16(v + info.ascent);
        MoveTo(SInt16(box.left + (RectWidth(box) - StringWidth(line)) / 2), v);
        DrawString(line);
        v = SInt16(v + info.descent + info.leading);
        start = end + 1;
    }
}

void DrawMusicWindow() {
    if (!giTunesWindow) return;
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(giTunesWindow));
    Rect box;
    GetPortBounds(GetWindowPort(giTunesWindow), &box);
    EraseRect(&box);
    DrawCentred(firstLine, bold, box, SInt16(box.top + 4));
    DrawCentred(secondLine, 0, box, SInt16(box.top + 22));
    QDFlushPortBuffer(GetWindowPort(giTunesWindow), nullptr);
    SetPortByReference(saved);
}

} // namespace

SInt32 ControliTunes(SInt16 code) {
    static const MusicCommand kCommands[] = {MusicCommand::NextTrack, MusicCommand::PreviousTrack,
                                             MusicCommand::VolumeUp,  MusicCommand::VolumeDown,
                                             MusicCommand::Play,      MusicCommand::Pause};
    if (code < 1 || code > 6) return code;
    return SendMusicCommand(kCommands[code - 1]) ? 0 : 1;
}

void MusicStatusLines(const MusicPlayerReport& report, std::string* line1, std::string* line2) {
    line2->clear();
    switch (report.state) {
    case MusicPlayerState::NotRunning:
        *line1 = Text(kNotRunningText);
        break;
    case MusicPlayerState::NoAnswer:
        *line1 = Text(kNoAnswerText);
        break;
    case MusicPlayerState::Paused:
        *line1 = Text(kPausedText);
        break;
    case MusicPlayerState::Stopped:
        *line1 = Text(kStoppedText);
        break;
    case MusicPlayerState::Playing:
        // A radio stream names itself above the piece it plays.
        if (!report.streamTitle.empty()) {
            *line1 = report.streamTitle;
            *line2 = report.title;
        } else {
            *line1 = report.title;
            *line2 = report.artist + "\r\"" + report.album + "\"";
        }
        break;
    }
}

void PeriodicTimerAction() {
    const MusicPlayerReport report = PollMusicPlayer();
    MusicStatusLines(report, &firstLine, &secondLine);
    if (report.state == MusicPlayerState::Playing)
        giTunesIsPlaying = true;
    else if (report.state == MusicPlayerState::Paused || report.state == MusicPlayerState::Stopped)
        giTunesIsPlaying = false;
    DrawMusicWindow();
}

const std::string& MusicStatusLine(int line) {
    return line == 0 ? firstLine : secondLine;
}

bool initiTunes() {
    if (!giTunesWindow) {
        giTunesWindow = GetNewCWindow(kMusicPlayerWindowID, nullptr, kFirstWindowOfClass);
        if (!giTunesWindow) return false;
    }
    ShowWindow(giTunesWindow);
    PeriodicTimerAction();
    return true;
}

void CloseiTunes() {
    if (giTunesWindow) DisposeWindow(giTunesWindow);
    giTunesWindow = nullptr;
    giTunesIsPlaying = false;
    firstLine.clear();
    secondLine.clear();
    ForgetMusicPlayer();
}
