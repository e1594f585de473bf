// What follows a screen coming, going or changing its mode.
#pragma once

// After screens came, went or changed size: the prompter and the tool windows left on no screen come
// back onto one that exists, and a full-screen prompter covers its screens again.
void PrompterScreensChanged();
