// The native controls of dialog items, and the drawing of the items that live in the dialog's port.
#include "dialog_record.h"
#include "qt_text.h"

#include "platform/resources.h"
#include "platform/text_encoding.h"
#include "port_internal.h"
#include "window_host.h"
#include "window_record.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>

namespace {

// The corner goes through ImageX and ImageY, while width and height come straight from the
// rectangle: left 20 and right 90 give 70 pixels. Widget geometry and text drawing share this
// mapping, so both kinds of item line up.
QRect ImageRect(const GrafPort* port, const Rect& r) {
    return QRect(ImageX(port, r.left), ImageY(port, r.top), r.right - r.left, r.bottom - r.top);
}

// Drops the disable bit, so that a disabled item still compares equal to its plain kind.
SInt16 BaseKind(const DialogItemRecord& record) {
    return SInt16(record.kind & ~itemDisable);
}

// An edit field whose paste key does nothing while the clipboard holds no text; the toolkit's own would
// replace the selected text (often all of it) with nothing.
class DialogField : public QLineEdit {
  public:
    using QLineEdit::QLineEdit;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        const QClipboard* clipboard = QGuiApplication::clipboard();
        if (event->matches(QKeySequence::Paste) && (!clipboard || clipboard->text().isEmpty())) {
            // Accepting marks the key as handled, so it does not travel on to the parent widget.
            event->accept();
            return;
        }
        QLineEdit::keyPressEvent(event);
    }
};

} // namespace

// An item can be off in two ways: the disable bit in its kind, or a hilite of 255. SyncItemWidget
// greys a control for the second alone, so a control with just the disable bit looks live while
// its clicks are not reported.
bool IsItemEnabled(const DialogItemRecord& record) {
    return !(record.kind & itemDisable) && record.hilite != 255;
}

// The item number counts from 1 and is not checked here; GetNewDialog passes 1 to CountDITL. The
// window must exist already, since the control becomes a child of its host widget.
void MakeItemWidget(DialogPtr dialog, SInt16 item) {
    DialogItemRecord& record = dialog->items[size_t(item - 1)];
    QWidget* host = dialog->window->host;
    const SInt16 kind = BaseKind(record);
    QWidget* widget = nullptr;
    if (kind == ctrlItem + btnCtrl) {
        auto* button = new QPushButton(QStringFromMacRoman(record.text), host);
        // An auto-default button may take over as the default when it gets the focus; here
        // defaultItem alone decides.
        button->setAutoDefault(false);
        button->setDefault(item == dialog->defaultItem);
        widget = button;
    } else if (kind == ctrlItem + chkCtrl) {
        widget = new QCheckBox(QStringFromMacRoman(record.text), host);
    } else if (kind == ctrlItem + radCtrl) {
        auto* radio = new QRadioButton(QStringFromMacRoman(record.text), host);
        radio->setAutoExclusive(false); // the program turns the other buttons of a group off itself
        widget = radio;
    } else if (kind == editText) {
        auto* field = new DialogField(QStringFromMacRoman(record.text), host);
        // The default item is looked up when the key arrives, so a later SetDialogDefaultItem
        // counts. With 0 there, Return in the field reports nothing.
        QObject::connect(field, &QLineEdit::returnPressed, [dialog] {
            if (dialog->defaultItem > 0) HitDialogItem(dialog, dialog->defaultItem);
        });
        widget = field;
    }
    // Other kinds keep a null widget, which is how DrawPortItem and ItemAt know that the item
    // lives in the port.
    if (!widget) return;
    record.widget = widget;
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        // A click reports the item; the program decides what the value becomes.
        QObject::connect(button, &QAbstractButton::clicked, [dialog, item] {
            DialogItemRecord& r = dialog->items[size_t(item - 1)];
            // The toolkit has already toggled a check box or radio button when this signal comes,
            // so it is set back to the stored value. With value 0, a click ticks the box and this
            // unticks it; the tick returns once the program calls SetDialogItemValue.
            if (auto* b = qobject_cast<QAbstractButton*>(r.widget); b && b->isCheckable())
                b->setChecked(r.value != 0);
            if (IsItemEnabled(r)) HitDialogItem(dialog, item);
        });
    }
    SyncItemWidget(dialog, item);
}

