// What the queue dialog keeps while it runs.
#pragma once

#include "platform/geometry.h"
#include "platform/lists.h"
#include "platform/menus.h"
#include "platform/types.h"

// Its list of scripts and the pop-up of preference sets, made and disposed of by the dialog; the set
// chosen, and where and with which keys the last click came.
extern ListHandle gQueueDialogList;
extern MenuRef gQueueSetsMenu;
extern SInt16 gQueueSetsChoice;
extern Point gQueueDialogClickAt;
extern UInt16 gQueueDialogModifiers;
// Where the script on air stands in the working copy (-1 none, kOffTheQueue removed), followed through
// every insertion, removal and move so that OK keeps it on air.
extern SInt32 gQueueOnAir;
// A queue was open when the dialog opened: OK keeps its script number; a queue made from none starts at its
// first script.
extern bool gQueueDialogHadQueue;
