#pragma once

#include "showndocument.h"

namespace platform {
class PlainEdit;
}

namespace wendrit {

struct EditorSettings;

// The shown document as the main window's editor holds it.
class EditorDocument : public ShownDocument {
public:
    // Keeps the references: the main window owns all three for as long as this lives.
    EditorDocument(platform::PlainEdit &edit, const EditorSettings &settings,
                   const QString &fileName);

    QString fileName() const override;
    QString text() const override;
    int textLength() const override;
    int selLength() const override;
    QString selectedText() const override;
    void select(int start, int length) override;
    void replaceSelection(const QString &text) override;
    // Hidden meanwhile, so that the editor shows only the new text.
    void replaceAll(const QString &text) override;
    void insertWithTagCase(const QString &text) override;
    void focus() override;

    // The whole text at once while the editor stays shown.
    void replaceWhole(const QString &text);

private:
    platform::PlainEdit &edit_;
    const EditorSettings &settings_;
    const QString &fileName_;
};

} // namespace wendrit
