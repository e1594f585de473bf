// The music player link: commands by number, the poll and its two status lines, and the window that
// shows them, centred, the first in bold.
#include "media/music_player_control.h"
#include "media/music_player_window_state.h"
#include "session/prompter_state.h"

#include "foundation/program_strings.h"
#include "foundation/window_references.h"
#include "media/media_windows.h"
#include "platform/drawing.h"
#include "platform/pstring.h"
#include "platform/text_drawing.h"
#include "platform/text_encoding.h"
#include "resource_names.h"
#include "session/prompter_calls.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

#include <algorithm>

namespace {

// Texts of 'STR#' 197.
enum : SInt16 {
    kNotRunningText = 1,
    kPausedText = 2,
    kStoppedText = 3,
    kNoAnswerText = 4,
    kNoLyricsText = 5,
    kLyricsNameText = 6,
    kStartAPlayerText = 7,
};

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
    if (!gMusicPlayerWindowState.opened.window) return;
    const WindowReference saved = GetPortReference();
    SetPort(GetWindowPort(gMusicPlayerWindowState.opened.window));
    Rect box;
    GetPortBounds(GetWindowPort(gMusicPlayerWindowState.opened.window), &box);
    EraseRect(&box);
    DrawCentred(gMusicPlayerWindowState.firstLine, bold, box, SInt16(box.top + 4));
    DrawCentred(gMusicPlayerWindowState.secondLine, 0, box, SInt16(box.top + 22));
    QDFlushPortBuffer(GetWindowPort(gMusicPlayerWindowState.opened.window), nullptr);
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
        // Any player the desktop's media keys reach is one the link drives: the second line says so.
        *line1 = Text(kNotRunningText);
        *line2 = Text(kStartAPlayerText);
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

bool LyricsFollowTrack(const MusicPlayerReport& report) {
    if (report.state != MusicPlayerState::Playing || report.trackId.empty() ||
        report.trackId == gMusicPlayerWindowState.lastTrack)
        return false;
    gMusicPlayerWindowState.lastTrack = report.trackId;
    // Unsaved edits are never thrown away for a song: the operator saves them, lets them go or keeps them.
    if (!ReadyToReplaceText()) return false;
    std::string text =
        report.hasLyrics && !report.lyrics.empty() ? Utf8ToMacRoman(report.lyrics) : Text(kNoLyricsText);
    // Lines end as the script's do.
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
        text.erase(at + 1, 1);
    std::replace(text.begin(), text.end(), '\n', '\r');
    SetPString(gForceFileName, Text(kLyricsNameText).substr(0, 255));
    DoNewDocument();
    if (ScrollWEHandle)
        FinishInsertText(text.data(), SInt32(text.size()), nullptr, ScrollWEHandle, nullptr, true, true,
                         false);
    ScrollScrollToBeginning(0);
    ClearDocumentChanged();
    gQueueIsDirty = false;
    return true;
}

void PeriodicTimerAction() {
    const MusicPlayerReport report = PollMusicPlayer();
    LyricsFollowTrack(report);
    MusicStatusLines(report, &gMusicPlayerWindowState.firstLine, &gMusicPlayerWindowState.secondLine);
    if (report.state == MusicPlayerState::Playing)
        gMusicPlayerWindowState.playing = true;
    else if (report.state == MusicPlayerState::Paused || report.state == MusicPlayerState::Stopped)
        gMusicPlayerWindowState.playing = false;
    DrawMusicWindow();
}

const std::string& MusicStatusLine(int line) {
    return line == 0 ? gMusicPlayerWindowState.firstLine : gMusicPlayerWindowState.secondLine;
}

bool initiTunes() {
    if (!gMusicPlayerWindowState.opened.window) {
        WindowPtr window = GetNewCWindow(kMusicPlayerWindowID, nullptr, kFirstWindowOfClass);
        if (!window) return false;
        // Known by its reference, its close box, Ctrl+W and Escape close it as they close the other windows;
        // the command that showed it places it as a tool window, on the operator's side.
        SetWRefCon(window, kMusicPlayerWindowReference);
        gMusicPlayerWindowState.opened.window = window;
        InstallWindowHandlers(window);
    }
    ShowWindow(gMusicPlayerWindowState.opened.window);
    PeriodicTimerAction();
    return true;
}

void CloseiTunes() {
    if (gMusicPlayerWindowState.opened.window) DisposeWindow(gMusicPlayerWindowState.opened.window);
    gMusicPlayerWindowState.opened.window = nullptr;
    gMusicPlayerWindowState.playing = false;
    gMusicPlayerWindowState.firstLine.clear();
    gMusicPlayerWindowState.secondLine.clear();
    gMusicPlayerWindowState.lastTrack.clear();
    ForgetMusicPlayer();
}

void UnlinkMusicPlayer() {
    CloseiTunes();
    gSynciTunes = false;
}
