#pragma once

// Driving kodrin's modal dialogs as a user does: the command opens one, a scripted hand types,
// ticks and presses while it is shown.

#include "fixture.h"

#include "dialogform.h"
#include "dialogtags.h"
#include "editmodul.h"
#include "textsuche.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// How a dialog is left.
enum class Schluss { Knopf0, Knopf1, Knopf2, Schliessfeld, Esc };

struct Bedienung {
    std::vector<std::pair<const char *, QString>> tippen; // text box, text typed
    std::vector<const char *> haken;                      // check boxes ticked
    Schluss schluss = Schluss::Knopf0;
};

class KodrinDialogTest : public KodrinTest {
protected:
    // Runs the command; while its dialog is shown, looks at it, fills it in and leaves it.
    // False when no dialog came.
    bool bedienen(const char *befehl, const Bedienung &b,
                  std::function<void(kodrin::Dialogform *)> ansehen = {}) {
        auto gezeigt = std::make_shared<bool>(false);
        QTimer::singleShot(0, main, [=, this] {
            auto *form = qobject_cast<kodrin::Dialogform *>(QApplication::activeModalWidget());
            if (!form)
                return;
            *gezeigt = true;
            letzter = form->objectName();
            if (ansehen)
                ansehen(form);
            for (const auto &[feld, text] : b.tippen)
                QTest::keyClicks(form->feld(feld), text);
            for (const char *name : b.haken) {
                QCheckBox *haken = form->haken(name);
                QTest::mouseClick(haken, Qt::LeftButton, {}, QPoint(6, haken->height() / 2));
            }
            verlassen(form, b.schluss);
        });
        trigger(befehl);
        return *gezeigt;
    }

    static void verlassen(kodrin::Dialogform *form, Schluss schluss) {
        switch (schluss) {
        case Schluss::Knopf0:
        case Schluss::Knopf1:
        case Schluss::Knopf2:
            QTest::mouseClick(form->knopf(int(schluss)), Qt::LeftButton);
            break;
        case Schluss::Schliessfeld:
            form->close();
            break;
        case Schluss::Esc:
            QTest::keyClick(form, Qt::Key_Escape);
            break;
        }
    }

    kodrin::frmChild *dokument(const QString &text, int start = 0, int laenge = 0) {
        kodrin::frmChild *doc = neu();
        doc->Text1->setText(text);
        doc->Text1->select(start, laenge);
        return doc;
    }

    // Every form of the program as the user sees it: the main window with a document, then each
    // dialog while it is open. `ansehen` looks at each.
    void jedesFormular(const std::function<void(QWidget *form, const QString &name)> &ansehen) {
        kodrin::frmChild *doc = neu();
        QApplication::processEvents();
        ansehen(main, QStringLiteral("frmEdit"));
        ansehen(doc, QStringLiteral("frmChild"));
        for (const char *befehl :
             {"mnu_anker", "mnu_Link", "mnu_email", "mnu_grund", "mnu_Suchen", "mnu_Replace"}) {
            const bool gezeigt =
                bedienen(befehl, {{}, {}, Schluss::Esc}, [&](kodrin::Dialogform *form) {
                    ansehen(form, QString::fromLatin1(befehl));
                });
            EXPECT_TRUE(gezeigt) << befehl;
        }
    }

    QString letzter; // object name of the last dialog shown
};
