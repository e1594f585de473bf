// The item-list editor that the mandala and overlay editors share: the items that manage their list of
// records (open, save, add, insert, copy, remove, move, count, the list itself and what the prompter shows
// of it) and the window's own boxes (Translucent, scroll, a clear text box). Each editor describes its items
// and its records in one ItemListEditor and hands a click to ItemListClick before its own items.
#pragma once

#include "effects/editor_translucency.h"
#include "foundation/window_references.h"
#include "platform/types.h"

struct MyDialogRec;

// How a record is added to the list.
enum class ListAddition : UInt8 {
    kAtEnd,
    kBeforeCurrent,
    kCopyOfCurrentAtEnd,
};

struct ItemListEditor {
    WindowReference reference;
    MyDialogRec* const& dialog;

    // The items, by the editor's numbers; the show radio buttons run from showFirst to showLast.
    struct Items {
        SInt16 translucent, scrollKnife, clearTextBox;
        SInt16 open, save, removeAll;
        SInt16 placeUp, placeDown, placeFirst, placeLast;
        SInt16 add, insert, copy, remove, count, list;
        SInt16 showFirst, showLast;
    } items;

    // The current record's index and which records the prompter shows (all, the selected ones, ...).
    SInt32& current;
    SInt16& showWhat;

    // The records: how many, whether the current one is one of them, and its box.
    SInt32 (*count)();
    bool (*hasCurrent)();
    EditorTranslucency (*translucency)();

    // Redraws the editor's controls from the records; what tells which parts.
    void (*refresh)(SInt16 what);
    // Records were added, removed or counted anew.
    void (*recordsChanged)();
    // The current record took another place in the list.
    void (*moved)();
    // The list's selection changed.
    void (*selectionChanged)();
    // What the prompter shows changed (null when the editor needs nothing more than its refresh).
    void (*shownChanged)();

    void (*openFile)();
    void (*saveFile)();
    void (*removeAll)();
    bool (*moveCurrent)(SInt32 to);
    // Adds a record, the others deselected first.
    void (*add)(ListAddition how);
    void (*removeCurrent)();
    void (*setCount)(SInt32 count);
    void (*setSelected)(SInt32 index, bool selected);
};

// Does what a click on one of the shared items does; false when the item is the editor's own.
bool ItemListClick(const ItemListEditor& editor, SInt16 item);
