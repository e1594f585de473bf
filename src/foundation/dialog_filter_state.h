// What the dialog filters keep between events.
#pragma once

#include "platform/dialogs.h"

#include <set>
#include <utility>

// Damaged key tables already reported, by ID and content: each is reported once a run.
using ReportedTables = std::set<std::pair<SInt16, size_t>>;
extern ReportedTables gReportedTables;

// The filter a movable-modal loop was given, for the filter that wraps it.
extern ModalFilterProc gLoopFilter;

// Set while a filter runs: a button flash waits with events flowing, and what arrives then must not
// reach the filter a second time (a key would choose twice).
extern bool gInFilter;

// Where pasted text comes from: wiring made once at start-up, not state.
using PasteReader = Handle (*)();
extern PasteReader gPasteReader;
