// A window's row naming its record, and the shell reaching the window: through its row, and twice through
// the record by its name.
WindowEntry LightRow() {
    return ToolWindow<kLightWindowReference, gLightWindowState>(kPlaceLight, kLightWindowID);
}

bool LightShown() {
    return RegisteredWindowPtr(kLightWindowReference) != nullptr; // not gLightWindowState.opened.window
}

bool LightOn() {
    return gLightWindowState.on && gLightWindowState.opened.window;
}
