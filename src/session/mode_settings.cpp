// What the settings say of the scroll mode.
#include "session/mode_settings.h"

#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "textengine/text_engine.h"

float ScrollingOpacity() {
    const SInt16 percent = GetPref(gThePreferences, kPrefScrollingOpacity);
    // A prompter of 0 per cent could not be seen or clicked to stop it.
    return percent > 0 && percent <= 100 ? float(percent) / 100.0f : 1.0f;
}

void ScreenModeSettings(SInt32 settings[5]) {
    const PrefLong fields[5] = {kPrefScreenWidth, kPrefScreenHeight, kPrefScreenDepth, kPrefScreenRefreshRate,
                                kPrefDisplayOptions};
    for (int i = 0; i < 5; ++i)
        settings[i] = GetPref(gThePreferences, fields[i]);
}

bool PacingFollowsLines() {
    const SInt16 mode = GetPref(gThePreferences, kPrefPacingMode);
    return mode == 1 || mode == 3 || mode == 4 || mode == 5;
}

void SetAutoScroll(WEReference we, SInt16 on) {
    if (!we) return;
    WEFeatureFlag(weFAutoScroll, on, we);
    WEFeatureFlag(weFDragAndDrop, on, we);
}
