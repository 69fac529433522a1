#pragma once

// What a random walk through kodrin's document commands expects, without any window: per open
// window its caption, its changed mark and the markers it holds; per file in the walk's folder
// the markers it holds; the markers on the clipboard; and which markers the user's own answers
// dropped. The rules of what is saved, not a second editor: every typed text is a unique marker.

#include "platform/services/dialogs.h"

#include <QRegularExpression>
#include <QString>

#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace walk {

using Marken = std::map<int, int>; // marker number, how often it is there

inline QString marke(int n) {
    return QStringLiteral("[k%1]").arg(n);
}

inline Marken markenIn(const QString &text) {
    static const QRegularExpression muster(QStringLiteral("\\[k(\\d+)\\]"));
    Marken m;
    for (auto it = muster.globalMatch(text); it.hasNext();)
        ++m[it.next().captured(1).toInt()];
    return m;
}

inline void dazu(Marken &zu, const Marken &von) {
    for (const auto &[n, wie] : von)
        zu[n] += wie;
}

inline std::string zeigen(const Marken &m) {
    std::string s;
    for (const auto &[n, wie] : m)
        s += marke(n).toStdString() + (wie > 1 ? "x" + std::to_string(wie) : "") + " ";
    return s;
}

// A file dialog's answer, drawn at random; the file it names follows from the state it is asked in.
struct Dateiwahl {
    enum Art { Abbruch, Leer, Neu, Vorhanden, Offen, Fehlschlag, Fifo, Unlesbar, Fehlt };
    Art art = Abbruch;
    int k = 0; // which of the files or windows there are
};

inline const char *name(Dateiwahl::Art a) {
    const char *namen[] = {"cancel",  "empty", "new name",   "existing", "open in a window",
                           "failing", "FIFO",  "unreadable", "missing"};
    return namen[a];
}

// The answer to a close question, and to the save dialog that "Ja" may bring.
struct Antwort {
    bool ja = false;
    Dateiwahl datei;
};

inline std::ostream &operator<<(std::ostream &aus, const Antwort &a) {
    aus << (a.ja ? "Ja" : "Nein");
    if (a.ja)
        aus << "/" << name(a.datei.art) << a.datei.k;
    return aus;
}

struct Dok {
    int nr = 0; // in the order the windows were made
    QString titel;
    bool neu = true; // holds no file's text: a save on closing asks for the name
    bool geaendert = false;
    bool text = false; // holds more than markers (a file's text, a line end)
    Marken marken;
};

struct Datei {
    bool text = false;
    Marken marken;
};

// One thing the program is to ask, in order: a message box whose text holds `text`, answered
// `antwort`, or a file dialog answered `name` (nothing: cancelled).
struct Frage {
    bool datei = false;
    QString text;
    int antwort = 0;
    std::optional<QString> name;
    bool speichern = false;
    std::optional<QString> vorschlag; // the name the save dialog must propose
};

struct Modell {
    QString ordner, fifo, geheim;
    bool root = false;               // reads every file
    std::map<QString, Datei> platte; // the files of the folder by name
    std::vector<Dok> doks;           // the open windows, oldest first
    Marken ablage;                   // the clipboard
    std::set<int> verworfen;         // dropped by the user's own answer or edit
    bool befehleAn = false;          // the document commands and the side toolbar
    int naechsteMarke = 1, naechsterName = 1, naechsteNr = 1;

    // What the last command did: what it asked, which window (by nr) saved into which file,
    // whether the program ended.
    std::vector<Frage> fragen;
    std::vector<std::pair<QString, int>> gespeichert;
    bool beendet = false;

    void neuerSchritt() {
        fragen.clear();
        gespeichert.clear();
        beendet = false;
    }

    QString pfad(const QString &name) const { return ordner + QLatin1Char('/') + name; }
    // The file of the folder a path names, or nothing.
    std::optional<QString> imOrdner(const QString &pfad) const {
        if (!pfad.startsWith(ordner + QLatin1Char('/')))
            return std::nullopt;
        const QString name = pfad.mid(ordner.size() + 1);
        if (name.isEmpty() || name.contains(QLatin1Char('/')))
            return std::nullopt;
        return name;
    }

