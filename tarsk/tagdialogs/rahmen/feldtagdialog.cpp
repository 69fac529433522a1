#include "rahmen/feldtagdialog.h"

#include "rahmen/farbtext.h"
#include "rahmen/gemerkt.h"
#include "url/urleingabe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace tarsk {
namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

QStringList teile(std::string_view liste) {
    return liste.empty() ? QStringList() : text(liste).split(u'|');
}

QByteArray name(std::string_view s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

bool mitLabelDarueber(Feldart art) {
    return art == Feldart::Text || art == Feldart::Mehrzeilig || art == Feldart::Combo ||
           art == Feldart::Liste;
}

} // namespace

Feldtagdialog::Feldtagdialog(const Dialogzeile &zeile)
    : Tagdialog(text(zeile.form), text(zeile.caption), name(zeile.ok).constData(),
                name(zeile.abbrechen).constData()),
      zeile_(zeile) {
    bauen();
}

void Feldtagdialog::bauen() {
    QGroupBox *rahmen = nullptr;
    std::string_view rahmenname;
    for (const Feld &f : zeile_.felder) {
        if (f.art == Feldart::UrlKnopf && feldzeile(f.ziel))
            continue; // built beside its field
        QWidget *eltern = this;
        QBoxLayout *spalte = felder();
        if (!f.gruppe.empty()) {
            if (!rahmen || rahmenname != f.gruppe) {
                rahmen = new QGroupBox(text(f.gruppe), this);
                rahmen->setLayout(new QVBoxLayout);
                rahmenname = f.gruppe;
                felder()->addWidget(rahmen);
            }
            eltern = rahmen;
            spalte = static_cast<QBoxLayout *>(rahmen->layout());
        } else {
            rahmen = nullptr;
        }
        feldBauen(f, eltern, spalte);
    }
    for (const Regel &r : zeile_.regeln) {
        QWidget *w = steuerelement(r.ausloeser);
        const std::string_view ausloeser = r.ausloeser;
        auto anwenden = [this, ausloeser] { regelnAnwenden(ausloeser); };
        if (auto *knopf = qobject_cast<QAbstractButton *>(w))
            connect(knopf, &QAbstractButton::toggled, this, anwenden);
        else if (auto *combo = qobject_cast<QComboBox *>(w))
            connect(combo, &QComboBox::currentTextChanged, this, anwenden);
        else if (auto *zeile = qobject_cast<QLineEdit *>(w))
            connect(zeile, &QLineEdit::textChanged, this, anwenden);
    }
    if (!zeile_.felder.empty())
        if (QWidget *erstes = steuerelement(zeile_.felder.front().name))
            erstes->setFocus();
}

QWidget *Feldtagdialog::feldBauen(const Feld &f, QWidget *eltern, QBoxLayout *spalte) {
    QWidget *w = nullptr;
    switch (f.art) {
    case Feldart::Text:
        w = new QLineEdit(eltern);
        break;
    case Feldart::Mehrzeilig:
        w = new QPlainTextEdit(eltern);
        break;
    case Feldart::Combo:
    case Feldart::Liste: {
        auto *combo = new QComboBox(eltern);
        combo->addItems(teile(f.eintraege));
        if (f.art == Feldart::Combo) {
            combo->setEditable(true);
            combo->setInsertPolicy(QComboBox::NoInsert);
            // Typed text is taken as typed: no completion from the list.
            combo->setCompleter(nullptr);
        }
        combo->setCurrentIndex(-1);
        w = combo;
        break;
    }
    case Feldart::Check: {
        auto *check = new QCheckBox(text(f.label), eltern);
        check->setChecked(f.start);
        w = check;
        break;
    }
    case Feldart::Option: {
        auto *option = new QRadioButton(text(f.label), eltern);
        option->setChecked(f.start);
        w = option;
        break;
    }
    case Feldart::UrlKnopf:
    case Feldart::Farbknopf:
        w = knopfBauen(f, eltern);
        break;
    case Feldart::Probe: {
        auto *probe = new QLabel(text(f.label), eltern);
        probe->setAlignment(Qt::AlignCenter);
        probenfarbeSetzen(probe, f.probe, farbeAusWert(f.farbe));
        w = probe;
        break;
    }
    case Feldart::Text0:
        w = new QLabel(text(f.label), eltern);
        break;
    }
    w->setObjectName(text(f.name));
    if (f.breite > 0)
        w->setMinimumWidth(f.breite);
    steuerelemente_[f.name] = w;

    if (mitLabelDarueber(f.art) && !f.label.empty()) {
        auto *label = new QLabel(text(f.label), eltern);
        if (!f.labelname.empty())
            label->setObjectName(text(f.labelname));
        label->setBuddy(w);
        spalte->addWidget(label);
        begleiter_.emplace(f.name, label);
    }
    auto *reihe = new QHBoxLayout;
    reihe->addWidget(w, 1);
    if (!f.einheit.empty()) {
        auto *einheit = new QLabel(text(f.einheit), eltern);
        reihe->addWidget(einheit);
        begleiter_.emplace(f.name, einheit);
    }
    for (const Feld &k : zeile_.felder)
        if (k.art == Feldart::UrlKnopf && k.ziel == f.name)
            reihe->addWidget(knopfBauen(k, eltern));
    spalte->addLayout(reihe);
    return w;
}

