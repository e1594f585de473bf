// The question asked before an unsaved queue is replaced there and then by a document that opens.
#pragma once

// Before the queue is replaced there and then (a document opened by a drop, another start or a macro):
// asks the queue question when the queue has unsaved changes. True when the queue may go: it was saved or
// is not to be saved.
bool ReadyToReplaceQueue();
