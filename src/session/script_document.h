// The script's document as one record: its names and save target, its kind and how its text is written, the
// changed mark and the text merge entries saved with it. Every part reads it through gDocument, a const
// reference; only the writers below change it, so that "who changes the file name?" is answered by the
// callers of SetDocumentName. The session's own files and the tests write it through gLiveDocument
// (session/live_document.h); scripts/check-house fails on that name anywhere else under src/.
#pragma once

#include "foundation/record_fields.h"
#include "foundation/text_file_format.h"
#include "platform/memory.h"
#include "platform/types.h"
#include "session/text_link_state.h"

#include <string>

// What the document's name names: one script in a resource script file, a text document, or a queue.
enum : SInt16 { kResourceScriptFile = 0, kTextDocument = 1, ThisIsQueueFile = 2 };

struct ScriptDocument {
    // File names are UTF-8 names without a folder; folders end in '/'. outName (with gOutPath) is the save
    // target, fileName and inPath the document as last opened.
    std::string outName;
    std::string fileName;
    std::string inPath;
    // kResourceScriptFile, kTextDocument or ThisIsQueueFile.
    SInt16 isTextFile = kTextDocument;
    // The text was read with CR-LF line ends (folded to CR on load).
    SInt16 isDos = 0;
    // The tab list came from the document.
    bool tabsAreCustom = false;
    // How the script's text is written: as its file had it, or as a new script when it has no file of its
    // own.
    TextFileFormat fileFormat = kNewScriptFormat;
    // The text has unsaved changes.
    bool changed = false;
    // The document was changed as it was read (its side data converted from the other byte order, a held
    // script or merge data taken in): opening it leaves it marked changed, so that saving it is offered.
    bool changedOnOpening = false;
    // The file (an absolute path) the script was read from when characters of it came in as '?'; saving
    // over that file asks first. Empty otherwise.
    std::string unheldCharactersFile;
    // The script of the document the scripts menu has current, by its item's text (UTF-8): a folder's
    // document by its name, a queue's element or a resource script by its item. Empty: none.
    std::string currentScript;
    // That script's 1-based item in the scripts menu (-1 or 0: none).
    SInt32 currentScriptItem = 0;
    // The script's merge entries, saved and loaded with the document and shown in the text merge window.
    TextMergeEntries mergeEntries{};

    RESET_FIELDS(outName, fileName, inPath, isTextFile, isDos, tabsAreCustom, fileFormat, changed,
                 changedOnOpening, unheldCharactersFile, currentScript, currentScriptItem, mergeEntries)
};

extern const ScriptDocument& gDocument;

// The document's name (the save target's name) and the name and folder it was last opened as.
void SetDocumentName(std::string name);
void SetDocumentFileName(std::string name);
void SetDocumentFolder(std::string folder);
// Its kind, its line ends, whether its tab list is its own and how its text is written.
void SetDocumentKind(SInt16 kind);
void SetDocumentLineEnds(SInt16 isDos);
void SetDocumentTabsCustom(bool custom);
void SetDocumentFileFormat(const TextFileFormat& format);
// The changed mark: set by an edit, cleared by a save or a fresh document, put back as it was by a restore.
void MarkDocumentChanged();
void ClearDocumentChanged();
void SetDocumentChanged(bool changed);
// Changed as it was read: marks it changed and keeps it so once it is opened.
void MarkDocumentChangedOnOpening();
// Once a document is opened: marked saved unless it was changed as it was read; either way that is spent.
void SettleOpenedDocument();
// Written whole to its file: the changed mark and the change made as it was read are cleared.
void MarkDocumentSaved();
// The file whose characters came in as '?' (empty: none).
void SetDocumentUnheldCharactersFile(std::string path);
// The script the scripts menu has current (empty: none).
void SetDocumentCurrentScript(std::string name);
// Its item in the scripts menu (-1 or 0: none).
void SetDocumentCurrentScriptItem(SInt32 item);
// The merge entries: the list and its count (the list is the caller's to have disposed of or kept), and
// where the last look-up stopped.
void SetDocumentMergeEntries(Handle entries, SInt32 count);
// Disposes of the list and leaves none.
void ClearDocumentMergeEntries();
void SetDocumentMergeWalk(const TextMergeWalk& walk);
