#include "dialogzeilenname.h"
#include "fixture.h"

#include "rahmen/dialogtabelle.h"
#include "rahmen/feldtagdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTest>

#include <map>
#include <set>
#include <vector>

using namespace tarsk;

namespace {

// Notes where each shortcut goes and swallows it: the test sees which control a key press
// reaches without pressing buttons that open choosers or close the dialog.
class Kurzwahlen : public QObject {
public:
    Kurzwahlen() { qApp->installEventFilter(this); }
    ~Kurzwahlen() override { qApp->removeEventFilter(this); }

    std::vector<QObject *> empfaenger;

protected:
    bool eventFilter(QObject *ziel, QEvent *event) override {
        if (event->type() != QEvent::Shortcut)
            return false;
        empfaenger.push_back(ziel);
        return true;
    }
};

// The text whose mnemonic the control answers to: buttons, frames, and labels of a field.
QString mnemoniktext(QWidget *w) {
    if (auto *knopf = qobject_cast<QAbstractButton *>(w))
        return knopf->text();
    if (auto *rahmen = qobject_cast<QGroupBox *>(w))
        return rahmen->title();
    if (auto *label = qobject_cast<QLabel *>(w); label && label->buddy())
        return label->text();
    return QString();
}

// Every usable control of the dialog by the key of its mnemonic.
std::map<int, std::set<QObject *>> mnemoniks(QWidget *dialog) {
    std::map<int, std::set<QObject *>> out;
    for (QWidget *w : dialog->findChildren<QWidget *>()) {
        if (!w->isVisible() || !w->isEnabled())
            continue;
        const QKeySequence taste = QKeySequence::mnemonic(mnemoniktext(w));
        if (!taste.isEmpty())
            out[taste[0].key()].insert(w);
    }
    return out;
}

// Presses Alt with every letter, and with every other key a control carries, into the shown
// window: each reaches the window's own control of that mnemonic or nothing at all. No menu of
// the main window opens and nothing is typed into the window's fields.
void altTastenPruefen(MDIForm1 *main, QWidget *dialog,
                      const std::map<int, std::set<QObject *>> &carriers) {
    std::map<QLineEdit *, QString> felder;
    for (QLineEdit *feld : dialog->findChildren<QLineEdit *>())
        felder[feld] = feld->text();

    Kurzwahlen kurzwahlen;
    std::vector<int> tasten;
    for (int taste = Qt::Key_A; taste <= Qt::Key_Z; ++taste)
        tasten.push_back(taste);
    for (const auto &[taste, controls] : carriers)
        if (taste < Qt::Key_A || taste > Qt::Key_Z)
            tasten.push_back(taste);
    for (int taste : tasten) {
        const std::string name = QKeySequence(Qt::AltModifier | Qt::Key(taste))
                                     .toString(QKeySequence::PortableText)
                                     .toStdString();
        QWidget *fokus = QApplication::focusWidget();
        ASSERT_TRUE(fokus && fokus->window() == dialog) << name;
        kurzwahlen.empfaenger.clear();
        QTest::keyClick(fokus, Qt::Key(taste), Qt::AltModifier);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << name;
        EXPECT_FALSE(main->menuBar()->activeAction()) << name;
        const auto it = carriers.find(taste);
        if (it == carriers.end()) {
            EXPECT_TRUE(kurzwahlen.empfaenger.empty()) << name << " used by nothing";
            continue;
        }
        ASSERT_EQ(kurzwahlen.empfaenger.size(), 1u) << name;
        EXPECT_TRUE(it->second.count(kurzwahlen.empfaenger.front()))
            << name << " reached " << kurzwahlen.empfaenger.front()->objectName().toStdString()
            << " of " << kurzwahlen.empfaenger.front()->metaObject()->className();
    }
    for (const auto &[feld, text] : felder)
        EXPECT_EQ(feld->text(), text) << feld->objectName().toStdString();
}

class Dialogmnemoniks : public TarskTest,
                        public ::testing::WithParamInterface<const Dialogzeile *> {};

} // namespace

// Alt with a letter, pressed into the shown dialog, reaches the dialog's own control of that
// mnemonic; a letter the dialog does not use reaches nothing: no menu of the main window opens
// and nothing is typed, neither into the dialog nor into the document.
TEST_P(Dialogmnemoniks, AltWithALetterReachesTheDialogsOwnControlOrNothing) {
    Form2 *doc = neu();
    doc->Text1->setText("bleibt");
    QPointer<QWidget> dialog = werkzeugfensterOeffnen(
        QString::fromUtf8(GetParam()->form.data(), qsizetype(GetParam()->form.size())));
    ASSERT_TRUE(dialog);
    ASSERT_TRUE(fokusIn(dialog));
    const auto carriers = mnemoniks(dialog);
    EXPECT_TRUE(carriers.count(Qt::Key_O) && carriers.count(Qt::Key_A)) << "OK and Abbrechen";
    altTastenPruefen(main, dialog, carriers);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(doc->Text1->text(), QString("bleibt"));
    dialog->close();
}

INSTANTIATE_TEST_SUITE_P(Tabelle, Dialogmnemoniks, ::testing::ValuesIn(dialogtabelle()),
                         zeilenname);

// The same for the other tool windows: the find window and the user tags.
class Werkzeugmnemoniks
    : public TarskTest,
      public ::testing::WithParamInterface<std::pair<const char *, const char *>> {};

TEST_P(Werkzeugmnemoniks, AltWithALetterReachesTheWindowsOwnControlOrNothing) {
    const auto [befehl, form] = GetParam();
    Form2 *doc = neu();
    doc->Text1->setText("bleibt");
    trigger(befehl);
    QPointer<QWidget> fenster = main->geladenesFenster(QString::fromLatin1(form));
    ASSERT_TRUE(fenster);
    ASSERT_TRUE(fokusIn(fenster));
    const auto carriers = mnemoniks(fenster);
    EXPECT_FALSE(carriers.empty());
    altTastenPruefen(main, fenster, carriers);
    ASSERT_TRUE(fenster);
    EXPECT_EQ(doc->Text1->text(), QString("bleibt"));
    fenster->close();
}

INSTANTIATE_TEST_SUITE_P(Fenster, Werkzeugmnemoniks,
                         ::testing::Values(std::make_pair("suchen", "finden"),
                                           std::make_pair("benutzertags", "benutzertagsform")),
                         [](const auto &info) { return std::string(info.param.second); });
