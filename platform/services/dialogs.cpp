/*
 * Shows the suite's standard dialogs through Qt. A message box takes its icon and buttons from a
 * style number and maps the pressed button back to an answer number. Text input, file open and
 * save, colour and font each come from a box run modally with exec, and a cancelled box gives an
 * empty optional. The colour chooser loads the basic colour table into Qt once and remembers the
 * last colour chosen.
 */
#include "platform/services/dialogs.h"

#include "platform/internal/filedialog.h"
#include "platform/internal/layerdialog.h"
#include "platform/text/fittedtext.h"

#include <QColorDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

QString Dialogs::inputText(QWidget *parent, const QString &prompt, const QString &title,
                           const QString &preset) {
    // Cancelling gives back the preset, just as if it had been accepted unchanged.
    return inputBox(parent, prompt, title, preset).value_or(preset);
}

// Listed row by row, eight to a row; chooseColor reorders them for Qt.
const std::array<QRgb, 48> &basicColors() {
    static const std::array<QRgb, 48> colours = {
        0xFF8080, 0xFFFF80, 0x80FF80, 0x00FF80, 0x80FFFF, 0x0080FF, 0xFF80C0, 0xFF80FF,
        0xFF0000, 0xFFFF00, 0x80FF00, 0x00FF40, 0x00FFFF, 0x0080C0, 0x8080C0, 0xFF00FF,
        0x804040, 0xFF8040, 0x00FF00, 0x008080, 0x004080, 0x8080FF, 0x800040, 0xFF0080,
        0x800000, 0xFF8000, 0x008000, 0x008040, 0x0000FF, 0x0000A0, 0x800080, 0x8000FF,
        0x400000, 0x804000, 0x004000, 0x004040, 0x000080, 0x000040, 0x400040, 0x400080,
        0x000000, 0x808000, 0x808040, 0x808080, 0x408080, 0xC0C0C0, 0x400040, 0xFFFFFF,
    };
    return colours;
}

