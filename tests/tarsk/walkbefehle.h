#pragma once

// The commands of a walk through tarsk's document commands. Each picks its target and every
// answer it will give in its constructor, so that RapidCheck shrinks and replays them; the model
// says what the step must show and leave, the program is driven as a user drives it, and then
// checked against the model.

#include "walkprogramm.h"

#include "support/limits.h"

#include <array>
#include <memory>
#include <ostream>

namespace walk {

using Befehl = rc::state::Command<Modell, Programm>;

// One step: the model's rule, and the program driven with the answers that rule gave.
class Schritt : public Befehl {
public:
    void apply(Modell &m) const override {
        Protokoll p;
        modell(m, p);
    }

    void run(const Modell &vorher, Programm &programm) const override {
        Modell nachher = vorher;
        Protokoll p;
        modell(nachher, p);
        programm.antworten(p);
        {
            // A disk that takes no byte more: every save fails as on a full disk.
            std::unique_ptr<testing_support::FileSizeLimit> grenze;
            if (voll)
                grenze = std::make_unique<testing_support::FileSizeLimit>(0);
            treiben(vorher, nachher, programm);
        }
        programm.meldungenPruefen(p);
        if (nachher.starts != vorher.starts)
            programm.neuStarten();
        programm.pruefen(nachher);
    }

protected:
    virtual void modell(Modell &m, Protokoll &p) const = 0;
    virtual void treiben(const Modell &vorher, const Modell &nachher, Programm &programm) const = 0;

    bool voll = false;
};

inline std::ostream &operator<<(std::ostream &os, const Ziel &z) {
    if (!z.name)
        return os << "dialog cancelled";
    return os << s(*z.name) << (z.ersetzen ? "" : " (not replaced)");
}

inline const char *knopfname(int knopf) {
    return knopf == Yes ? "Ja" : knopf == No ? "Nein" : "Abbrechen";
}

inline std::ostream &operator<<(std::ostream &os, const Antwort &a) {
    os << knopfname(a.knopf);
    if (a.knopf == Yes)
        os << " [" << a.ziel << "]";
    return os;
}

// One of n, each as likely at every size of the walk; shrinks towards 0.
inline int waehlen(qsizetype n) {
    return *rc::gen::resize(rc::kNominalSize, rc::gen::inRange(0, int(n)));
}

inline int dokWaehlen(const Modell &m) {
    RC_PRE(!m.doks.empty());
    return m.doks[waehlen(qsizetype(m.doks.size()))].id;
}

inline bool volleWaehlen() {
    return waehlen(6) == 5;
}

// A name for the save dialog: a new one, one of the files there, another open document's file,
// a place no one can write, or the dialog cancelled.
inline Ziel zielWaehlen(const Modell &m) {
    QStringList namen = neueNamen;
    for (const auto &[name, bytes] : m.dateien)
        namen << name;
    for (const Dok &d : m.doks)
        if (!d.name.isEmpty())
            namen << d.name << d.name;
    namen << gesperrt;
    Ziel z;
    if (waehlen(8) == 7)
        return z;
    z.name = namen[waehlen(namen.size())];
    z.ersetzen = waehlen(4) != 3;
    return z;
}

inline Antwort antwortWaehlen(const Modell &m) {
    Antwort a;
    a.knopf = std::array{Yes, Yes, Yes, No, No, Cancel}[waehlen(6)];
    a.ziel = zielWaehlen(m);
    return a;
}

class Neu : public Schritt {
    void modell(Modell &m, Protokoll &) const override { m.neu(); }
    void treiben(const Modell &, const Modell &nachher, Programm &programm) const override {
        programm.befehl("neu");
        programm.zuordnen(nachher.doks.back().id);
    }
    void show(std::ostream &os) const override { os << "Neu"; }
};

class Oeffnen : public Schritt {
public:
    explicit Oeffnen(const Modell &m) {
        QStringList namen = {fehlt, zugross};
        for (const auto &[name, bytes] : m.dateien)
            namen << name;
        // One already open, now and then.
        for (const Dok &d : m.doks)
            if (!d.name.isEmpty())
                namen << d.name;
        if (waehlen(8) != 7)
            name = namen[waehlen(namen.size())];
    }

private:
    void modell(Modell &m, Protokoll &p) const override { m.oeffnen(name, p); }
    void treiben(const Modell &vorher, const Modell &nachher, Programm &programm) const override {
        programm.befehl("offnen");
        if (nachher.doks.size() > vorher.doks.size())
            programm.zuordnen(nachher.doks.back().id);
    }
    void show(std::ostream &os) const override {
        os << "Öffnen " << (name ? s(*name) : std::string("(dialog cancelled)"));
    }

    std::optional<QString> name;
};

// Types a marker at the start or the end of a document.
class Tippen : public Schritt {
public:
    explicit Tippen(const Modell &m)
        : id(dokWaehlen(m)), amAnfang(*rc::gen::arbitrary<bool>()),
          marke(QStringLiteral(" m%1k").arg(m.naechsteMarke) +
                QStringList{QString(), QStringLiteral("ä"), QStringLiteral("€")}[waehlen(3)]),
          nummer(m.naechsteMarke) {}

