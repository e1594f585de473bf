// Whether the scroll is being written to a file, which the prompter's steps and drawing follow. The media's
// scroll export sets it; it lives here so that every reader may include it.
#pragma once

// The scroll is being written to a file (a movie or a picture sequence): one tick of motion per frame.
extern bool gScrollToFile;
