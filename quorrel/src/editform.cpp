/*
 * Implements the document window. An EditForm wraps a capacity-limited memo and builds its own
 * menus, collected in menues_. It loads files as CP1252 with line ends turned into CR LF and saves
 * them as CP1252. It asks before closing a modified text. Table commands either insert their text
 * here or go out through befehlGewaehlt, and saving, printing and closing are reported by signals.
 * Capacity is checked on loading and on input-method text, and the memo's capacityExceeded signal
 * shows a single message for every refusal.
 */
#include "editform.h"

#include "befehle.h"
#include "dokumenttext.h"
#include "programm.h"
#include "schnipseleinfuegen.h"

#include "platform/controls/memo.h"
#include "platform/runtime/paths.h"
#include "platform/services/dialogs.h"
#include "platform/services/printing.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"
#include "platform/text/lineends.h"
#include "platform/text/textfile.h"

#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QInputMethodEvent>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMimeData>
#include <QVBoxLayout>

#include <exception>

namespace quorrel {

EditForm::EditForm(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditForm"));
    FileName = untitled();
    setWindowTitle(untitled());

    Editor = new platform::Memo(this);
    Editor->setObjectName(QStringLiteral("Editor"));
    schriftUndFarbe(Editor, QStringLiteral("Liberation Sans"), 13, QPalette::Text, Qt::black);
    // A new document starts with one empty line, CR LF, and then counts as unmodified, so closing
    // it untouched does not ask.
    Editor->setText(QStringLiteral("\r\n"));
    Editor->setModified(false);
    Editor->setCapacity(memoKapazitaet);
    // Every refusal, whether from the memo, schnipselEinfuegen or the input-method filter, ends in
    // this one message.
    connect(Editor, &platform::Memo::capacityExceeded, this, [this] { meldung(zuGross()); });
    // The filter lets eventFilter see input-method events before the memo handles them.
    Editor->installEventFilter(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Editor);

    letzteSchrift_ = QApplication::font();
    // The font dialog's first suggestion is the application font at 8 points, not the editor's
    // current font.
    letzteSchrift_.setPointSize(8);
    menuesBauen();
}

QMenu *EditForm::menue(const QString &titel) {
    auto *m = new QMenu(titel, this);
    menues_.push_back(m);
    return m;
}

void EditForm::menuesBauen() {
    QMenu *datei = menue(QStringLiteral("&Datei"));
    Neu1 = datei->addMenu(QStringLiteral("&Neu"));
    datei->addAction(QStringLiteral("&Öffnen.."), this, &EditForm::oeffnenGewaehlt);
    datei->addAction(QStringLiteral("&Schließen"), this, [this] { unterfenster()->close(); });
    datei->addAction(QStringLiteral("&Speichern"), this, &EditForm::Save1Click);
    datei->addAction(QStringLiteral("Speichern &als..."), this, &EditForm::Saveas1Click);
    datei->addAction(QStringLiteral("D&rucken"), this, &EditForm::Print1Click);
    datei->addAction(QStringLiteral("Drucker eins&tellen.."), this,
                     [this] { platform::printing().setupDialog(this); });
    datei->addAction(QStringLiteral("Testen..."), this, &EditForm::testenGewaehlt);
    datei->addSeparator();
    datei->addAction(QStringLiteral("Browser einstellen"), this,
                     &EditForm::browserEinstellenGewaehlt);
    datei->addAction(QStringLiteral("Be&enden"), this, &EditForm::beendenGewaehlt);

    QMenu *bearbeiten = menue(QStringLiteral("&Bearbeiten"));
    Ausschneiden1 =
        bearbeiten->addAction(QStringLiteral("&Ausschneiden"), Editor, &QPlainTextEdit::cut);
    Kopieren1 = bearbeiten->addAction(QStringLiteral("&Kopieren"), Editor, &QPlainTextEdit::copy);
    Einfuegen1 = bearbeiten->addAction(QStringLiteral("&Einfügen"), Editor, &QPlainTextEdit::paste);
    Loeschen1 = bearbeiten->addAction(QStringLiteral("&Löschen"), this, &EditForm::loeschen);
    bearbeiten->addSeparator();
    AllesMarkieren1 = bearbeiten->addAction(QStringLiteral("&Alles markieren"), Editor,
                                            &QPlainTextEdit::selectAll);
    // Enabled states are worked out each time the menu opens, from the clipboard and the selection
    // at that moment.
    connect(bearbeiten, &QMenu::aboutToShow, this, &EditForm::bearbeitenFreigeben);

    QMenu *einstellung = menue(QStringLiteral("&Editoreinstellung"));
    auto *ausrichtung = new QActionGroup(this);
    Linksbuendig1 = einstellung->addAction(QStringLiteral("&Linksbündig"));
    Rechtsbuendig1 = einstellung->addAction(QStringLiteral("&Rechtsbündig"));
    Zentriert1 = einstellung->addAction(QStringLiteral("&zentriert"));
    for (QAction *a : {Linksbuendig1, Rechtsbuendig1, Zentriert1}) {
        a->setCheckable(true);
        ausrichtung->addAction(a);
        connect(a, &QAction::triggered, this, [this, a] { ausrichten(a); });
    }
    Linksbuendig1->setChecked(true);
    einstellung->addSeparator();
    Zeilenumbruch1 = einstellung->addAction(QStringLiteral("autom. Zei&lenumbruch"));
    Zeilenumbruch1->setCheckable(true);
    Zeilenumbruch1->setChecked(true);
    connect(Zeilenumbruch1, &QAction::triggered, this,
            [this](bool an) { Editor->setWordWrap(an); });
    einstellung->addSeparator();
    einstellung->addAction(QStringLiteral("&Font..."), this, &EditForm::schriftWaehlen);

    befehlsmenuesBauen();

    PopupMenu1 = new QMenu(this);
    Cut1 = PopupMenu1->addAction(QStringLiteral("Cu&t"), Editor, &QPlainTextEdit::cut);
    Copy1 = PopupMenu1->addAction(QStringLiteral("&Copy"), Editor, &QPlainTextEdit::copy);
    Paste1 = PopupMenu1->addAction(QStringLiteral("&Paste"), Editor, &QPlainTextEdit::paste);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &EditForm::bearbeitenFreigeben);
    Editor->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &pos) { PopupMenu1->popup(Editor->viewport()->mapToGlobal(pos)); });
}

