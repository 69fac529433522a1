#pragma once

// Driving the tag dialogs as a user does: a palette button opens one, fields are typed, picked,
// ticked or scrolled, and a button is pressed.

#include "fixture.h"

#include "hauptfenster/mdiform1.h"
#include "paletten/palettentabelle.h"
#include "paletten/selektor.h"
#include "rahmen/feldtagdialog.h"
#include "tippen.h"
#include "url/urleingabe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <string_view>
#include <utility>
#include <vector>

namespace dialogbedienung {

inline QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

// Shows the palette of the button and clicks it; the dialog it opened, or nullptr.
inline tarsk::Feldtagdialog *paletteDruecken(tarsk::MDIForm1 *main, std::string_view name) {
    for (const tarsk::Dialogknopf &k : tarsk::dialogknoepfe) {
        if (k.name != name)
            continue;
        for (const tarsk::Palette &p : tarsk::paletten)
            if (p.panel == k.panel)
                QTest::mouseClick(main->leiste1->findChild<tarsk::Selektor *>(text(p.selektor)),
                                  Qt::LeftButton);
        auto *knopf = main->leiste2->findChild<QPushButton *>(text(k.name));
        EXPECT_TRUE(knopf && knopf->isVisible() && knopf->isEnabled()) << name;
        if (!knopf)
            return nullptr;
        QTest::mouseClick(knopf, Qt::LeftButton);
        return qobject_cast<tarsk::Feldtagdialog *>(main->geladenesFenster(text(k.form)));
    }
    ADD_FAILURE() << "no palette button " << name;
    return nullptr;
}

// Types into a text box ("\n" is Enter in a multi-line box), types into or picks from a combo
// box, clicks a button, or moves a scroll bar by as many steps as the number says.
inline void eingeben(tarsk::Feldtagdialog *dialog, std::string_view name, const QString &wert) {
    QWidget *w = dialog->steuerelement(name);
    ASSERT_TRUE(w) << name;
    if (textTippen(w, wert))
        return;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable())
            QTest::keyClicks(combo, wert);
        else
            combo->setCurrentIndex(combo->findText(wert));
    } else if (auto *schieber = qobject_cast<QScrollBar *>(w)) {
        // Clicks on the arrow at either end.
        const int schritte = wert.toInt();
        QStyleOptionSlider option;
        option.initFrom(schieber);
        option.orientation = schieber->orientation();
        option.minimum = schieber->minimum();
        option.maximum = schieber->maximum();
        option.sliderPosition = schieber->sliderPosition();
        option.sliderValue = schieber->value();
        option.singleStep = schieber->singleStep();
        option.pageStep = schieber->pageStep();
        const QRect pfeil = schieber->style()->subControlRect(
            QStyle::CC_ScrollBar, &option,
            schritte > 0 ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine, schieber);
        for (int i = 0; i < std::abs(schritte); ++i)
            QTest::mouseClick(schieber, Qt::LeftButton, {}, pfeil.center());
    } else if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
        knopf->click();
    }
}

inline void ok(tarsk::Feldtagdialog *dialog) {
    dialog->findChild<QPushButton *>(text(dialog->zeile().ok))->click();
}

inline void abbrechen(tarsk::Feldtagdialog *dialog) {
    dialog->findChild<QPushButton *>(text(dialog->zeile().abbrechen))->click();
}

// Presses the dialog's "URL" button and, in the composer it shows modally, types the scheme,
// server and path, then presses OK or Abbrechen. False when no composer came.
inline bool urlKomponieren(tarsk::Feldtagdialog *dialog, std::string_view knopf, const QString &typ,
                           const QString &server, const QString &pfad, bool annehmen = true) {
    // Shared, as the timer may fire after a button that shows nothing has returned.
    auto gezeigt = std::make_shared<bool>(false);
    QTimer::singleShot(0, dialog, [=] {
        auto *f = qobject_cast<tarsk::urleingabe *>(QApplication::activeModalWidget());
        if (!f)
            return;
        *gezeigt = true;
        QTest::keyClicks(f->Combo1, typ);
        QTest::keyClicks(f->Text1, server);
        QTest::keyClicks(f->Text3, pfad);
        (annehmen ? f->Command1 : f->Command2)->click();
    });
    auto *k = dialog->findChild<QPushButton *>(text(knopf));
    EXPECT_TRUE(k) << knopf;
    if (k)
        k->click();
    return *gezeigt;
}

// A dialog opened by its palette button, filled in and confirmed; the chooser answers come
// from the scripted double in order.
struct Fall {
    const char *name;
    std::string_view knopf;
    std::vector<std::pair<const char *, QString>> eingaben;
    QString erwartet;
    std::vector<QColor> farben = {};
    std::vector<QFont> schriften = {};
};

inline void PrintTo(const Fall &f, std::ostream *os) {
    *os << f.name;
}

inline std::string fallname(const ::testing::TestParamInfo<Fall> &info) {
    return info.param.name;
}

// Each group of dialogs instantiates this suite with its own table of cases.
class Tagdialogfaelle : public TarskTest, public ::testing::WithParamInterface<Fall> {};

} // namespace dialogbedienung