QPushButton *Feldtagdialog::knopfBauen(const Feld &f, QWidget *eltern) {
    QPushButton *k = knopf(name(f.name).constData(), text(f.label), eltern);
    if (f.art == Feldart::Farbknopf)
        connect(k, &QPushButton::clicked, this, [this, &f] { farbeWaehlenFuer(f); });
    else
        connect(k, &QPushButton::clicked, this,
                [this, &f] { urleingabe::zeigen(this, f.url, feld<QLineEdit>(f.ziel)); });
    steuerelemente_[f.name] = k;
    return k;
}

void Feldtagdialog::farbeWaehlenFuer(const Feld &f) {
    const QStringList proben = teile(f.ziel);
    if (proben.isEmpty())
        return;
    QWidget *erste = steuerelement(proben.front().toStdString());
    if (!erste)
        return;
    bool gewaehlt = false;
    if (!farbeWaehlen(this, erste, f.probe, &gewaehlt))
        return;
    const QColor farbe = probenfarbe(erste, f.probe);
    for (const QString &p : proben)
        if (QWidget *probe = findChild<QWidget *>(p))
            probenfarbeSetzen(probe, f.probe, farbe);
    markiert_.insert(f.name);
}

QWidget *Feldtagdialog::steuerelement(std::string_view name) const {
    const auto it = steuerelemente_.find(name);
    if (it != steuerelemente_.end())
        return it->second;
    // The frame's buttons and named labels.
    return name.empty() ? nullptr : findChild<QWidget *>(text(name));
}

const Feld *Feldtagdialog::feldzeile(std::string_view name) const {
    for (const Feld &f : zeile_.felder)
        if (f.name == name)
            return &f;
    return nullptr;
}

QString Feldtagdialog::wertVon(std::string_view name) const {
    QWidget *w = steuerelement(name);
    if (auto *zeile = qobject_cast<QLineEdit *>(w))
        return zeile->text();
    if (auto *box = qobject_cast<QPlainTextEdit *>(w))
        return mehrzeilig(box);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    const Feld *f = feldzeile(name);
    if (f && f->art == Feldart::Probe)
        return farbtext(probenfarbe(w, f->probe));
    return QString();
}

