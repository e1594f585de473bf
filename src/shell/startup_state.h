// What the start-up keeps.
#pragma once

// Which clock paces the scroll's frames is told once.
extern bool gFramePacingLogged;
