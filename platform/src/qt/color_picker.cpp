// The colour chooser on the toolkit's colour dialog, with a prepared answer for tests.
#include "platform/color_picker.h"
#include "qt_text.h"

#include "event_internal.h"
#include "own_menu_bar_window.h"
#include "platform/application.h"
#include "platform/pstring.h"
#include "state_resets.h"

#include <QColor>
#include <QColorDialog>
#include <QTimer>

#include <optional>

namespace {

// Outer optional: an answer is prepared; inner: the colour, or none for a cancel.
std::optional<std::optional<RGBColor>> gNextAnswer;
int gRunCount = 0;
std::string gLastPrompt;

} // namespace

void AnswerNextColorPicker(const RGBColor* color) {
    gNextAnswer = color ? std::optional<RGBColor>(*color) : std::nullopt;
}

int CountColorPickersRun() {
    return gRunCount;
}

const std::string& LastColorPickerPrompt() {
    return gLastPrompt;
}

bool PickColor(Point where, ConstStr255Param prompt, const RGBColor* in, RGBColor* out) {
    if (!in || !out) return false;
    ++gRunCount;
    gLastPrompt = prompt ? std::string(PStringView(prompt)) : std::string();
    if (gNextAnswer) {
        const std::optional<RGBColor> answer = *gNextAnswer;
        gNextAnswer.reset();
        if (!answer) return false;
        *out = *answer;
        return true;
    }
    if (!IsPlatformStarted() || IsPlatformHeadless()) return false;
    const ModalHandBack handBack;
    // A child of the window holding the menus, the desktop keeps it in front of the program's windows.
    QColorDialog dialog(QColor::fromRgba64(in->red, in->green, in->blue), MenusWindow());
    dialog.setWindowTitle(QStringFromMacRoman(gLastPrompt));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    // Near the point asked for, unless that covers what the operator's screen must keep in sight during a
    // show (the talent's lines, the operator's other windows): then where the program's placer finds room.
    dialog.adjustSize();
    const Rect wanted{where.v, where.h, SInt16(where.v + dialog.height()), SInt16(where.h + dialog.width())};
    const Rect place = PlaceModalDialog(wanted);
    // The toolkit places a window by its frame, the title bar above the content placed.
    dialog.move(place.left, place.top - DesktopTitleBar());
    // Once shown it comes in front of the program's windows, as every dialog does.
    QTimer::singleShot(0, &dialog, [&dialog] {
        dialog.raise();
        dialog.activateWindow();
    });
    if (dialog.exec() != QDialog::Accepted) return false;
    const QRgba64 chosen = dialog.selectedColor().rgba64();
    *out = RGBColor{chosen.red(), chosen.green(), chosen.blue()};
    return true;
}

void ResetColorPickerAnswers() {
    gNextAnswer.reset();
    gRunCount = 0;
    gLastPrompt.clear();
}
