// Rectangles and copies shared by the per-tick frame and the full redraw of the prompter.
#include "scroll/prompter_compose.h"

#include "foundation/offscreen_copy.h"
#include "foundation/rect_rotation.h"
#include "prefs/prefs_fields.h"
#include "scroll/prompter_window.h"
#include "session/session_globals.h"

// Carries rectangles and pixels between the text world and the turned output. TurnedToTextWorld
// rotates by the negated preference, so a rotation of 1 is undone by -1, within the content less
// the scroll bar strip. CopyTurnedAsOutput reads mirror, flip and rotation from the same
// preferences, but only when transform is set.
Rect TurnedToTextWorld(const Rect& r) {
    Rect frame = GetScrollWindowContent();
    frame.right -= kScrollBarStrip;
    return RotateRect(&frame, r, SInt16(-GetPref(gThePreferences, kPrefRotation)), gShow.mode);
}

void CopyTurnedAsOutput(GWorldPtr source, GWorldPtr destination, const Rect& from, const Rect& to,
                        bool transform) {
    const PrefsRecord& p = gThePreferences;
    CopyOffscreentoOffscreen(source, destination, &from, &to, transform && GetPref(p, kPrefMirror),
                             transform && GetPref(p, kPrefFlip), transform ? GetPref(p, kPrefRotation) : 0, 0,
                             nullptr, kSourceCopy, nullptr, nullptr, kDestinationCopy, nullptr, nullptr,
                             false, 0);
}