// The insertion menus after the command table: an item runs its button's command, or inserts
// into this window where it has no button.
void EditForm::befehlsmenuesBauen() {
    // The seven insertion menus are created first, so each path can find its top menu by title. A
    // Befehl's first menue part must match one of these titles exactly, mnemonic ampersand
    // included.
    for (const char *titel : {"&HTML-Tags", "&Tabellen", "&Frames", "F&ormulare", "&Listen",
                              "&Schrift", "Te&xtformatierung"})
        menue(QString::fromUtf8(titel));
    for (const Befehl &b : befehle()) {
        QStringList pfad = QString::fromUtf8(b.menue).split(u'|', Qt::SkipEmptyParts);
        if (pfad.isEmpty())
            continue;
        QMenu *ort = nullptr;
        for (QMenu *m : menues_)
            if (m->title() == pfad.first())
                ort = m;
        // Middle parts reuse an existing submenu with that text or create one. So
        // "&HTML-Tags|&Überschrift|H1" and a sibling "…|H2" share one &Überschrift submenu, and
        // the last part becomes the item.
        for (qsizetype i = 1; i + 1 < pfad.size(); ++i) {
            QMenu *unter = nullptr;
            for (QAction *a : ort->actions())
                if (a->menu() && a->text() == pfad.at(i))
                    unter = a->menu();
            ort = unter ? unter : ort->addMenu(pfad.at(i));
        }
        QAction *eintrag = ort->addAction(pfad.last());
        eintrag->setObjectName(QString::fromUtf8(b.name));
        const Befehl *zeile = &b;
        connect(eintrag, &QAction::triggered, this, [this, zeile] {
            // Rows without a panel button are inserted here directly. Rows with one go out through
            // befehlGewaehlt, so the menu item and the button run the same command.
            if (zeile->tafel == Tafel::Keine)
                schnipselEinfuegen(*Editor, QString::fromUtf8(zeile->text));
            else
                emit befehlGewaehlt(*zeile);
        });
    }
}

void EditForm::bearbeitenFreigeben() {
    const QMimeData *ablage = QApplication::clipboard()->mimeData();
    // Paste needs text on the clipboard, and a clipboard with no data counts as having none.
    const bool text = ablage && ablage->hasText();
    const bool auswahl = Editor->textCursor().hasSelection();
    for (QAction *a : {Einfuegen1, Paste1})
        a->setEnabled(text);
    for (QAction *a : {Ausschneiden1, Cut1, Kopieren1, Copy1, Loeschen1})
        a->setEnabled(auswahl);
    AllesMarkieren1->setEnabled(true);
}

void EditForm::ausrichten(QAction *gewaehlt) {
    for (QAction *a : {Linksbuendig1, Rechtsbuendig1, Zentriert1})
        a->setChecked(a == gewaehlt);
    // Right and centred map to their alignments; anything else, the left action included, gives
    // AlignLeft.
    Editor->setTextAlignment(gewaehlt == Rechtsbuendig1 ? Qt::AlignRight
                             : gewaehlt == Zentriert1   ? Qt::AlignHCenter
                                                        : Qt::AlignLeft);
}

void EditForm::schriftWaehlen() {
    // A cancelled dialog returns nothing and leaves both the remembered font and the editor
    // unchanged.
    if (auto schrift = platform::dialogs().chooseFont(this, letzteSchrift_)) {
        letzteSchrift_ = *schrift;
        Editor->setFont(*schrift);
    }
}

