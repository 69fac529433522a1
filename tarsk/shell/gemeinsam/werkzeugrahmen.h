#pragma once

#include "gemeinsam/mnemonikwache.h"
#include "platform/window/titlebuttons.h"

#include <QCloseEvent>
#include <QString>
#include <QWidget>

#include <utility>

namespace tarsk {

// A fixed-size tool window with a caption and a close box, no minimise or maximise button.
inline constexpr Qt::WindowFlags werkzeugfensterArt =
    Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
    Qt::MSWindowsFixedSizeDialogHint;

// Sets or clears the open flag of a tool window (an unknown name shows the error box).
void werkzeugflagSetzen(const QString &form, bool offen);
// Gives the focus to the active document, if one is open.
void fokusZumDokument(const QWidget &fenster);

// The load/unload frame of a tool window, on whichever widget it is built (a dialog or a plain
// window): named after its form, deleted on closing, its open flag set while it is loaded.
// Closing unloads once: the flag goes, the focus goes back to the active document, then the
// window's own unload work runs.
template <class Fenster> class Werkzeugrahmen : public Fenster {
public:
    const QString &form() const { return form_; }

protected:
    // The arguments after the form name go to the widget's constructor.
    template <class... Argumente>
    explicit Werkzeugrahmen(const QString &form, Argumente &&...argumente)
        : Fenster(std::forward<Argumente>(argumente)...), form_(form) {
        this->setObjectName(form);
        this->setAttribute(Qt::WA_DeleteOnClose);
        platform::setTitleButtons(*this, platform::TitleButton::Close);
        Mnemonikwache::bewachen(*this);
        werkzeugflagSetzen(form_, true);
    }

    ~Werkzeugrahmen() override {
        // Destroyed with the main window, without a close: the flag still goes.
        if (!entladen_)
            werkzeugflagSetzen(form_, false);
    }

    // What a window does on unloading besides, after the focus has gone back.
    virtual void beimEntladen() {}
    // Whether unloading gives the focus back to the active document.
    virtual bool fokusZurueck() const { return true; }

    // Not QDialog's handler: it would only hide the window through reject().
    void closeEvent(QCloseEvent *event) override {
        entladen();
        event->accept();
    }

private:
    void entladen() {
        if (entladen_)
            return;
        entladen_ = true;
        werkzeugflagSetzen(form_, false);
        if (fokusZurueck())
            fokusZumDokument(*this);
        beimEntladen();
    }

    QString form_;
    bool entladen_ = false;
};

} // namespace tarsk
