// Stepping through the scripts of a queue or a folder with Previous and Next Script: each step counts,
// in order, however fast they come, also while an earlier one waits for the save questions.
#pragma once

#include "platform/types.h"

// The script a step of `step` (-1 or 1) goes to among `count` scripts: from the one an earlier step still
// waits to reach (`waiting`, 0 when none waits), else from the one on air. 0 when there is no script that
// way: a step past either end goes nowhere.
SInt16 ScriptStepTarget(SInt16 onAir, SInt16 waiting, SInt16 step, SInt16 count);
