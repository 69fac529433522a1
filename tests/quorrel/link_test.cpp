/*
 * Tests the image and link commands that insert into the fixture's loaded document. The link
 * dialog is the frame's single LinkForm, and its fields persist between uses. link() fills the
 * four fields in the scripted modal step: scheme combo, host, ending combo and link text. It then
 * presses bLink (confirm) or BitBtn1 (cancel), and after that runs the command. Prompts for an
 * image name go through the dialog double's input queue, whose recorded calls expose title, prompt
 * and initial value. The cases cover the joined address, fields kept across uses, typed combo text
 * not completed from the list, cancelling, very long fields, and the dialog's starting lists and
 * size.
 */
#include "fixture.h"

#include "linkform.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

using namespace quorrel;

namespace {

class LinkTest : public EinfuegeTest {
protected:
    void SetUp() override {
        EinfuegeTest::SetUp();
        // Every link test starts with "Wort" selected and the document unmodified.
        zuruecksetzen(4, 4);
    }
    LinkForm *form() const { return frame->linkForm; }

    // The link dialog filled in and confirmed or cancelled, then the command run.
    void link(const char *befehl, const QStringList &felder, bool ok) {
        imDialog([this, felder, ok](QDialog *) {
            // An empty list leaves the fields as the last use left them. The order is scheme,
            // host, ending, link text.
            if (!felder.isEmpty()) {
                // setEditText writes the editable text of the combo box without choosing an item
                // from its list.
                form()->Protokoll->setEditText(felder.at(0));
                form()->Host->setText(felder.at(1));
                form()->Ext->setEditText(felder.at(2));
                form()->Text->setText(felder.at(3));
            }
            (ok ? form()->bLink : form()->BitBtn1)->click();
        });
        ausloesen(befehl);
    }
    QString text() const { return dokument->Editor->text(); }
};

} // namespace

TEST_F(LinkTest, ImageInsertsTheNameTypedAndNothingWithoutOne) {
    const struct {
        std::optional<QString> antwort;
        QString text;
    } faelle[] = {{"logo.gif", "vor <IMG SRC=\"logo.gif\" alt=\"\"> nach"},
                  {QString(), "vor Wort nach"},
                  {std::nullopt, "vor Wort nach"}};
    for (const auto &f : faelle) {
        zuruecksetzen(4, 4);
        // A string is the typed name. An empty QString and std::nullopt are an empty answer and no
        // answer; in both cases the test expects the text unchanged.
        d.dialogs->inputAnswers.push_back(f.antwort);
        klick("SpeedButton8");
        EXPECT_EQ(text(), f.text);
        // The modified flag must follow the text: it is set only when something was inserted.
        EXPECT_EQ(dokument->Editor->modified(), f.text != "vor Wort nach");
        ASSERT_FALSE(d.dialogs->inputCalls.empty());
        EXPECT_EQ(d.dialogs->inputCalls.back().title, QString("Grafik einbinden"));
        EXPECT_EQ(d.dialogs->inputCalls.back().prompt,
                  QString("Geben Sie den Namen der Grafik ein."));
        EXPECT_EQ(d.dialogs->inputCalls.back().initial, QString());
    }
    // the menu item runs the same command
    d.dialogs->inputAnswers.push_back("b.png");
    ausloesen("&HTML-Tags|Bi&ld");
    EXPECT_TRUE(text().contains("<IMG SRC=\"b.png\" alt=\"\">"));
}

TEST_F(LinkTest, LinkJoinsTheFieldsAsTypedAndTheDialogKeepsThem) {
    link("&HTML-Tags|&Link", {"http://", "www.beispiel", ".de", "Hier"}, true);
    EXPECT_EQ(text(), QString("vor <a href=\"http://www.beispiel.de\">Hier</a> nach"));
    EXPECT_TRUE(dokument->Editor->modified());
    EXPECT_EQ(dokument->Editor->selStart(), text().indexOf(" nach"));

    // reopened: the fields of the last use, unchanged
    QStringList gesehen;
    // The step reads the fields before confirming, which shows that reopening through
    // SpeedButton12 presents the values of the last use.
    imDialog([&](QDialog *) {
        gesehen << form()->Protokoll->currentText() << form()->Host->text()
                << form()->Ext->currentText() << form()->Text->text();
        form()->bLink->click();
    });
    dokument->Editor->setText("");
    klick("SpeedButton12");
    EXPECT_EQ(gesehen, QStringList({"http://", "www.beispiel", ".de", "Hier"}));

    link("&HTML-Tags|&Link", {"file://", "/home/eva/a b.htm", "", " x "}, true);
    // Spaces and a file path go into the anchor unchanged, and a plain link never asks for an
    // image name.
    EXPECT_TRUE(text().endsWith("<a href=\"file:///home/eva/a b.htm\"> x </a>"));
    EXPECT_TRUE(d.dialogs->inputCalls.empty());
}

