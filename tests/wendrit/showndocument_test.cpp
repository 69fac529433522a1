// The windows beside the main window work on any shown document: here a small one of their own,
// with no main window at all.
#include "support/doubles.h"
#include "support/qtgtest.h"

#include "editorsettings.h"
#include "showndocument.h"
#include "tagcommands.h"
#include "texitform.h"
#include "tnewform.h"
#include "tsetpersform.h"
#include "tsuchen.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

namespace {

// A document that is only a text and a selection; it records what the windows do to it.
class FakeDocument : public wendrit::ShownDocument {
public:
    // The whole text. start and length hold the selection the windows set through select.
    QString content;
    int start = 0, length = 0;
    // Each select, replace, replace-all and focus is logged in order with its arguments, so a test
    // can compare the exact sequence.
    QStringList calls;

    QString fileName() const override { return QStringLiteral("/seite/index.htm"); }
    QString text() const override { return content; }
    int textLength() const override { return int(content.size()); }
    int selLength() const override { return length; }
    QString selectedText() const override { return content.mid(start, length); }
    void select(int from, int count) override {
        start = from;
        length = count;
        calls << QStringLiteral("select %1 %2").arg(from).arg(count);
    }
    // Replaces the selected range and leaves an empty selection right after the new text.
    // Replacing 0..4 of "Haus Maus Haus" with "Boot" leaves start 4, length 0.
    void replaceSelection(const QString &by) override {
        content.replace(start, length, by);
        start += int(by.size());
        length = 0;
        calls << QStringLiteral("replace ") + by;
    }
    void replaceAll(const QString &by) override {
        content = by;
        calls << QStringLiteral("all ") + by;
    }
    // Upper-cases the whole string, not just tag names, and logs it as an ordinary replace.
    void insertWithTagCase(const QString &by) override { replaceSelection(by.toUpper()); }
    void focus() override { calls << QStringLiteral("focus"); }
};

} // namespace

TEST(ShownDocument, TheSearchWindowFindsAndReplacesInTheDocumentItIsGiven) {
    testing_doubles::Doubles d = testing_doubles::Doubles::install();
    FakeDocument document;
    document.content = QStringLiteral("Haus Maus Haus");
    wendrit::TSuchen search(nullptr, document);
    search.s->setText(QStringLiteral("Haus"));
    search.e->setText(QStringLiteral("Boot"));

    // The first search focuses the document, then selects the first match: "Haus" at 0, length 4.
    search.SpeedButton1->click();
    EXPECT_EQ(document.calls, (QStringList{"focus", "select 0 4"}));
    // Replaces the match still selected, so only the first "Haus" changes.
    search.SpeedButton4->click();
    EXPECT_EQ(document.content, QString("Boot Maus Haus"));
    // Replace-all shows a message box, here answered Ok.
    d.dialogs->messageAnswers.push_back(platform::mb::Ok);
    search.SpeedButton5->click();
    // All matches are replaced in one replaceAll call, which the log records as a single "all"
    // entry.
    EXPECT_EQ(document.calls.back(), QString("all Boot Maus Boot"));
    EXPECT_EQ(document.content, QString("Boot Maus Boot"));
}

TEST(ShownDocument, TheNewDocumentDialogAsksForThePageAndFocusesTheDocument) {
    testing_doubles::Doubles::install();
    wendrit::EditorSettings settings;
    settings.AUTOR = QStringLiteral("Ich");
    // Refused, the page is not made: the dialog stays with its fields for another try.
    for (const bool made : {true, false}) {
        SCOPED_TRACE(made);
        FakeDocument document;
        wendrit::Tnewform form(nullptr, document, settings);
        QStringList created;
        // The hook that makes the page. What it returns decides whether the dialog closes and the
        // document gets focus.
        form.createDocument = [&](const QString &text) {
            created << text;
            return made;
        };
        form.title->setText(QStringLiteral("Titel"));
        form.show();
        form.Button1->click();
        // The text handed over is exactly newDocumentText for these settings, the title and two
        // empty strings, whether or not the hook accepts it.
        EXPECT_EQ(created, QStringList{wendrit::newDocumentText(settings, QStringLiteral("Titel"),
                                                                QString(), QString())});
        EXPECT_EQ(document.calls, made ? QStringList{"focus"} : QStringList{});
        // A refused page keeps the dialog open and its title field filled, ready for another try.
        EXPECT_EQ(form.isVisible(), !made);
        EXPECT_EQ(form.title->text(), QString("Titel"));
    }
}

TEST(ShownDocument, TheSettingsDialogHandsBackWhatItSavedAndChangesNothingItself) {
    testing_doubles::Doubles::install();
    FakeDocument document;
    document.content = QStringLiteral("abc");
    wendrit::EditorSettings settings;
    settings.AUTOR = QStringLiteral("Alt");
    wendrit::Tsetpersform dialog(nullptr, document, settings);
    std::vector<wendrit::EditorSettings> saved;
    QObject::connect(&dialog, &wendrit::Tsetpersform::saved,
                     [&](const wendrit::EditorSettings &s) { saved.push_back(s); });
    // exec runs a modal loop and does not return on its own, so the edit and the OK click are
    // queued to run inside it.
    QTimer::singleShot(0, &dialog, [&] {
        dialog.name->setText(QStringLiteral("Neu"));
        dialog.Button1->click();
    });
    dialog.exec();
    EXPECT_EQ(document.calls, QStringList{"select 1 0"}); // the caret after the first character
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].AUTOR, QString("Neu"));
    // The dialog only emits its own copy through saved; the caller's settings keep "Alt" until a
    // receiver applies them.
    EXPECT_EQ(settings.AUTOR, QString("Alt"));
}

TEST(ShownDocument, TheExitDialogSavesTheMarkedDocumentsThroughItsHook) {
    testing_doubles::Doubles::install();
    for (const bool saves : {true, false}) {
        wendrit::Texitform form(nullptr);
        QStringList asked;
        form.saveDocuments = [&](const QStringList &marked) {
            asked = marked;
            return saves;
        };
        QTimer::singleShot(0, &form, [&] {
            // Unchecking the first of the three entries leaves /b.htm and /c.htm marked. Only
            // these reach the hook, and run returns whatever the hook returned.
            form.list->item(0)->setCheckState(Qt::Unchecked);
            form.Beenden->click();
        });
        EXPECT_EQ(form.run({"/a.htm", "/b.htm", "/c.htm"}), saves);
        EXPECT_EQ(asked, (QStringList{"/b.htm", "/c.htm"}));
    }
}
