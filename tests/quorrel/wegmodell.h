#pragma once

// The model a random walk through quorrel's document commands is checked against: what each
// window and each file holds, and the rules by which a command changes them. Not a second editor:
// a window's text only ever grows by a marker typed at its end.

#include "support/walks.h"

#include "vorlagen.h"

#include "platform/services/dialogs.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace wegmodell {

inline const QString untitled = QStringLiteral("Untitled");
// Below a regular file: never written, never read, whoever runs the test.
inline const QString gesperrt = QStringLiteral("sperre.txt/x.htm");
// A folder of the walk's folder: it cannot be opened.
inline const QString ordner = QStringLiteral("ordner");

struct Fenster {
    int id = 0;
    QString datei; // the full path, or "Untitled"
    QString text;
    bool geaendert = false;
};

// The answers of one save dialog: the name chosen (none: cancelled); Ja or Nein where the dialog
// asks before it replaces a file; after Nein the dialog's next answer.
struct Dateiwahl {
    std::optional<QString> name; // in the walk's folder
    bool ueberschreiben = false;
    std::optional<QString> danach;
};

struct Meldung {
    QString text, titel;
    bool operator==(const Meldung &) const = default;
};

// What one step shows the user and how it is answered, in order.
struct Protokoll {
    std::vector<Meldung> meldungen;
    std::deque<int> meldungAntworten;
    std::deque<std::optional<QString>> dateiAntworten; // full paths
    std::deque<int> ueberschreibAntworten;
    std::vector<QString> ueberschreibFragen; // full paths
    bool beendet = false;                    // the program closed
};

struct Modell {
    QString ordnerPfad;
    QString quickPageText;        // what "&Quick Page" confirmed gives
    std::vector<Fenster> fenster; // in the order they were created
    std::optional<int> aktiv;     // the current window's id, where the step decides it
    walks::Folder platte;
    int naechsteId = 1;
    int zaehler = 1;             // numbers markers and fresh names
    std::set<QString> marken;    // every marker typed, as "mk17."
    std::set<QString> verworfen; // markers the user's own answer dropped
    Protokoll protokoll;         // of the last step

    QString voll(const QString &name) const { return ordnerPfad + u'/' + name; }

    Fenster *finde(int id) {
        for (Fenster &f : fenster)
            if (f.id == id)
                return &f;
        return nullptr;
    }
    bool hat(int id) const {
        return std::any_of(fenster.begin(), fenster.end(),
                           [id](const Fenster &f) { return f.id == id; });
    }
};

inline QString titelVon(const QString &datei) {
    return datei.mid(datei.lastIndexOf(u'/') + 1);
}

inline QString anwendungstitel() {
    return QStringLiteral("FENWYL ZerEvidodov");
}

// Windows-1252 as far as the walk's texts go: the euro sign, Latin-1, and a numeric reference
// for anything else.
inline QByteArray kodiert(const QString &text) {
    QByteArray bytes;
    for (const char32_t c : text.toUcs4()) {
        if (c == U'€')
            bytes += '\x80';
        else if (c < 0x80 || (c >= 0xA0 && c < 0x100))
            bytes += char(c);
        else
            bytes += "&#" + QByteArray::number(uint(c)) + ';';
    }
    return bytes;
}

// A file as a window shows it: every line end CR LF.
inline QString gelesen(const QByteArray &bytes) {
    QString text;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char b = bytes.at(i);
        if (b == '\r' || b == '\n') {
            text += QStringLiteral("\r\n");
            if (b == '\r' && i + 1 < bytes.size() && bytes.at(i + 1) == '\n')
                ++i;
        } else if (b == '\x80') {
            text += u'€';
        } else {
            text += QChar(uchar(b));
        }
    }
    return text;
}

inline QString vorlagenText(bool frames) {
    return QStringLiteral("\r\n") + quorrel::angefuegt(frames ? quorrel::frameIndexVorlage()
                                                              : quorrel::htmlDokumentVorlage());
}

// The name of a file in the walk's folder, or nothing for a path elsewhere.
inline std::optional<QString> nameIm(const Modell &m, const QString &datei) {
    if (!datei.startsWith(m.ordnerPfad + u'/'))
        return std::nullopt;
    return datei.mid(m.ordnerPfad.size() + 1);
}

inline bool existiert(const Modell &m, const QString &name) {
    return m.platte.count(name) || name == ordner;
}

inline bool lebt(const Modell &m, const QString &marke) {
    for (const Fenster &f : m.fenster)
        if (f.text.contains(marke))
            return true;
    for (const auto &[name, bytes] : m.platte)
        if (bytes.contains(marke.toLatin1()))
            return true;
    return false;
}

