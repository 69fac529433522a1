// The main window's settings file, window state and editor font.
#include "tmain.h"

#include "errorreport.h"
#include "tmainshared.h"

#include "platform/controls/plainedit.h"
#include "platform/text/textfile.h"
#include "platform/window/windowplace.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QTextDocument>

#include <exception>

namespace wendrit {

void TMain::readSettingsFile() {
    const QString path = settingsFilePath();
    settingsFileFound_ = QFileInfo(path).isFile();
    if (!settingsFileFound_)
        return;
    Memo = loadLines(path);
    const SettingsRead read = readSettings(settings, Memo);
    if (read.templateDirMissing)
        ask(this,
            QStringLiteral("Das Vorlagenverzeichnis existiert nicht mehr !\r\n"
                           "Wählen sie ein neues aus."),
            platform::mb::OkOnly, QStringLiteral("Fehler !"));
    ApplyEditorFont();
    // What the window got is what the file gets back, also while it stays maximised.
    const QRect applied =
        platform::placeWindow(*this, settings.WX, settings.WY, settings.WXS, settings.WYS);
    settings.WX = applied.x();
    settings.WY = applied.y();
    settings.WXS = applied.width();
    settings.WYS = applied.height();
}

void TMain::FormClose() {
    settings.TABPANEL = !tabpanel->isHidden();
    settings.ZPANEL = !zpanel->isHidden();
    if (isMaximized()) {
        settings.MAX = true;
    } else {
        // The same rectangle that reading gives the window, so nothing drifts between runs.
        settings.MAX = false;
        const QPoint corner = platform::framePosition(*this); // where reading puts it
        settings.WX = corner.x();
        settings.WY = corner.y();
        settings.WXS = width();
        settings.WYS = height();
    }
    storePanelSettings();
    Memo = settingsLines(settings);
    const QString path = settingsFilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    try {
        platform::textfile::saveAtomic(path, linesBytes(Memo));
    } catch (const std::exception &) {
        reportFileError(this, FileFailure::Write, path);
    }
}

void TMain::ApplyEditorFont() {
    const bool modified = editorModified();
    QFont font = Textbox->font();
    font.setFamily(settings.FONTNR == 1 ? settings.FNAME1 : settings.FNAME2);
    const int size = settings.FONTNR == 1 ? settings.FSIZE1 : settings.FSIZE2;
    if (size > 0)
        font.setPointSize(size);
    // The whole plain text takes the font; the selection and the undo history stay.
    Textbox->setFont(font);
    Textbox->document()->setDefaultFont(font);
    font1_->setText(QStringLiteral("&Standard = ") + settings.FNAME1);
    font2_->setText(QStringLiteral("&Alternativ = ") + settings.FNAME2);
    font1_->setChecked(settings.FONTNR == 1);
    font2_->setChecked(settings.FONTNR != 1);
    setEditorModified(modified);
    list.current().modified = modified;
    UpdateStatusBar();
}

void TMain::selectEditorFont(int number) {
    settings.FONTNR = number;
    ApplyEditorFont();
    if (Textbox->isVisible() && Textbox->isEnabled())
        Textbox->setFocus();
}

} // namespace wendrit
