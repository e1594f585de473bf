// The script's document's writers.
#include "session/live_document.h"

#include <utility>

// Writes each part of the script's document straight into gLiveDocument, which readers see at once
// through the const reference gDocument; constinit binds that reference at compile time, before
// any start-up code runs.
constinit const ScriptDocument& gDocument = gLiveDocument;

void SetDocumentName(std::string name) {
    gLiveDocument.outName = std::move(name);
}

void SetDocumentFileName(std::string name) {
    gLiveDocument.fileName = std::move(name);
}

void SetDocumentFolder(std::string folder) {
    gLiveDocument.inPath = std::move(folder);
}

void SetDocumentKind(SInt16 kind) {
    gLiveDocument.isTextFile = kind;
}

void SetDocumentLineEnds(SInt16 isDos) {
    gLiveDocument.isDos = isDos;
}

void SetDocumentTabsCustom(bool custom) {
    gLiveDocument.tabsAreCustom = custom;
}

void SetDocumentFileFormat(const TextFileFormat& format) {
    gLiveDocument.fileFormat = format;
}

void MarkDocumentChanged() {
    gLiveDocument.changed = true;
}

// Leaves changedOnOpening as it is, where MarkDocumentSaved drops both marks.
void ClearDocumentChanged() {
    gLiveDocument.changed = false;
}

void SetDocumentChanged(bool changed) {
    gLiveDocument.changed = changed;
}

void MarkDocumentChangedOnOpening() {
    gLiveDocument.changed = true;
    gLiveDocument.changedOnOpening = true;
}

void SettleOpenedDocument() {
    // After MarkDocumentChangedOnOpening both marks are true, so changed stays true and only
    // changedOnOpening drops; a second call would then clear changed too, so this runs once per
    // opening.
    if (!gLiveDocument.changedOnOpening) gLiveDocument.changed = false;
    gLiveDocument.changedOnOpening = false;
}

void MarkDocumentSaved() {
    gLiveDocument.changed = false;
    gLiveDocument.changedOnOpening = false;
}

void SetDocumentUnheldCharactersFile(std::string path) {
    gLiveDocument.unheldCharactersFile = std::move(path);
}

void SetDocumentCurrentScript(std::string name) {
    gLiveDocument.currentScript = std::move(name);
}

void SetDocumentCurrentScriptItem(SInt32 item) {
    gLiveDocument.currentScriptItem = item;
}

void SetDocumentMergeEntries(Handle entries, SInt32 count) {
    // The old handle is overwritten without being disposed of, and walk keeps its value.
    gLiveDocument.mergeEntries.entries = entries;
    gLiveDocument.mergeEntries.entryCount = count;
}

void ClearDocumentMergeEntries() {
    if (gLiveDocument.mergeEntries.entries) DisposeHandle(gLiveDocument.mergeEntries.entries);
    // Nulling the handle lets a repeated call skip DisposeHandle instead of disposing of the same
    // list twice.
    gLiveDocument.mergeEntries.entries = nullptr;
    gLiveDocument.mergeEntries.entryCount = 0;
}

void SetDocumentMergeWalk(const TextMergeWalk& walk) {
    gLiveDocument.mergeEntries.walk = walk;
}
