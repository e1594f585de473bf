// Definitions of the prompter window's globals.
#include "scroll/prompter_drawing.h"
#include "scroll/prompter_window.h"

// Holds the information strip's drawing and click rectangles, all empty at the start, and the
// prompter's picture, null at first.
Rect gInfoSizeRect{}, gInfoStartRect{}, gInfoFinishRect{}, gInfoTimerRect{}, gInfoModeRect{},
    gInfoPauseRect{}, gInfoEndRect{};
Rect gClickInfoSizeRect{}, gClickInfoStartRect{}, gClickInfoFinishRect{}, gClickInfoTimerRect{},
    gClickInfoModeRect{}, gClickInfoPauseRect{};
PicHandle gThePicture = nullptr;
