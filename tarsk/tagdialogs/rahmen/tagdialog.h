#pragma once

#include "gemeinsam/werkzeugfenster.h"
#include "gemeinsam/werkzeugrahmen.h"

#include <QDialog>
#include <QString>

#include <optional>
#include <string>

class QPlainTextEdit;
class QPushButton;
class QVBoxLayout;

namespace tarsk {

// The frame every tag dialog shares: a fixed modeless window named after its form, whose open
// flag is set while it is loaded; "&OK" (default) builds the snippet, inserts it into the active
// document and unloads; "&Abbrechen", Esc and the close box unload without inserting.
class Tagdialog : public Werkzeugrahmen<QDialog> {
    Q_OBJECT
public:
    // Load: size fixed, window centred on the screen, start values.
    void laden();

    QPushButton *okKnopf() const { return ok_; }
    QPushButton *abbrechenKnopf() const { return abbrechen_; }

    // A multi-line box's text with CR LF line ends.
    static QString mehrzeilig(const QPlainTextEdit *feld);

    // The registry entry of a dialog class: each opening builds and loads a fresh window.
    template <class Dialog> static Fensterfabrik fabrik() {
        return [] {
            auto *dialog = new Dialog;
            dialog->laden();
            return static_cast<QWidget *>(dialog);
        };
    }

public slots:
    void ok();
    // Esc, "&Abbrechen" and every other ending: the same unload as the close box.
    void done(int r) override;

protected:
    Tagdialog(const QString &form, const QString &caption, const char *okName = "Command1",
              const char *abbrechenName = "Command2");

    // The markup to insert; nothing means OK only closes.
    virtual std::optional<QString> snippet() = 0;
    // Start values beyond the design values of the controls (remembered values).
    virtual void startwerte() {}
    // What OK does after inserting, before the dialog unloads (remembering values).
    virtual void nachEinfuegen() {}
    // Where a dialog puts its fields, above the button row.
    QVBoxLayout *felder() const { return felder_; }
    // A further button: never the default, so Enter stays with "&OK".
    QPushButton *knopf(const char *name, const QString &text, QWidget *parent = nullptr);

private:
    QVBoxLayout *felder_;
    QPushButton *ok_;
    QPushButton *abbrechen_;
};

} // namespace tarsk
