/*
 * Tests QtPrinting::selectionPrintDialog with a real QPrintDialog, answered by a timer because the
 * dialog blocks. With a selection the dialog presets the selection range and the result reports
 * selectionOnly and one copy; without one, that range is not checked. A cancel gives an empty
 * optional.
 */
#include "platform/services/printing.h"

#include <QApplication>
#include <QDialog>
#include <QPrintDialog>
#include <QRadioButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Answers the next modal dialog: notes the checked print range and accepts or rejects it.
void answerPrintDialog(bool accept, QString *checkedRange) {
    // The timer is set before the blocking call and fires inside the dialog's own event loop,
    // after 50 ms give the dialog time to open.
    QTimer::singleShot(50, [=] {
        auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Collects the object names of the checked range buttons, which the tests search for
        // "printSelection".
        for (QRadioButton *r : dialog->findChildren<QRadioButton *>())
            if (r->isChecked())
                *checkedRange += r->objectName() + ";";
        accept ? dialog->accept() : dialog->reject();
    });
}

TEST(SelectionPrintDialog, OffersAndPresetsTheSelection) {
    platform::QtPrinting printing;
    QString checked;
    answerPrintDialog(true, &checked);
    const auto choice = printing.selectionPrintDialog(nullptr, true);
    ASSERT_TRUE(choice.has_value());
    EXPECT_TRUE(choice->selectionOnly);
    EXPECT_EQ(choice->copies, 1);
    EXPECT_TRUE(checked.contains("printSelection")) << checked.toStdString();

    checked.clear();
    answerPrintDialog(true, &checked);
    const auto whole = printing.selectionPrintDialog(nullptr, false);
    ASSERT_TRUE(whole.has_value());
    EXPECT_FALSE(whole->selectionOnly);
    EXPECT_FALSE(checked.contains("printSelection")) << checked.toStdString();
}

TEST(SelectionPrintDialog, CancelGivesNothing) {
    platform::QtPrinting printing;
    QString checked;
    answerPrintDialog(false, &checked);
    EXPECT_FALSE(printing.selectionPrintDialog(nullptr, true).has_value());
}

} // namespace