// The markers the text holds that are now nowhere are dropped by the user's own answer.
inline void verwerfen(Modell &m, const QString &text) {
    for (const QString &marke : m.marken)
        if (text.contains(marke) && !lebt(m, marke))
            m.verworfen.insert(marke);
}

inline void meldung(Modell &m, const QString &text, const QString &titel, int antwort) {
    m.protokoll.meldungen.push_back({text, titel});
    m.protokoll.meldungAntworten.push_back(antwort);
}

// The save dialog: asks before a file that exists is replaced; after Nein it takes its next
// answer.
inline std::optional<QString> speicherdialog(Modell &m, const Dateiwahl &wahl) {
    std::optional<QString> name = wahl.name;
    for (int runde = 0;; ++runde) {
        m.protokoll.dateiAntworten.push_back(name ? std::optional(m.voll(*name)) : std::nullopt);
        if (!name || !existiert(m, *name))
            return name;
        m.protokoll.ueberschreibFragen.push_back(m.voll(*name));
        const bool ja = runde == 0 && wahl.ueberschreiben;
        m.protokoll.ueberschreibAntworten.push_back(ja ? platform::mb::Yes : platform::mb::No);
        if (ja)
            return name;
        name = runde == 0 ? wahl.danach : std::nullopt;
    }
}

// Writes the window's text to its file. Other windows of that file whose text differs now hold
// a text in no file: they count as changed.
inline bool schreiben(Modell &m, Fenster &f) {
    const std::optional<QString> name = nameIm(m, f.datei);
    if (!name || name->contains(u'/') || *name == ordner) {
        meldung(m, QStringLiteral("Kann Datei %1 nicht erstellen").arg(f.datei), anwendungstitel(),
                platform::mb::Ok);
        return false;
    }
    const QString vorher = m.platte.count(*name) ? gelesen(m.platte[*name]) : QString();
    m.platte[*name] = kodiert(f.text);
    f.geaendert = false;
    for (Fenster &anderes : m.fenster)
        if (anderes.id != f.id && anderes.datei == f.datei &&
            kodiert(anderes.text) != m.platte[*name])
            anderes.geaendert = true;
    verwerfen(m, vorher);
    return true;
}

inline bool speichernAls(Modell &m, Fenster &f, const Dateiwahl &wahl) {
    const std::optional<QString> name = speicherdialog(m, wahl);
    if (!name)
        return false;
    f.datei = m.voll(*name);
    if (schreiben(m, f))
        return true;
    f.geaendert = true;
    return false;
}

inline bool speichern(Modell &m, Fenster &f, const Dateiwahl &wahl) {
    return f.datei == untitled ? speichernAls(m, f, wahl) : schreiben(m, f);
}

// The close question; true when the window may close. `nein`: it was answered Nein.
inline bool schliessfrage(Modell &m, Fenster &f, int antwort, const Dateiwahl &wahl, bool &nein) {
    nein = false;
    if (!f.geaendert)
        return true;
    meldung(m, QStringLiteral("Save changes to %1?").arg(f.datei), QStringLiteral("Bestätigen"),
            antwort);
    if (antwort == platform::mb::Yes)
        return speichern(m, f, wahl);
    nein = antwort == platform::mb::No;
    return nein;
}

inline void entfernen(Modell &m, int id, bool nein) {
    const QString text = m.finde(id)->text;
    std::erase_if(m.fenster, [id](const Fenster &x) { return x.id == id; });
    if (nein)
        verwerfen(m, text);
}

// What no rule may allow: a marker lost unasked, an unchanged window whose file holds another
// text, an untitled window counted unchanged. A window shows a file it loaded with every line end
// CR LF; one it saved the file holds as the window's text encoded.
inline std::string regelfehler(const Modell &m) {
    for (const QString &marke : m.marken)
        if (!m.verworfen.count(marke) && !lebt(m, marke))
            return "marker " + marke.toStdString() + " lost unasked";
    for (const Fenster &f : m.fenster) {
        if (f.geaendert)
            continue;
        const std::optional<QString> name = nameIm(m, f.datei);
        const bool gleich =
            name && m.platte.count(*name) &&
            (m.platte.at(*name) == kodiert(f.text) || gelesen(m.platte.at(*name)) == f.text);
        if (!gleich)
            return "window " + std::to_string(f.id) + " unchanged, but its file " +
                   f.datei.toStdString() + " holds another text";
    }
    return {};
}

} // namespace wegmodell