// What is typed into a combo box goes into the link as typed, also where it begins like an entry
// of its list.
TEST_F(LinkTest, ATypedSchemeOrEndingIsNotCompletedFromTheList) {
    const struct {
        const char *protokoll, *endung;
    } faelle[] = {{"ht", ".co"}, {"MAIL", ".N"}, {"f", ".d"}};
    for (const auto &f : faelle) {
        dokument->Editor->setText("");
        imDialog([&](QDialog *dialog) {
            dialog->activateWindow();
            form()->Host->setText("server");
            form()->Text->clear();
            // Typed where the user put the caret, and left with Tab.
            for (auto [box, getippt] :
                 {std::pair{form()->Protokoll, f.protokoll}, std::pair{form()->Ext, f.endung}}) {
                box->clearEditText();
                // The list completes only in a box that has the focus: as long as that takes.
                box->setFocus(Qt::TabFocusReason);
                while (!box->hasFocus())
                    QTest::qWait(1);
                QTest::keyClicks(box, getippt);
                QTest::keyClick(box, Qt::Key_Tab);
            }
            form()->bLink->click();
        });
        klick("SpeedButton12");
        EXPECT_EQ(text(), QString("<a href=\"") + f.protokoll + "server" + f.endung + "\"></a>");
    }
}

TEST_F(LinkTest, ACancelledLinkDialogInsertsNothingAndAsksNoName) {
    for (const char *befehl : {"&HTML-Tags|&Link", "&HTML-Tags|verweissen. &Grafik"}) {
        // The same cancel path is checked for both commands that use the dialog.
        link(befehl, {"http://", "a", ".de", "b"}, false);
        EXPECT_EQ(text(), QString("vor Wort nach")) << befehl;
        EXPECT_FALSE(dokument->Editor->modified()) << befehl;
    }
    EXPECT_TRUE(d.dialogs->inputCalls.empty());
}

TEST_F(LinkTest, ImageLinkWithTheNameTypedOrItsPromptCancelled) {
    const struct {
        std::optional<QString> antwort;
        QString bild;
    } faelle[] = {{"knopf.gif", "knopf.gif"}, {std::nullopt, "*.gif,*.jpg"}, {QString(), ""}};
    for (const auto &f : faelle) {
        dokument->Editor->setText("");
        d.dialogs->inputAnswers.push_back(f.antwort);
        link("&HTML-Tags|verweissen. &Grafik", {"ftp://", "server", ".org", ""}, true);
        EXPECT_EQ(text(), "<a href=\"ftp://server.org\"><img src=\"" + f.bild + "\"></a>");
        ASSERT_FALSE(d.dialogs->inputCalls.empty());
        EXPECT_EQ(d.dialogs->inputCalls.back().initial, QString("*.gif,*.jpg"));
        EXPECT_EQ(d.dialogs->inputCalls.back().title, QString("Grafik einbinden"));
    }
}

// Long texts go in whole, also in the combo boxes' fields.
TEST_F(LinkTest, AFortyThousandCharacterPasteGoesInWhole) {
    const QString lang(40000, u'x');
    dokument->Editor->setText("");
    link("&HTML-Tags|&Link", {lang, lang, lang, lang}, true);
    // Each field is 40000 characters, so the href alone is 120000 characters long.
    EXPECT_EQ(text(), "<a href=\"" + lang + lang + lang + "\">" + lang + "</a>");
}

TEST_F(LinkTest, TheLinkDialogsListsAndStart) {
    QStringList protokolle, endungen;
    for (int i = 0; i < form()->Protokoll->count(); ++i)
        protokolle << form()->Protokoll->itemText(i);
    for (int i = 0; i < form()->Ext->count(); ++i)
        endungen << form()->Ext->itemText(i);
    // Both lists begin with an empty entry; the dialog starts with an empty address and an empty
    // text.
    EXPECT_EQ(protokolle, QStringList({"", "file://", "http://", "ftp://", "telnet://", "gopher://",
                                       "news:", "mailto:"}));
    EXPECT_EQ(endungen, QStringList({"", ".de", ".com", ".edu", ".gov", ".mil", ".org", ".net"}));
    EXPECT_EQ(form()->adresse(), QString());
    EXPECT_EQ(form()->Text->text(), QString());
    EXPECT_EQ(form()->size(), QSize(398, 174));
}