void EditForm::loeschen() {
    // Removing through the returned cursor copy still edits the document; without a selection
    // nothing changes.
    Editor->textCursor().removeSelectedText();
}

QMdiSubWindow *EditForm::unterfenster() const {
    return qobject_cast<QMdiSubWindow *>(parentWidget());
}

void EditForm::meldung(const QString &text) {
    platform::dialogs().messageBox(this, text, platform::mb::OkOnly | platform::mb::Critical,
                                   anwendungstitel());
}

QString EditForm::zuGross() {
    return QStringLiteral("Text überschreitet Memo-Kapazität");
}

bool EditForm::LoadEditorFile(const QString &path) {
    const QFileInfo info(path);
    // The byte size is only a first test: it refuses a file that is too large before reading it. A
    // path that is no regular file skips this test and is left to the read.
    if (info.isFile() && info.size() > memoKapazitaet) {
        meldung(zuGross());
        return false;
    }
    QByteArray inhalt;
    try {
        inhalt = platform::textfile::readAll(path);
    } catch (const std::exception &) {
        meldung(QStringLiteral("Kann Datei %1 nicht öffnen").arg(path));
        return false;
    }
    // Lone CR or LF become CR LF, so the text can grow: 100 lone LFs add 100 characters, hence the
    // second check.
    const QString text = platform::crlfEverywhere(platform::cp1252::decode(inhalt));
    if (text.size() > memoKapazitaet) {
        meldung(zuGross());
        return false;
    }
    // Name, caption and text change only once every check has passed; on any failure the window
    // keeps its previous document.
    FileName = path;
    setWindowTitle(platform::fileNamePart(path));
    Editor->setText(text);
    Editor->setModified(false);
    return true;
}

bool EditForm::Save1Click() {
    // A document still named Untitled has no file yet, so it goes through the dialog instead.
    if (FileName == untitled())
        return Saveas1Click();
    try {
        // A failed write is reported by exception: the modified flag stays set and gespeichert is
        // not emitted.
        platform::textfile::saveAtomic(FileName, platform::cp1252::encode(Editor->text()));
    } catch (const std::exception &) {
        meldung(QStringLiteral("Kann Datei %1 nicht erstellen").arg(FileName));
        return false;
    }
    Editor->setModified(false);
    emit gespeichert(this);
    return true;
}

bool EditForm::Saveas1Click() {
    platform::FileDialogRequest anfrage;
    anfrage.filter = QStringLiteral("HTML Dokument|*.htm|Textdatei (*.txt)|*.txt|Alle Dateien|*.*");
    anfrage.defaultExtension = QStringLiteral("htm");
    anfrage.initialName = FileName;
    // A file that exists is replaced only after the dialog has asked.
    anfrage.flags = platform::ofn::HideReadOnly | platform::ofn::OverwritePrompt;
    const auto pfad = platform::dialogs().saveFile(this, anfrage);
    if (!pfad)
        return false;
    // The new name and caption are taken before saving and are kept even when the save fails.
    FileName = *pfad;
    setWindowTitle(platform::fileNamePart(FileName));
    if (Save1Click())
        return true;
    // The file of the new name does not hold the text, though the one loaded may have: closing
    // must ask.
    Editor->setModified(true);
    return false;
}

void EditForm::Print1Click() {
    if (platform::printing().printDialog(this))
        emit druckenGewaehlt(Editor->lines());
}

bool EditForm::CloseQuery() {
    if (!Editor->modified())
        return true;
    const int antwort = platform::dialogs().messageBox(
        this, QStringLiteral("Save changes to %1?").arg(FileName),
        platform::mb::YesNoCancel | platform::mb::Question, QStringLiteral("Bestätigen"));
    // A save that did not happen (dialog cancelled, file not written) keeps the window and text.
    if (antwort == platform::mb::Yes)
        return Save1Click();
    // No closes without saving; Cancel, or any other answer, keeps the window open.
    return antwort == platform::mb::No;
}

void EditForm::ohneFrageSchliessen() {
    // The flag makes closeEvent skip CloseQuery, so the text is dropped without a question.
    // Nothing here resets it.
    ohneFrage_ = true;
    if (QMdiSubWindow *w = unterfenster())
        w->close();
    else
        close();
}

bool EditForm::eventFilter(QObject *watched, QEvent *event) {
    // Text an input method puts in is typed text: it too must fit.
    if (watched == Editor && event->type() == QEvent::InputMethod) {
        const QString text = static_cast<QInputMethodEvent *>(event)->commitString();
        // An empty commit string, such as preedit only, passes. A refused one is swallowed, so
        // none of it reaches the memo.
        if (!text.isEmpty() && !Editor->fits(text)) {
            emit Editor->capacityExceeded();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void EditForm::closeEvent(QCloseEvent *event) {
    // Only an accepted close emits geschlossen; an ignored one keeps the window open and emits
    // nothing.
    if (!ohneFrage_ && !CloseQuery()) {
        event->ignore();
        return;
    }
    event->accept();
    emit geschlossen(this);
}

} // namespace quorrel
