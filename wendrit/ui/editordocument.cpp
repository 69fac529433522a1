/*
 * Adapts a PlainEdit to the ShownDocument interface, passing each query and edit straight to the
 * widget, and adds whole-text replacement and the tag case taken from the editor settings.
 */
#include "editordocument.h"

#include "editorsettings.h"
#include "textconversions.h"

#include "platform/controls/plainedit.h"

namespace wendrit {

EditorDocument::EditorDocument(platform::PlainEdit &edit, const EditorSettings &settings,
                               const QString &fileName)
    : edit_(edit), settings_(settings), fileName_(fileName) {}

QString EditorDocument::fileName() const {
    return fileName_;
}

QString EditorDocument::text() const {
    return edit_.text();
}

int EditorDocument::textLength() const {
    return edit_.textLength();
}

int EditorDocument::selLength() const {
    return edit_.selLength();
}

QString EditorDocument::selectedText() const {
    return edit_.selText();
}

void EditorDocument::select(int start, int length) {
    edit_.select(start, length);
}

void EditorDocument::replaceSelection(const QString &text) {
    edit_.setSelText(text);
}

void EditorDocument::replaceAll(const QString &text) {
    edit_.hide();
    replaceWhole(text);
    edit_.show();
}

void EditorDocument::replaceWhole(const QString &text) {
    edit_.select(0, edit_.textLength());
    edit_.setSelText(text);
    // After the replacement the start of the selection is set to 1 when any text remains and to 0
    // for an empty editor.
    edit_.setSelStart(edit_.textLength() > 0 ? 1 : 0);
}

void EditorDocument::insertWithTagCase(const QString &text) {
    // settings_.UPPER decides whether the tags in the inserted text go to upper or lower case; the
    // selection is replaced either way.
    edit_.setSelText(settings_.UPPER ? TagsToUpper(text) : TagsToLower(text));
}

void EditorDocument::focus() {
    if (edit_.isVisible())
        edit_.setFocus();
}

} // namespace wendrit
