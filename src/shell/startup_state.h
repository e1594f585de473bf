// What the start-up keeps.
#pragma once

#include <string>

// Which clock paces the scroll's frames is told once.
extern bool gFramePacingLogged;
// The hand-over's folder the claim found taken by another user (or open to others), to be said once the
// program has started; empty when there is nothing to say.
extern std::string gRefusedHandOverFolder;
