#pragma once

// The model of a random walk through tarsk's document commands: the rules of what is saved, not
// a second editor. It knows what the folder holds, which documents are open with which text and
// marks, and which typed markers must still be on disk or in an open document.

#include "support/walks.h"

#include "platform/services/dialogs.h"

#include <QString>

#include <algorithm>
#include <optional>
#include <set>
#include <vector>

namespace walk {

using platform::mb::Cancel;
using platform::mb::No;
using platform::mb::Yes;

inline const QString vorlage =
    QStringLiteral("<HTML>\r\n<HEAD>\r\n<TITLE>Titel der Seite hier angeben</TITLE>\r\n"
                   "</HEAD>\r\n<BODY>\r\n\r\n</BODY>\r\n</HTML>");
inline const QString zugross = QStringLiteral("gross.htm");
inline const QString fehlt = QStringLiteral("fehlt.htm");
// Below a regular file: no one can write there, root neither.
inline const QString gesperrt = QStringLiteral("datei.txt/x.htm");

// What the folder holds when a walk starts.
inline walks::Folder anfangsdateien() {
    return {{QStringLiteral("a.htm"), "<p>a</p>\r\n"},
            // Windows-1252 beyond Latin-1, and no line end after the last line.
            {QStringLiteral("Seite.HTM"), "<b>Seite</b>\r\nzwei \xe4\x80"},
            {QStringLiteral("leer.htm"), ""},
            {QStringLiteral("datei.txt"), "x"},
            {zugross, QByteArray(65001, 'x')}};
}

// The names a save dialog may be given besides the files already there.
inline const QStringList neueNamen = {QStringLiteral("neu.htm"), QStringLiteral("Neu.HTM"),
                                      QStringLiteral("b.html")};

// The walk types only ASCII, "ä" and "€".
inline QByteArray kodieren(const QString &text) {
    QByteArray bytes;
    for (QChar c : text)
        bytes.append(c == u'€' ? '\x80' : char(c.unicode()));
    return bytes;
}

// A file's text as loaded: the files of a walk hold only CR LF line ends, and the last line
// gets one too.
inline QString laden(const QByteArray &bytes) {
    QString text;
    for (char b : bytes)
        text.append(uchar(b) == 0x80 ? QChar(u'€') : QChar(uchar(b)));
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    return text;
}

struct Dok {
    int id = 0;
    QString name; // in the folder; empty while the document has no file
    QString caption;
    QString text;
    bool geandert = false;
    bool ohneDatei = true;
};

// A name given to the save dialog (nothing: cancelled) and the answer to its question whether
// an existing file is to be replaced ("Nein": the user then cancels the dialog).
struct Ziel {
    std::optional<QString> name;
    bool ersetzen = true;
};

// The answer to a close question, and the save dialog's answer after "Ja" for a document
// without a file.
struct Antwort {
    int knopf = Cancel;
    Ziel ziel;
};

// A box the program must show in a step: its text (empty: a failure's description, any text)
// and style.
struct Meldung {
    QString text;
    int style = 0;
};

// What a step must show and the answers given to it, in order.
struct Protokoll {
    std::vector<Meldung> meldungen;
    std::vector<int> antworten; // one per box
    std::vector<std::optional<QString>> dateiantworten;
    std::vector<bool> speicherdialoge; // per file dialog: a save dialog

    void zeigen(const Meldung &meldung, int antwort = platform::mb::Ok) {
        meldungen.push_back(meldung);
        antworten.push_back(antwort);
    }
};

inline QString frage(const QString &caption) {
    return caption + QStringLiteral(" wurde geändert.\rMöchten Sie die Änderungen speichern?");
}

struct Modell {
    QString ordner;
    walks::Folder dateien;
    std::vector<Dok> doks; // in the order the windows were made
    std::set<QString> marken;
    int neuzaehler = 1;
    int naechsteId = 1;
    int naechsteMarke = 1;
    int starts = 1; // the program ends and starts again

    QString pfad(const QString &name) const { return ordner + u'/' + name; }

    const Dok *dok(int id) const {
        const auto it =
            std::find_if(doks.begin(), doks.end(), [id](const Dok &d) { return d.id == id; });
        return it == doks.end() ? nullptr : &*it;
    }
    Dok *dok(int id) { return const_cast<Dok *>(std::as_const(*this).dok(id)); }
    bool hat(int id) const { return dok(id) != nullptr; }

