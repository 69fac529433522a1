// The main window's changes to the editor's text: conversions and inserted markup.
#include "tmain.h"

#include "editordocument.h"
#include "errorreport.h"
#include "paths.h"
#include "picturesize.h"
#include "textconversions.h"

#include "platform/controls/plainedit.h"
#include "platform/runtime/paths.h"

#include <QFileInfo>

namespace wendrit {

// The replacement goes through the shown document object, not through the editor control directly.
void TMain::ReplaceEditorText(const QString &text) {
    shown_->replaceWhole(text);
}

// convert receives the whole editor text, and its result replaces all of it.
void TMain::convertWhole(QString (*convert)(const QString &)) {
    ReplaceEditorText(convert(Textbox->text()));
}

// An empty selection does nothing; otherwise only the selected text is converted and put back in
// its place.
void TMain::convertSelection(QString (*convert)(const QString &)) {
    if (Textbox->selLength() == 0)
        return;
    Textbox->setSelText(convert(Textbox->selText()));
}

void TMain::InsertWithTagCase(const QString &text) {
    shown_->insertWithTagCase(text);
}

// The inserted text has its tag case set by settings.UPPER. Example: with start "<B>", end "</B>"
// and no selection at position 10, "<B></B>" is inserted and the caret moves to 10 + 3 = 13,
// between the two tags.
void TMain::WrapSelection(const QString &start, const QString &end) {
    const int selStart = Textbox->selStart();
    const QString selected = Textbox->selText();
    const QString whole = start + selected + end;
    Textbox->setSelText(settings.UPPER ? TagsToUpper(whole) : TagsToLower(whole));
    if (selected.isEmpty())
        Textbox->setSelStart(selStart + int(start.size()));
}

// Width and height are looked up only for GIF and JPG/JPEG, compared in upper case. Other files
// get a tag without a size. Only a failed JPEG read stops the insertion, after reporting the
// error.
void TMain::InsertImageTag(const QString &file) {
    const QString extension = QFileInfo(file).suffix().toUpper();
    std::optional<QSize> size;
    if (extension == QLatin1String("GIF")) {
        size = gifSize(file);
    } else if (extension == QLatin1String("JPG") || extension == QLatin1String("JPEG")) {
        const JpegSize jpeg = jpegSize(file);
        if (!jpeg.size) {
            reportFileError(this, FileFailure::Picture, file, jpeg.error);
            return;
        }
        size = jpeg.size;
    }
    // The path is built from MakeRelativePath of the current document name and the picture,
    // followed by the picture's file name part.
    QString tag = QStringLiteral("<IMG SRC=\"") + MakeRelativePath(Dateiname, file) +
                  platform::fileNamePart(file) + QStringLiteral("\" border=0 ");
    if (size)
        tag += QStringLiteral(" width=%1 height=%2").arg(size->width()).arg(size->height());
    // settings.ALT adds an empty ALT attribute before the tag closes.
    tag += settings.ALT ? QStringLiteral(" ALT=\"\">") : QStringLiteral(">");
    Textbox->setSelText(tag);
}

} // namespace wendrit
