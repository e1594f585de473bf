// Five changes of the settings outside prefs/ that do not go through its calls, among those that do.
void Faster() {
    SetPref(gThePreferences, kPrefScrollSpeed, 4);
    ChangePref(kPrefScrollSpeed, 5);
    SetPrefUnmarked(kPrefScrollDirection, 1); // the old second call, gone for a kind of ChangePref
    ChangePref(PrefChange::kByMacro, kPrefScrollDirection, 1);
    SetPref(gKept, kPrefScrollSpeed, 6); // a copy of the record, not the live settings
    // SetPref(gThePreferences, ...) in a comment is not a change.
}

void Moved() {
    gPositionPrefsChanged = true;
    MarkPlacesChanged();
    if (gPrefsChanged == true) gPrefsChanged = false; // cleared by hand rather than by ClearPrefsChanged
    if (gPrefsChanged == true) ClearPrefsChanged();
}

void Restored() {
    gLivePreferences = gKept; // prefs/'s own writable record, named outside prefs/
}