// Copies the record to its widget, never the other way. The text of an edit field is left out on
// purpose: the field holds what the user typed, and syncing for a new rectangle or hilite must not
// overwrite it. Items without a widget are left alone.
void SyncItemWidget(DialogPtr dialog, SInt16 item) {
    DialogItemRecord& record = dialog->items[size_t(item - 1)];
    QWidget* widget = record.widget;
    if (!widget) return;
    widget->setGeometry(ImageRect(dialog->window->port, record.rect));
    widget->setVisible(record.visible);
    widget->setEnabled(record.hilite != 255);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(QStringFromMacRoman(record.text));
        if (button->isCheckable()) button->setChecked(record.value != 0);
        if (auto* push = qobject_cast<QPushButton*>(widget)) {
            push->setDefault(item == dialog->defaultItem);
            push->setDown(record.hilite == kControlButtonPart); // flashed by a key that presses it
        }
    }
}

// For an edit field the record's text may be older than what the user has typed, so the field
// itself is asked. The cast gives null for a null widget, so port items fall through to the
// record.
std::string WidgetText(const DialogItemRecord& record) {
    if (auto* field = qobject_cast<QLineEdit*>(record.widget)) return MacRomanFromQString(field->text());
    return record.text;
}

namespace {

QString StaticText(const DialogItemRecord& record) {
    return record.unicodeText.empty() ? QStringFromMacRoman(record.text)
                                      : QString::fromUtf8(record.unicodeText);
}

} // namespace

// Measures with the same font, alignment and word wrap that DrawPortItem draws with, so the height
// fits the text as drawn. Items that are not static text answer 0.
SInt16 DialogItemTextHeight(DialogPtr dialog, SInt16 item) {
    if (!dialog || item < 1 || size_t(item) > dialog->items.size()) return 0;
    const DialogItemRecord& record = dialog->items[size_t(item - 1)];
    if (BaseKind(record) != statText) return 0;
    const QFontMetrics metrics(QApplication::font());
    // An empty or inverted rectangle would give a width of 0 or less; the wrap needs at least one
    // pixel.
    const int width = std::max(1, record.rect.right - record.rect.left);
    const QRect needed = metrics.boundingRect(
        QRect(0, 0, width, 32767), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, StaticText(record));
    return SInt16(std::min(needed.height(), 32767));
}

// Paints over what is there without erasing, and does not flush the port: DrawDialog does the one
// before calling this for its items and the other after.
void DrawPortItem(DialogPtr dialog, SInt16 item) {
    DialogItemRecord& record = dialog->items[size_t(item - 1)];
    GrafPort* port = dialog->window->port;
    const SInt16 kind = BaseKind(record);
    if (record.widget || !record.visible) return;
    if (kind == statText) {
        // The painter works directly on the port's image, so the current port need not change for
        // text as it does for the items below.
        QPainter painter(&port->image);
        painter.setFont(QApplication::font());
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(ImageRect(port, record.rect), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                         StaticText(record));
    } else if (kind == picItem || kind == iconItem || (kind == userItem && record.userProc)) {
        // Items are drawn whenever the dialog redraws, whatever port the program has made current: they go
        // into the dialog's own port.
        CGrafPtr savedPort;
        GDHandle savedDevice;
        GetGWorld(&savedPort, &savedDevice);
        SetGWorld(port, nullptr);
        if (kind == userItem)
            record.userProc(dialog, item);
        else if (PicHandle picture = GetPicture(record.resourceID))
            DrawPicture(picture, &record.rect);
        // Puts back the program's port and device, which its own drawing still relies on.
        SetGWorld(savedPort, savedDevice);
    }
}