bool Feldtagdialog::gilt(const Bedingung &b) const {
    switch (b.wenn) {
    case Wenn::Immer:
        return true;
    case Wenn::NichtLeer:
        return !wertVon(b.feld).isEmpty();
    case Wenn::Leer:
        return wertVon(b.feld).isEmpty();
    case Wenn::Angehakt:
    case Wenn::NichtAngehakt: {
        auto *knopf = feld<QAbstractButton>(b.feld);
        const bool an = knopf && knopf->isChecked();
        return b.wenn == Wenn::Angehakt ? an : !an;
    }
    case Wenn::Aktiv: {
        QWidget *w = steuerelement(b.feld);
        return w && w->isEnabledTo(this);
    }
    case Wenn::NichtAktiv: {
        QWidget *w = steuerelement(b.feld);
        return w && !w->isEnabledTo(this);
    }
    case Wenn::Markiert:
        return markiert_.count(b.feld) > 0;
    case Wenn::NichtNull:
        return wertVon(b.feld).toInt() != 0;
    case Wenn::TextIn:
        return teile(b.werte).contains(wertVon(b.feld));
    }
    return false;
}

QString Feldtagdialog::stueckText(const Stueck &s) const {
    for (const Bedingung &b : s.bedingungen)
        if (!gilt(b))
            return QString();
    switch (s.art) {
    case Stueckart::Literal:
        return text(s.text);
    case Stueckart::Wert:
        return wertVon(s.feld);
    case Stueckart::Gemerkt: {
        const QString *wert = gemerkterText(s.feld);
        return wert ? *wert : QString();
    }
    case Stueckart::Attribut:
        return Snippet().alwaysAttribute(text(s.text), wertVon(s.feld), s.quoting).text();
    case Stueckart::Wahl: {
        if (s.feld.empty()) {
            for (const Zuordnung &z : s.zuordnungen)
                if (auto *option = feld<QAbstractButton>(z.wahl); option && option->isChecked())
                    return text(z.text);
            return QString();
        }
        const QString gewaehlt = wertVon(s.feld);
        for (const Zuordnung &z : s.zuordnungen)
            if (text(z.wahl) == gewaehlt)
                return text(z.text);
        return QString();
    }
    }
    return QString();
}

std::optional<QString> Feldtagdialog::snippet() {
    if (!gilt(zeile_.einfuegen))
        return std::nullopt;
    QString markup;
    for (const Stueck &s : zeile_.snippet)
        markup += stueckText(s);
    return markup;
}

void Feldtagdialog::startwerte() {
    for (const Feld &f : zeile_.felder) {
        if (f.startwert.empty())
            continue;
        QWidget *w = steuerelement(f.name);
        if (f.art == Feldart::Probe) {
            if (const std::uint32_t *farbe = gemerkteFarbe(f.startwert))
                probenfarbeSetzen(w, f.probe, farbeAusWert(*farbe));
        } else if (const QString *wert = gemerkterText(f.startwert)) {
            if (auto *zeile = qobject_cast<QLineEdit *>(w))
                zeile->setText(*wert);
            else if (auto *combo = qobject_cast<QComboBox *>(w))
                combo->setEditText(*wert);
        }
    }
    for (const Regel &r : zeile_.regeln)
        regelnAnwenden(r.ausloeser);
}

void Feldtagdialog::nachEinfuegen() {
    for (const Feld &f : zeile_.felder) {
        if (f.merken.empty())
            continue;
        if (f.art == Feldart::Probe) {
            if (std::uint32_t *farbe = gemerkteFarbe(f.merken))
                *farbe = farbwert(probenfarbe(steuerelement(f.name), f.probe));
        } else if (QString *wert = gemerkterText(f.merken)) {
            *wert = wertVon(f.name);
        }
    }
}

void Feldtagdialog::regelnAnwenden(std::string_view ausloeser) {
    for (const Regel &r : zeile_.regeln) {
        if (r.ausloeser != ausloeser)
            continue;
        const bool trifft = gilt(r.bedingung);
        if (!trifft && r.sonst == Sonst::Unveraendert)
            continue;
        const bool an = trifft ? r.aktiv : !r.aktiv;
        for (const QString &ziel : teile(r.ziele)) {
            const std::string z = ziel.toStdString();
            if (QWidget *w = steuerelement(z))
                w->setEnabled(an);
            const auto [von, bis] = begleiter_.equal_range(z);
            for (auto it = von; it != bis; ++it)
                it->second->setEnabled(an);
        }
    }
}

} // namespace tarsk