int QtDialogs::messageBox(QWidget *parent, const QString &text, int style, const QString &title) {
    QMessageBox box(parent);
    prepareLayerDialog(box);
    box.setWindowTitle(title);
    // The text may name a file or quote what the user typed: never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(fittedToBox(text));
    // Bits 0x70 choose the icon and bits 0x7 the buttons, so one number sets both. Any other value
    // in the icon bits gives no icon.
    switch (style & 0x70) {
    case mb::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    case mb::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case mb::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case mb::Information:
        box.setIcon(QMessageBox::Information);
        break;
    default:
        box.setIcon(QMessageBox::NoIcon);
        break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    // The first choice is both the default button and the fallback answer.
    std::vector<Choice> choices;
    switch (style & 0x7) {
    case mb::OkCancel:
        choices = {{QMessageBox::Ok, mb::Ok}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::AbortRetryIgnore:
        choices = {{QMessageBox::Abort, mb::Abort},
                   {QMessageBox::Retry, mb::Retry},
                   {QMessageBox::Ignore, mb::Ignore}};
        break;
    case mb::YesNoCancel:
        choices = {{QMessageBox::Yes, mb::Yes},
                   {QMessageBox::No, mb::No},
                   {QMessageBox::Cancel, mb::Cancel}};
        break;
    case mb::YesNo:
        choices = {{QMessageBox::Yes, mb::Yes}, {QMessageBox::No, mb::No}};
        break;
    case mb::RetryCancel:
        choices = {{QMessageBox::Retry, mb::Retry}, {QMessageBox::Cancel, mb::Cancel}};
        break;
    default:
        // Any other button style shows OK alone.
        choices = {{QMessageBox::Ok, mb::Ok}};
        break;
    }
    QMessageBox::StandardButtons buttons;
    for (const auto &c : choices)
        buttons |= c.button;
    box.setStandardButtons(buttons);
    box.setDefaultButton(choices.front().button);
    auto pressed = QMessageBox::StandardButton(box.exec());
    // The pressed button maps back through the same table to its answer number.
    for (const auto &c : choices)
        if (c.button == pressed)
            return c.answer;
    // The close box answers Cancel where there is one, else the only button.
    return (style & 0x7) == mb::YesNoCancel || (style & 0x7) == mb::OkCancel
               ? mb::Cancel
               : choices.front().answer;
}

std::optional<QString> QtDialogs::inputBox(QWidget *parent, const QString &prompt,
                                           const QString &title, const QString &initial) {
    QInputDialog dialog(parent);
    prepareLayerDialog(dialog);
    dialog.setWindowTitle(title);
    dialog.setLabelText(fittedToBox(prompt));
    // The prompt may quote what the user typed; the box has no setting of its own for it.
    for (QLabel *label : dialog.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    dialog.setTextValue(initial);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.textValue();
}

// Parts alternate between description and patterns. For example, "Text|*.txt;*.log|All|*.*" gives
// "Text (*.txt *.log)" and "All (*)". A trailing description with no patterns is dropped.
QStringList QtDialogs::nameFilters(const QString &filter) {
    QStringList parts = filter.split(u'|');
    QStringList out;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts.at(i + 1).split(u';', Qt::SkipEmptyParts);
        // "*.*" meant every file; here many files, programs above all, have no dot.
        for (QString &pattern : patterns)
            if (pattern == QStringLiteral("*.*"))
                pattern = QStringLiteral("*");
        out << QStringLiteral("%1 (%2)").arg(parts.at(i), patterns.join(u' '));
    }
    return out;
}

namespace {

std::optional<QString> runFileDialog(QWidget *parent, const FileDialogRequest &request,
                                     QFileDialog::AcceptMode mode) {
    FileDialog dialog(parent, request.title, mode);
    const QStringList filters = QtDialogs::nameFilters(request.filter);
    dialog.setNameFilters(filters);
    // filterIndex counts from 1. A value out of range leaves the filter Qt selects on its own.
    if (request.filterIndex >= 1 && request.filterIndex <= filters.size())
        dialog.selectNameFilter(filters.at(request.filterIndex - 1));
    if (mode == QFileDialog::AcceptOpen)
        dialog.setFileMode((request.flags & ofn::FileMustExist) ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
    // Overwriting is confirmed only when the request asks for it.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(request.flags & ofn::OverwritePrompt));
    if (!request.defaultExtension.isEmpty())
        dialog.setDefaultExtension(request.defaultExtension);
    if (!request.filterExtensions.isEmpty()) {
        // The filters are read back from the dialog, so indexOf compares the same strings that
        // filterSelected reports.
        const QStringList filters = dialog.nameFilters();
        QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                         [&dialog, &request, filters](const QString &filter) {
                             const qsizetype i = filters.indexOf(filter);
                             // The i-th extension belongs to the i-th filter. A filter past the
                             // list keeps the extension set last.
                             if (i >= 0 && i < request.filterExtensions.size())
                                 dialog.setDefaultExtension(request.filterExtensions.at(i));
                         });
    }
    if (!request.initialName.isEmpty())
        dialog.selectFile(request.initialName);
    // An accepted dialog with no chosen file counts as a cancel.
    if (dialog.exec() != QDialog::Accepted || dialog.chosenFile().isEmpty())
        return std::nullopt;
    return dialog.chosenFile();
}

} // namespace

std::optional<QString> QtDialogs::openFile(QWidget *parent, const FileDialogRequest &request) {
    return runFileDialog(parent, request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtDialogs::saveFile(QWidget *parent, const FileDialogRequest &request) {
    return runFileDialog(parent, request, QFileDialog::AcceptSave);
}

std::optional<QColor> QtDialogs::chooseColor(QWidget *parent, const ColorDialogRequest &request) {
    // Qt numbers its wells column by column, six to a column.
    static const bool basicSet = [] {
        // Runs once, at the first call; later calls reuse what Qt was given.
        const auto &colours = basicColors();
        for (int i = 0; i < int(colours.size()); ++i)
            QColorDialog::setStandardColor((i % 8) * 6 + i / 8, QColor(colours.at(i)));
        return true;
    }();
    Q_UNUSED(basicSet);
    QColorDialog dialog(parent);
    prepareLayerDialog(dialog);
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    // Without an initial colour, the box starts at the colour this object saw chosen last.
    dialog.setCurrentColor(request.initial.value_or(lastColor_));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Custom colours live in QColorDialog's own store for the whole run.
    lastColor_ = dialog.selectedColor();
    // A cancel leaves the remembered colour as it was.
    return lastColor_;
}

std::optional<QFont> QtDialogs::chooseFont(QWidget *parent, const QFont &initial) {
    QFontDialog dialog(initial, parent);
    prepareLayerDialog(dialog);
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    // Cancelling gives no font, and the caller keeps its own.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedFont();
}

} // namespace platform
