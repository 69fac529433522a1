#pragma once

// tarsk's windows as the tests walk them: every tool window, and the forms a test builds itself
// beside the main window, each as the program builds it.

#include "assistenten/assistent1.h"
#include "assistenten/assistent2.h"
#include "assistenten/assistent3.h"
#include "assistenten/assistent4.h"
#include "assistenten/assistent5.h"
#include "gemeinsam/werkzeugfenster.h"
#include "hauptfenster/einstellungen.h"
#include "hauptfenster/mdiform1.h"
#include "infofenster/form6.h"
#include "infofenster/infos.h"
#include "infofenster/splash.h"
#include "url/urleingabe.h"
#include "url/urlzeilen.h"
#include "vorschau/quickview.h"
#include "vorschau/quickview1.h"
#include "vorschau/urlquick.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace formen {

// Opens every tool window that has a factory, one after the other, hands it to `ansehen` (null
// where it did not open) and closes it again; there are at least three.
inline void jedesWerkzeugfenster(const std::function<void(QWidget *, const QString &)> &ansehen) {
    int werkzeuge = 0;
    for (const tarsk::ToolWindowInfo &info : tarsk::werkzeugfenster) {
        const QString form = QString::fromLatin1(info.form.data(), qsizetype(info.form.size()));
        if (!tarsk::fensterfabrikVorhanden(form))
            continue;
        QPointer<QWidget> fenster = tarsk::werkzeugfensterOeffnen(form);
        ansehen(fenster, form);
        ++werkzeuge;
        if (fenster)
            fenster->close();
        QApplication::processEvents();
    }
    EXPECT_GE(werkzeuge, 3);
}

// A form a test builds itself; the caller owns what `bauen` returns.
struct Form {
    QString name;
    std::function<QWidget *()> bauen;
    // A window with a caption in a title bar of its own; the viewer lives maximised in the main
    // window's document area instead.
    bool eigenesFenster = true;
    // Built on the main window, so that a window manager minimises the two as one group; the
    // viewer and the splash window belong to no other window.
    bool amHauptfenster = true;
};

// The options, the address box, the viewers, the hints, the splash window and the wizard steps;
// and apart from them a URL composer for every row of the URL table. What they fill in lives as
// long as the list.
class Liste {
public:
    explicit Liste(tarsk::MDIForm1 *main) {
        using namespace tarsk;
        einzeln = {
            {"Einstellungen", [=] { return new Einstellungen(main); }},
            {"urlquick", [=] { return new Urlquick(main); }},
            {"quickview1", [=] { return new Quickview1(main); }},
            {"quickview", [] { return new Quickview; }, false, false},
            {"infos", [=] { return new Infos(main); }},
            {"Form6", [=] { return new Form6(main); }},
            {"splash", [] { return new Splash; }, true, false},
            {"assistent1", [=, this] { return new assistent1(seite_, main); }},
            {"assistent2", [=, this] { return new assistent2(seite_, main); }},
            {"assistent3", [=, this] { return new assistent3(seite_, main); }},
            {"assistent4", [=, this] { return new assistent4(seite_, main); }},
            {"assistent5", [=, this] { return new assistent5(seite_, main); }},
        };
        for (const UrlZeile &zeile : urlzeilen)
            urlEingaben.push_back({QString::fromLatin1(zeile.name.data()), [&zeile, main, this] {
                                       return new urleingabe(zeile, &ziel_, main);
                                   }});
    }

    std::vector<Form> einzeln;
    std::vector<Form> urlEingaben;

private:
    QString seite_;
    QLineEdit ziel_;
};

} // namespace formen