    void checkPreconditions(const Modell &m) const override { RC_PRE(m.hat(id)); }

private:
    void modell(Modell &m, Protokoll &) const override {
        Dok &d = *m.dok(id);
        d.text = amAnfang ? marke + d.text : d.text + marke;
        d.geandert = true;
        m.marken.insert(marke);
        m.naechsteMarke = std::max(m.naechsteMarke, nummer + 1);
    }
    void treiben(const Modell &, const Modell &, Programm &programm) const override {
        programm.aktivieren(id);
        programm.tippen(id, amAnfang, marke);
    }
    void show(std::ostream &os) const override {
        os << "Tippen \"" << s(marke) << "\" " << (amAnfang ? "at the start of " : "at the end of ")
           << id;
    }

    int id;
    bool amAnfang;
    QString marke;
    int nummer;
};

// Brings another window to the front through the Fenster menu.
class Aktivieren : public Schritt {
public:
    explicit Aktivieren(const Modell &m) : id(dokWaehlen(m)) {}
    void checkPreconditions(const Modell &m) const override { RC_PRE(m.hat(id)); }

private:
    void modell(Modell &, Protokoll &) const override {}
    void treiben(const Modell &, const Modell &, Programm &programm) const override {
        programm.aktivieren(id);
    }
    void show(std::ostream &os) const override { os << "Aktivieren " << id; }

    int id;
};

class Speichern : public Schritt {
public:
    explicit Speichern(const Modell &m) : id(dokWaehlen(m)), ziel(zielWaehlen(m)) {
        voll = volleWaehlen();
    }
    void checkPreconditions(const Modell &m) const override { RC_PRE(m.hat(id)); }

private:
    void modell(Modell &m, Protokoll &p) const override { m.speichern(*m.dok(id), ziel, voll, p); }
    void treiben(const Modell &, const Modell &, Programm &programm) const override {
        programm.aktivieren(id);
        programm.befehl("speichern");
    }
    void show(std::ostream &os) const override {
        os << "Speichern " << id << " [" << ziel << "]" << (voll ? " on a full disk" : "");
    }

    int id;
    Ziel ziel;
};

class SpeichernUnter : public Schritt {
public:
    explicit SpeichernUnter(const Modell &m) : id(dokWaehlen(m)), ziel(zielWaehlen(m)) {
        voll = volleWaehlen();
    }
    void checkPreconditions(const Modell &m) const override { RC_PRE(m.hat(id)); }

private:
    void modell(Modell &m, Protokoll &p) const override {
        m.speichernUnter(*m.dok(id), ziel, voll, p);
    }
    void treiben(const Modell &, const Modell &, Programm &programm) const override {
        programm.aktivieren(id);
        programm.befehl("speichernunter");
    }
    void show(std::ostream &os) const override {
        os << "Speichern unter " << id << " [" << ziel << "]" << (voll ? " on a full disk" : "");
    }

    int id;
    Ziel ziel;
};

// Closes a document through "S&chliessen" once it is in front, or through its window's close
// box where it is.
class Schliessen : public Schritt {
public:
    explicit Schliessen(const Modell &m)
        : id(dokWaehlen(m)), antwort(antwortWaehlen(m)), schliessfeld(waehlen(2) == 1) {
        voll = volleWaehlen();
    }
    void checkPreconditions(const Modell &m) const override { RC_PRE(m.hat(id)); }

private:
    void modell(Modell &m, Protokoll &p) const override { m.schliessen(id, antwort, voll, p); }
    void treiben(const Modell &, const Modell &nachher, Programm &programm) const override {
        if (schliessfeld) {
            programm.schliessfeld(id);
        } else {
            programm.aktivieren(id);
            programm.befehl("schliessen");
        }
        if (!nachher.dok(id))
            programm.dokumente.erase(id);
    }
    void show(std::ostream &os) const override {
        os << "Schliessen " << id << (schliessfeld ? " by its close box, " : ", ") << antwort
           << (voll ? " on a full disk" : "");
    }

    int id;
    Antwort antwort;
    bool schliessfeld;
};

// Ends the program through "&Beenden" or the main window's close box; every changed document
// asks. Once it has ended, it is started again.
class Beenden : public Schritt {
public:
    explicit Beenden(const Modell &m) : schliessfeld(waehlen(2) == 1) {
        RC_PRE(!m.doks.empty());
        for (std::size_t i = 0; i < m.doks.size(); ++i)
            antworten.push_back(antwortWaehlen(m));
        voll = volleWaehlen();
    }
    void checkPreconditions(const Modell &m) const override {
        RC_PRE(antworten.size() >= m.doks.size());
    }

private:
    void modell(Modell &m, Protokoll &p) const override {
        if (m.beenden(antworten, voll, p))
            ++m.starts;
    }
    void treiben(const Modell &, const Modell &, Programm &programm) const override {
        if (schliessfeld)
            programm.hauptfensterSchliessen();
        else
            programm.befehl("beenden");
    }
    void show(std::ostream &os) const override {
        os << (schliessfeld ? "Beenden by the main window's close box" : "Beenden");
        for (const Antwort &a : antworten)
            os << ", " << a;
        os << (voll ? " on a full disk" : "");
    }

    std::vector<Antwort> antworten;
    bool schliessfeld;
};

// Every command, the frequent ones more than once.
inline auto befehle() {
    return rc::state::gen::execOneOfWithArgs<Neu, Oeffnen, Oeffnen, Tippen, Tippen, Tippen, Tippen,
                                             Aktivieren, Speichern, Speichern, SpeichernUnter,
                                             SpeichernUnter, Schliessen, Schliessen, Beenden>();
}

} // namespace walk
