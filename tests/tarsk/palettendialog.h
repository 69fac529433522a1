#pragma once

// Tag dialogs opened from their palette button and filled in as a user would.

#include "fixture.h"

#include "dokument/tagengine.h"
#include "feldeingabe.h"

#include "paletten/palettenleiste.h"
#include "paletten/selektor.h"
#include "rahmen/feldtagdialog.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextCursor>

#include <ostream>
#include <utility>
#include <vector>

// What a dialog inserts for some input: the palette's selector and button, then each control
// with its input (a text typed, a list entry picked, "#RRGGBB" as a colour button's answer, or
// anything for a button clicked).
struct PalettenFall {
    const char *name;
    const char *selektor;
    const char *knopf;
    std::vector<std::pair<const char *, QString>> eingaben;
    QString erwartet;
};

inline void PrintTo(const PalettenFall &f, std::ostream *os) {
    *os << f.name;
}

inline std::string fallname(const ::testing::TestParamInfo<PalettenFall> &info) {
    return info.param.name;
}

class PalettenDialogTest : public TarskTest {
protected:
    // Shows the selector's palette and presses the dialog's button on it.
    void druecken(const char *selektor, const char *knopf) {
        QTest::mouseClick(main->leiste1->findChild<tarsk::Selektor *>(selektor), Qt::LeftButton);
        auto *button = main->leiste2->findChild<QPushButton *>(knopf);
        ASSERT_TRUE(button) << knopf;
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << knopf;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The dialog the button opened.
    template <class Dialog> Dialog *oeffnen(const char *selektor, const char *knopf) {
        druecken(selektor, knopf);
        for (auto *dialog : main->findChildren<Dialog *>())
            if (dialog->isVisible())
                return dialog;
        ADD_FAILURE() << "no dialog for " << knopf;
        return nullptr;
    }

    void eingeben(tarsk::Feldtagdialog *dialog, const char *name, const QString &wert) {
        ::eingeben(dialog, name, wert, d.dialogs);
    }

    // Opens the case's dialog from the palette, fills it in and presses OK: the snippet goes
    // into an empty document, the caret behind it, and the dialog closes.
    void pruefen(const PalettenFall &fall) {
        tarsk::Form2 *doc = neu();
        doc->Text1->setText(QString());
        QPointer<tarsk::Feldtagdialog> dialog =
            oeffnen<tarsk::Feldtagdialog>(fall.selektor, fall.knopf);
        ASSERT_TRUE(dialog);
        const std::string form = dialog->form().toStdString();
        for (const auto &[name, wert] : fall.eingaben)
            eingeben(dialog, name, wert);
        dialog->okKnopf()->click();
        EXPECT_EQ(doc->Text1->text(), fall.erwartet);
        EXPECT_EQ(doc->Text1->selStart(), fall.erwartet.size());
        EXPECT_TRUE(dialog.isNull() || !dialog->isVisible());
        EXPECT_FALSE(tarsk::hm().offenFlag(form));
        EXPECT_TRUE(d.dialogs->messages.empty());
    }
};
