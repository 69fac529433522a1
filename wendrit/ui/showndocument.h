#pragma once

#include <QString>

namespace wendrit {

// The document the main window shows, as the windows beside it work on it. Positions count a
// CR LF as two characters.
class ShownDocument {
public:
    virtual ~ShownDocument() = default;

    // The document's file; empty for the unnamed text.
    virtual QString fileName() const = 0;
    virtual QString text() const = 0;
    virtual int textLength() const = 0;
    virtual int selLength() const = 0;
    virtual QString selectedText() const = 0;
    virtual void select(int start, int length) = 0;
    virtual void replaceSelection(const QString &text) = 0;
    // The whole text at once, undone in one step; the caret goes to the start.
    virtual void replaceAll(const QString &text) = 0;
    // Replaces the selection, its tags in the case the settings ask for.
    virtual void insertWithTagCase(const QString &text) = 0;
    // The editor takes the keyboard focus, where it is shown.
    virtual void focus() = 0;
};

} // namespace wendrit