    int ueberall(int n) const {
        int wie = 0;
        for (const Dok &d : doks)
            wie += d.marken.count(n) ? d.marken.at(n) : 0;
        for (const auto &[name, datei] : platte)
            wie += datei.marken.count(n) ? datei.marken.at(n) : 0;
        return wie + (ablage.count(n) ? ablage.at(n) : 0);
    }

    // Markers that are nowhere now were dropped by the user.
    void verwerfen(const Marken &m) {
        for (const auto &[n, wie] : m)
            if (ueberall(n) == 0)
                verworfen.insert(n);
    }

    // The first marker ever typed or read that is nowhere and was not dropped by the user.
    std::optional<int> verloren() const {
        for (int n = 1; n < naechsteMarke; ++n)
            if (!verworfen.count(n) && ueberall(n) == 0)
                return n;
        return std::nullopt;
    }

    // The path a file dialog's answer names; nothing for a cancel.
    std::optional<QString> ziel(const Dateiwahl &w) {
        switch (w.art) {
        case Dateiwahl::Abbruch:
            return std::nullopt;
        case Dateiwahl::Leer:
            return QString();
        case Dateiwahl::Offen: {
            std::vector<QString> offen;
            for (const Dok &d : doks)
                if (auto name = imOrdner(d.titel); name && platte.count(*name))
                    offen.push_back(d.titel);
            if (!offen.empty())
                return offen[size_t(w.k) % offen.size()];
            [[fallthrough]];
        }
        case Dateiwahl::Vorhanden:
            if (!platte.empty()) {
                auto it = platte.begin();
                std::advance(it, w.k % int(platte.size()));
                return pfad(it->first);
            }
            [[fallthrough]];
        case Dateiwahl::Neu:
            return pfad(QStringLiteral("n%1.htm").arg(naechsterName++));
        case Dateiwahl::Fehlschlag:
            return pfad(QStringLiteral("a.htm/x.htm")); // below a file
        case Dateiwahl::Fifo:
            return fifo;
        case Dateiwahl::Unlesbar:
            return root ? fifo : geheim;
        case Dateiwahl::Fehlt:
            return pfad(QStringLiteral("fehlt/x.htm"));
        }
        return std::nullopt;
    }

    void frage(const QString &text, int antwort) { fragen.push_back({false, text, antwort}); }

    // Window i writes its text into the file at pfad, as "&Speichern" and the close question do.
    bool speichern(size_t i, const QString &pfad, bool umbenennen);
    // The window i is closed; false when it stays open.
    bool schliessen(size_t i, const Antwort &a);
    void geschlossen(size_t i) {
        doks.erase(doks.begin() + std::ptrdiff_t(i));
        if (doks.empty())
            befehleAn = false;
    }
};

inline bool Modell::speichern(size_t i, const QString &ziel, bool umbenennen) {
    const auto name = imOrdner(ziel);
    if (!name) {
        frage(QStringLiteral("Die Datei %1 konnte nicht gespeichert werden").arg(ziel),
              platform::mb::Ok);
        return false;
    }
    const Marken alt = platte.count(*name) ? platte[*name].marken : Marken();
    Dok &d = doks[i];
    platte[*name] = {d.text, d.marken};
    d.geaendert = false;
    d.neu = false;
    if (umbenennen)
        d.titel = ziel;
    // Another window on that file no longer holds what the file does.
    for (Dok &andere : doks)
        if (&andere != &d && andere.titel == ziel && !andere.neu) {
            andere.geaendert = true;
            andere.neu = true;
        }
    gespeichert.push_back({*name, d.nr});
    verwerfen(alt); // the user chose to replace the file
    return true;
}

inline bool Modell::schliessen(size_t i, const Antwort &a) {
    const Dok d = doks[i];
    if (!d.geaendert) {
        geschlossen(i);
        return true;
    }
    frage(QStringLiteral("Die Änderungen an der Datei ") + d.titel +
              QStringLiteral(" wurden noch nicht gespeichert."),
          a.ja ? platform::mb::Yes : platform::mb::No);
    if (!a.ja) {
        geschlossen(i);
        verwerfen(d.marken);
        return true;
    }
    if (d.neu) {
        const std::optional<QString> wohin = ziel(a.datei);
        fragen.push_back({true, {}, 0, wohin, true, d.titel});
        if (!wohin || wohin->isEmpty() || !speichern(i, *wohin, true))
            return false;
    } else if (!speichern(i, d.titel, false)) {
        return false;
    }
    geschlossen(i);
    return true;
}

} // namespace walk