    bool irgendwo(const QString &marke) const {
        for (const Dok &d : doks)
            if (d.text.contains(marke))
                return true;
        for (const auto &[name, bytes] : dateien)
            if (bytes.contains(kodieren(marke)))
                return true;
        return false;
    }

    // After the user's own act (a save over a file, "Nein"): what is now nowhere is let go.
    void fallenLassen() {
        std::erase_if(marken, [this](const QString &marke) { return !irgendwo(marke); });
    }

    void entfernen(int id) {
        std::erase_if(doks, [id](const Dok &d) { return d.id == id; });
    }

    // The document's text into the named file; a failure shows its description.
    bool schreiben(Dok &d, const QString &name, bool voll, Protokoll &p) {
        const QByteArray bytes = kodieren(d.text);
        if (name.contains(u'/') || (voll && !bytes.isEmpty())) {
            p.zeigen({QString(), platform::mb::Exclamation});
            return false;
        }
        dateien[name] = bytes;
        d.name = name;
        d.caption = pfad(name);
        d.geandert = false;
        d.ohneDatei = false;
        // Another window of the same file no longer shows what the file holds.
        for (Dok &andere : doks)
            if (andere.id != d.id && andere.name == name && andere.text != d.text)
                andere.geandert = true;
        fallenLassen();
        return true;
    }

    bool speichernUnter(Dok &d, const Ziel &ziel, bool voll, Protokoll &p) {
        p.speicherdialoge.push_back(true);
        if (!ziel.name || (dateien.count(*ziel.name) && !ziel.ersetzen)) {
            p.dateiantworten.push_back(std::nullopt);
            return false;
        }
        p.dateiantworten.push_back(pfad(*ziel.name));
        return schreiben(d, *ziel.name, voll, p);
    }

    bool speichern(Dok &d, const Ziel &ziel, bool voll, Protokoll &p) {
        if (d.ohneDatei)
            return speichernUnter(d, ziel, voll, p);
        return schreiben(d, d.name, voll, p);
    }

    // The close question of a changed document; true when the window may close.
    bool fragen(Dok &d, const Antwort &antwort, bool voll, Protokoll &p) {
        if (!d.geandert)
            return true;
        p.zeigen({frage(d.caption), platform::mb::YesNoCancel | platform::mb::Question},
                 antwort.knopf);
        if (antwort.knopf == Yes)
            return speichern(d, antwort.ziel, voll, p);
        return antwort.knopf == No;
    }

    void oeffnen(const std::optional<QString> &name, Protokoll &p) {
        p.speicherdialoge.push_back(false);
        p.dateiantworten.push_back(name ? std::optional<QString>(pfad(*name)) : std::nullopt);
        if (!name || !dateien.count(*name))
            return;
        const QByteArray &bytes = dateien.at(*name);
        if (bytes.size() >= 65001) {
            p.zeigen({QStringLiteral("Die Datei ist zu groß um geöffnet zu werden."),
                      platform::mb::OkOnly});
            return;
        }
        doks.push_back({naechsteId++, *name, pfad(*name), laden(bytes), false, false});
    }

    void neu() {
        doks.push_back({naechsteId++, QString(),
                        QStringLiteral("unbenannt") + QString::number(neuzaehler++), vorlage, false,
                        true});
    }

    void schliessen(int id, const Antwort &antwort, bool voll, Protokoll &p) {
        Dok &d = *dok(id);
        const bool gefragt = d.geandert;
        if (!fragen(d, antwort, voll, p))
            return;
        entfernen(id);
        if (gefragt)
            fallenLassen();
    }

    // Every changed document asked in turn, and then any that a save meanwhile left changed;
    // true when the program ended.
    bool beenden(const std::vector<Antwort> &antworten, bool voll, Protokoll &p) {
        std::set<int> gefragt;
        std::size_t n = 0;
        for (bool weiter = true; weiter;) {
            weiter = false;
            for (Dok &d : doks) {
                if (!d.geandert || gefragt.count(d.id))
                    continue;
                gefragt.insert(d.id);
                weiter = true;
                if (!fragen(d, antworten.at(n++), voll, p))
                    return false;
            }
        }
        // What the user answered for goes with the program; the others must be on disk.
        std::erase_if(doks, [&](const Dok &d) { return gefragt.count(d.id) > 0; });
        fallenLassen();
        doks.clear();
        neuzaehler = 1;
        return true;
    }
};

} // namespace walk
