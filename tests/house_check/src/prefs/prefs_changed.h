// The calls of prefs/ itself set and mark the record directly.
inline void MarkPrefsChanged() {
    gPrefsChanged = true;
}
inline void SetLive() {
    SetPref(gThePreferences, kPrefScrollSpeed, 1);
}
