// What a click on each shared item of the mandala and overlay editors does (effects/item_list_editor.h).
#include "effects/item_list_editor.h"

#include "controls/control_records.h"
#include "controls/control_values.h"
#include "controls/list_controls.h"
#include "platform/events.h"
#include "prefs/prefs_fields.h"
#include "prefs/prefs_record.h"
#include "session/script_document.h"
#include "session/session_globals.h"
#include "session/shell_calls.h"

namespace {

// The records travel with the script: a change of their list is a change of the script, saved with it and
// asked about before it closes.
void ListChanged(void (*then)()) {
    MarkDocumentChanged();
    then();
}

void Shown(const ItemListEditor& editor) {
    if (editor.shownChanged) editor.shownChanged();
}

// The scroll box starts the editable scroll when checked and stops a scroll when not.
void ScrollKnife(const ItemListEditor& editor) {
    const MyControlItem* r = ControlFromItemNum(editor.dialog, editor.items.scrollKnife);
    if (r && r->value > 0 && gShow.mode != kScrollOnEditable)
        StartScroll(kScrollOnEditable);
    else if (r && r->value <= 0 && gShow.mode != kScrollOff)
        StopScroll();
    editor.refresh(1);
}

// Checked: the text box is clear; unchecked: it takes back the style it had.
void ClearTextBox(const ItemListEditor& editor) {
    const bool clear = DoMyCheck(editor.reference, editor.dialog,
                                 ControlFromItemNum(editor.dialog, editor.items.clearTextBox)) != 0;
    ChangePref(kPrefTextRectBackStyle, SInt16(clear ? 2 : gRememberRectBackStyle));
    Shown(editor);
}

void Move(const ItemListEditor& editor, SInt16 item) {
    const ItemListEditor::Items& n = editor.items;
    const SInt32 to = item == n.placeUp      ? editor.current - 1
                      : item == n.placeDown  ? editor.current + 1
                      : item == n.placeFirst ? 0
                                             : editor.count() - 1;
    if (editor.moveCurrent(to)) ListChanged(editor.moved);
}

void Add(const ItemListEditor& editor, ListAddition how) {
    editor.add(how);
    ListChanged(editor.recordsChanged);
}

// The list's first selected row becomes the current record, and each record takes its row's selection.
void ListClick(const ItemListEditor& editor) {
    const SInt32 count = editor.count();
    const SInt16 list = editor.items.list;
    const SInt16 row = GetMyControlSelect(editor.reference, editor.dialog, list, 0);
    if (row >= 0 && row < count) editor.current = row;
    for (SInt32 i = 0; i < count; ++i)
        editor.setSelected(i, GetMyControlSelect(editor.reference, editor.dialog, list, SInt16(i)) == i);
    editor.selectionChanged();
}

// The window's own boxes and the show radio buttons.
bool BoxClick(const ItemListEditor& editor, SInt16 item) {
    const ItemListEditor::Items& n = editor.items;
    if (item == n.translucent) {
        ClickEditorTranslucency(editor.translucency());
    } else if (item == n.scrollKnife) {
        ScrollKnife(editor);
    } else if (item == n.clearTextBox) {
        ClearTextBox(editor);
    } else if (item >= n.showFirst && item <= n.showLast) {
        editor.showWhat = SInt16(item - n.showFirst);
        editor.refresh(8);
        Shown(editor);
    } else {
        return false;
    }
    return true;
}

// The items that change the list of records.
bool RecordsClick(const ItemListEditor& editor, SInt16 item) {
    const ItemListEditor::Items& n = editor.items;
    if (item == n.open) {
        editor.openFile();
    } else if (item == n.save) {
        if (editor.count() == 0)
            SysBeep(1);
        else
            editor.saveFile();
    } else if (item == n.removeAll) {
        editor.removeAll();
        ListChanged(editor.recordsChanged);
    } else if (item == n.placeUp || item == n.placeDown || item == n.placeFirst || item == n.placeLast) {
        Move(editor, item);
    } else if (item == n.add || item == n.insert) {
        Add(editor, item == n.insert ? ListAddition::kBeforeCurrent : ListAddition::kAtEnd);
    } else if (item == n.copy) {
        if (editor.hasCurrent()) Add(editor, ListAddition::kCopyOfCurrentAtEnd);
    } else if (item == n.remove) {
        if (editor.hasCurrent()) {
            editor.removeCurrent();
            ListChanged(editor.recordsChanged);
        }
    } else if (item == n.count) {
        if (const MyControlItem* r = ControlFromItemNum(editor.dialog, n.count)) editor.setCount(r->maximum);
        ListChanged(editor.recordsChanged);
    } else if (item == n.list) {
        ListClick(editor);
    } else {
        return false;
    }
    return true;
}

} // namespace

bool ItemListClick(const ItemListEditor& editor, SInt16 item) {
    return BoxClick(editor, item) || RecordsClick(editor, item);
}
