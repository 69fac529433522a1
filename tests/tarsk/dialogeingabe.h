#pragma once

// Filling a dialog of the dialog table as the user would, and tables of what it then inserts.

#include "fixture.h"

#include "rahmen/feldtagdialog.h"
#include "tippen.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include <ostream>
#include <string_view>
#include <vector>

// One user action on a control: typing into a box ('\n' presses Enter in a multi-line box),
// typing or picking in a combo box, clicking a check box, option or button.
struct Eingabe {
    const char *feld;
    QString wert = {};
    bool waehlen = false; // combo box: pick the entry instead of typing
};

inline void dialogEingeben(tarsk::Feldtagdialog *dialog, const Eingabe &e) {
    QWidget *w = dialog->steuerelement(e.feld);
    ASSERT_TRUE(w) << e.feld;
    if (textTippen(w, e.wert))
        return;
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        if (combo->isEditable() && !e.waehlen) {
            QTest::keyClicks(combo, e.wert);
        } else {
            const int index = combo->findText(e.wert);
            ASSERT_GE(index, 0) << e.wert.toStdString();
            combo->setCurrentIndex(index);
        }
    } else if (auto *knopf = qobject_cast<QAbstractButton *>(w)) {
        knopf->click();
    }
}

// What a dialog inserts after the given actions.
struct Dialogfall {
    const char *name;
    std::string_view form;
    std::vector<Eingabe> eingaben;
    QString erwartet;
};

inline void PrintTo(const Dialogfall &f, std::ostream *os) {
    *os << f.name;
}

class DialogTest : public TarskTest {
protected:
    tarsk::Feldtagdialog *oeffnen(std::string_view form) {
        return qobject_cast<tarsk::Feldtagdialog *>(
            tarsk::werkzeugfensterOeffnen(QString::fromUtf8(form.data(), qsizetype(form.size()))));
    }
};

class DialogfallTest : public DialogTest, public ::testing::WithParamInterface<Dialogfall> {
protected:
    // Opens the dialog over an empty document, acts, presses OK: the document's text.
    void pruefen() {
        tarsk::Form2 *doc = neu();
        doc->Text1->setText(QString());
        QPointer<tarsk::Feldtagdialog> dialog = oeffnen(GetParam().form);
        ASSERT_TRUE(dialog);
        for (const Eingabe &e : GetParam().eingaben)
            dialogEingeben(dialog, e);
        dialog->okKnopf()->click();
        EXPECT_EQ(doc->Text1->text(), GetParam().erwartet);
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        EXPECT_FALSE(tarsk::hm().offenFlag(GetParam().form));
        EXPECT_TRUE(d.dialogs->messages.empty());
    }
};

inline std::string dialogfallName(const ::testing::TestParamInfo<Dialogfall> &info) {
    return info.param.name;
}
