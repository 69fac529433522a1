#pragma once

#include "dokument/stelle.h"

#include <QWidget>

#include <optional>

namespace platform {
class RichEdit;
}

namespace tarsk {

// One open document: its source in Text1, its identity in the caption.
class Form2 : public QWidget {
    Q_OBJECT
public:
    explicit Form2(QWidget *parent = nullptr);

    platform::RichEdit *Text1;
    bool geandert = false;
    bool dateispeichernunter = false;
    int letztetaste = 0;

    QString caption() const { return windowTitle(); }
    void setCaption(const QString &caption) { setWindowTitle(caption); }

    // Asks about unsaved changes; false when the closing must not happen.
    bool darfSchliessen();
    // Counts the window out once it may close.
    void schliessenZulassen();
    // Closes without asking again (shut-down has asked every document before).
    void schliessenOhneFrage();

    // Notes the place an undo step brings back; it is taken once the control has finished the
    // step, or at once by vorgemerkteStelleEinnehmen.
    void stelleVormerken(const Stelle &stelle);
    void vorgemerkteStelleEinnehmen();

signals:
    // The mouse moves over the text.
    void mausBewegt();
    // Asks about its changes: the frame shows the document commands for the question.
    void frageKommt();
    // Counted out of the open documents.
    void ausgezaehlt();
    // Closed by the user or by its frame.
    void geschlossen();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void laden();
    bool gefragt_ = false;
    bool gezaehlt_ = true;
    std::optional<Stelle> vorgemerkt_;
};

} // namespace tarsk
