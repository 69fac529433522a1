/*
 * Window of user-defined tags. The constructor builds an edit field, a list and four buttons, then
 * loads tags.dat, decoded as cp1252 and split by zeilen. Selecting an entry copies it into the
 * edit field. Einfügen appends the field's text to the list, and Löschen removes the selected
 * entry. Übernehmen inserts the selected entry into the active document. Schliessen writes the
 * list back, one CR LF-terminated line per entry, and closes.
 */
#include "paletten/benutzertagsform.h"

#include "dokument/dokumenttext.h"
#include "dokument/form2.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/formnamen.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/qtext.h"
#include "platform/controls/onelinefields.h"
#include "platform/controls/richedit.h"
#include "platform/forms/twips.h"
#include "platform/runtime/paths.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"
#include "platform/text/textfile.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRect>

namespace tarsk {

namespace {

void meldung(QWidget *parent, const QString &text) {
    platform::dialogs().messageBox(parent, text, platform::mb::OkOnly, apptitle);
}

// One entry per line; CR LF, CR and LF all end a line.
QStringList zeilen(const QString &text) {
    QStringList out;
    QString zeile;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' || c == u'\n') {
            out << zeile;
            zeile.clear();
            // Skipping the LF after a CR makes CR LF one break instead of two.
            if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
                ++i;
        } else {
            zeile += c;
        }
    }
    // Text after the last break is still an entry.
    if (!zeile.isEmpty())
        out << zeile;
    return out;
}

} // namespace

benutzertagsform::benutzertagsform(QWidget *parent)
    : Werkzeugrahmen(qtext(formname::benutzertagsform), parent, werkzeugfensterArt) {
    setWindowTitle(QStringLiteral("Benutzerdefinierte Tags"));
    setFixedSize(platform::twipsToPixels(5640), platform::twipsToPixels(3645));

    Text1 = new QLineEdit(this);
    Text1->setObjectName(QStringLiteral("Text1"));
    Text1->setGeometry(twips(120, 240, 3975, 315));
    List1 = new QListWidget(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setGeometry(twips(120, 720, 3975, 2010));
    // knopf is a reference to the member pointer, so the loop below fills Command1 to Command5.
    struct Knopf {
        QPushButton *&knopf;
        const char *name;
        const char *caption;
        QRect ort;
        void (benutzertagsform::*befehl)();
    };
    const Knopf knoepfe[] = {
        {Command3, "Command3", "&Einfügen", twips(4320, 240, 1095, 375),
         &benutzertagsform::einfuegen},
        {Command5, "Command5", "&Löschen", twips(4320, 720, 1095, 375),
         &benutzertagsform::loeschen},
        {Command1, "Command1", "&Übernehmen", twips(3000, 3120, 1095, 375),
         &benutzertagsform::uebernehmen},
        {Command2, "Command2", "&Schliessen", twips(4320, 3120, 1095, 375),
         &benutzertagsform::schreiben},
    };
    for (const Knopf &k : knoepfe) {
        k.knopf = new QPushButton(QString::fromUtf8(k.caption), this);
        k.knopf->setObjectName(QString::fromLatin1(k.name));
        k.knopf->setGeometry(k.ort);
        connect(k.knopf, &QPushButton::clicked, this, k.befehl);
    }
    connect(List1, &QListWidget::itemSelectionChanged, this, [this] {
        const auto gewaehlt = List1->selectedItems();
        if (!gewaehlt.isEmpty())
            Text1->setText(gewaehlt.first()->text());
    });
    // A click on the entry already selected copies it again.
    connect(List1, &QListWidget::itemClicked, this, [this](QListWidgetItem *eintrag) {
        if (eintrag && eintrag->isSelected())
            Text1->setText(eintrag->text());
    });

    // Load.
    bildschirmMittig(*this);
    // A read failure shows a message and leaves the list empty; the window still opens.
    lesen();
}

QString benutzertagsform::tagsdatei() {
    return QDir(platform::programFolder()).filePath(QStringLiteral("tags.dat"));
}

void benutzertagsform::lesen() {
    try {
        const QByteArray inhalt = platform::textfile::readAll(tagsdatei());
        List1->addItems(zeilen(platform::cp1252::decode(inhalt)));
    } catch (const platform::RuntimeError &) {
        meldung(parentWidget(), QStringLiteral("Fehler beim Lesen der Datei"));
    }
}

// Bound to Schliessen. The whole list is rewritten, and the window closes even when writing
// failed.
void benutzertagsform::schreiben() {
    QByteArray inhalt;
    // One entry per line: a line break inside an entry would make two of it.
    for (int i = 0; i < List1->count(); ++i)
        inhalt +=
            platform::cp1252::encode(platform::withoutLineBreaks(List1->item(i)->text())) + "\r\n";
    try {
        platform::textfile::saveAtomic(tagsdatei(), inhalt);
    } catch (const platform::RuntimeError &) {
        meldung(this, QStringLiteral("Fehler beim Schreiben in Datei"));
    }
    close();
}

void benutzertagsform::einfuegen() {
    // Empty text and duplicates are appended as they are.
    List1->addItem(Text1->text());
}

void benutzertagsform::loeschen() {
    const auto gewaehlt = List1->selectedItems();
    if (gewaehlt.isEmpty())
        return;
    // Deleting the item removes it from the list; only the first selected item goes.
    delete gewaehlt.first();
    // Nothing is selected afterwards, as after removing the selected entry of a list box.
    List1->clearSelection();
    List1->setCurrentRow(-1);
    Text1->clear();
}

void benutzertagsform::uebernehmen() {
    const auto gewaehlt = List1->selectedItems();
    // With nothing selected, an empty string is inserted.
    const QString eintrag = gewaehlt.isEmpty() ? QString() : gewaehlt.first()->text();
    // Plain text: no scratch box, no colouring; it takes the format at the caret.
    guarded([&] { einsetzen(*aktivesDokument().Text1, eintrag); });
}

} // namespace tarsk
