/*
 * Builds a tag dialog's controls from a Dialogzeile row and writes the dialog's snippet from the
 * row's pieces. The constructor runs bauen, which creates each field through feldBauen, knopfBauen
 * and groesseBauen, registers it by name in steuerelemente_ and connects the rule triggers. Later,
 * startwerte loads remembered values and runs the rules, snippet checks the row's insert condition
 * and joins the pieces through stueckText, and nachEinfuegen writes fields back to the remembered
 * globals. wertVon and gilt are the readers that pieces, rules and conditions share. The dialog
 * keeps a reference to the row and string_views and lambda captures into it, so the row must
 * outlive the dialog.
 */
#include "rahmen/feldtagdialog.h"

#include "gemeinsam/qtext.h"
#include "rahmen/farbtext.h"
#include "rahmen/gemerkt.h"
#include "rahmen/schieber.h"
#include "rahmen/schriftwahl.h"
#include "url/urleingabe.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace tarsk {
namespace {

QStringList teile(std::string_view liste) {
    // An empty list gives no items, rather than the single empty item that split would return.
    return liste.empty() ? QStringList() : qtext(liste).split(u'|');
}

// Copies the view because a string_view need not end in a null; constData then gives a terminated
// C string.
QByteArray name(std::string_view s) {
    return QByteArray(s.data(), qsizetype(s.size()));
}

// Kinds that get a separate QLabel above the control; checks, options, buttons, samples and plain
// labels show their label text themselves.
bool mitLabelDarueber(Feldart art) {
    return art == Feldart::Text || art == Feldart::Mehrzeilig || art == Feldart::Combo ||
           art == Feldart::Liste || art == Feldart::Groesse || art == Feldart::Listenfeld;
}

// Takes the control out of the layout or the nested layout that holds it.
bool ausLayoutNehmen(QLayout *layout, QWidget *w) {
    // Searches depth-first into nested layouts. takeAt removes the item without deleting the
    // widget, and only the item is deleted.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem *item = layout->itemAt(i);
        if (item->widget() == w) {
            delete layout->takeAt(i);
            return true;
        }
        if (item->layout() && ausLayoutNehmen(item->layout(), w))
            return true;
    }
    return false;
}

// A button that sits beside its field rather than on a line of its own.
bool nebenFeld(const Feld &f) {
    return f.art == Feldart::UrlKnopf || (f.art == Feldart::Knopf && !f.ziel.empty());
}

} // namespace

// The name() temporaries live until the end of the full expression, so their C strings stay valid
// while Tagdialog's constructor runs.
Feldtagdialog::Feldtagdialog(const Dialogzeile &zeile)
    : Tagdialog(qtext(zeile.form), qtext(zeile.caption), name(zeile.ok).constData(),
                name(zeile.abbrechen).constData()),
      zeile_(zeile) {
    if (!zeile.okStandard) {
        // Qt would make it the default again whenever it has the focus.
        okKnopf()->setDefault(false);
        okKnopf()->setAutoDefault(false);
    }
    bauen();
}

void Feldtagdialog::bauen() {
    QGroupBox *rahmen = nullptr;
    std::string_view rahmenname;
    for (const Feld &f : zeile_.felder) {
        // A side button whose target field exists is skipped here and built by feldBauen for that
        // target; a target name that matches no field gets the button a line of its own.
        if (nebenFeld(f) && feldzeile(f.ziel))
            continue; // built beside its field
        QWidget *eltern = this;
        QBoxLayout *spalte = felder();
        // Fields of one group must follow each other: a group name that comes back after another
        // group or an ungrouped field starts a second QGroupBox.
        if (!f.gruppe.empty()) {
            if (!rahmen || rahmenname != f.gruppe) {
                rahmen = new QGroupBox(qtext(f.gruppe), this);
                rahmen->setObjectName(qtext(f.gruppe));
                rahmen->setLayout(new QVBoxLayout);
                rahmenname = f.gruppe;
                felder()->addWidget(rahmen);
            }
            eltern = rahmen;
            // The box's layout is always the QVBoxLayout set when the box was made.
            spalte = static_cast<QBoxLayout *>(rahmen->layout());
        } else {
            rahmen = nullptr;
        }
        feldBauen(f, eltern, spalte);
    }
    // Done in a second pass because the sample label named by ziel may be built after its button.
    for (const Feld &f : zeile_.felder)
        if (f.art == Feldart::Schriftknopf)
            if (auto *probe = feld<QLabel>(f.ziel))
                schriftprobeGestalten(probe);
    // A trigger that is neither a button, a combo nor a line edit gets no connection, and its
    // rules run only from startwerte. Two rules with the same trigger make two connections, and
    // each runs all rules of that trigger.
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
    // Focus goes to the first field of the row, found by name even when it was built beside
    // another field.
    if (!zeile_.felder.empty())
        if (QWidget *erstes = steuerelement(zeile_.felder.front().name))
            erstes->setFocus();
}

// Creates the control, registers it under its name, puts an optional label above it and lays out
// one horizontal line: control, size display, unit label, then any side buttons aimed at it.
// Returns the control.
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
        // Index -1 leaves the combo blank, so its value reads as empty until the user picks or
        // types something.
        combo->setCurrentIndex(-1);
        w = combo;
        break;
    }
    case Feldart::Check: {
        auto *check = new QCheckBox(qtext(f.label), eltern);
        check->setChecked(f.start);
        w = check;
        break;
    }
    case Feldart::Option: {
        auto *option = new QRadioButton(qtext(f.label), eltern);
        option->setChecked(f.start);
        w = option;
        break;
    }
    case Feldart::UrlKnopf:
    case Feldart::Farbknopf:
    case Feldart::Knopf:
        w = knopfBauen(f, eltern);
        break;
    case Feldart::Listenfeld:
        w = new QListWidget(eltern);
        break;
    case Feldart::Probe: {
        auto *probe = new QLabel(qtext(f.label), eltern);
        probe->setAlignment(Qt::AlignCenter);
        // f.farbe is a 0x00BBGGRR value, turned into a QColor here.
        probenfarbeSetzen(probe, f.probe, farbeAusWert(f.farbe));
        if (f.probe == Probe::Hintergrund && f.label.empty()) {
            // A sample box without text: a framed area large enough to see its colour.
            probe->setFrameShape(QFrame::Box);
            probe->setMinimumHeight(24);
        }
        w = probe;
        break;
    }
    case Feldart::Text0:
        w = new QLabel(qtext(f.label), eltern);
        break;
    case Feldart::Groesse:
        w = groesseBauen(f, eltern);
        break;
    case Feldart::Schriftknopf:
        w = knopfBauen(f, eltern);
        break;
    }
    // A later field with the same name replaces the earlier entry. For buttons this sets again the
    // entry knopfBauen already made.
    w->setObjectName(qtext(f.name));
    if (f.breite > 0)
        w->setMinimumWidth(f.breite);
    steuerelemente_[f.name] = w;

    if (mitLabelDarueber(f.art) && !f.label.empty()) {
        auto *label = new QLabel(qtext(f.label), eltern);
        if (!f.labelname.empty())
            label->setObjectName(qtext(f.labelname));
        // The buddy lets the label's mnemonic move focus to the control; begleiter_ records the
        // label so that rules hide or disable it together with its control.
        label->setBuddy(w);
        spalte->addWidget(label);
        begleiter_.emplace(f.name, label);
    }
    auto *reihe = new QHBoxLayout;
    reihe->addWidget(w, 1);
    // groesseBauen registered the size display under f.ziel, so it sits to the right of the
    // slider.
    if (f.art == Feldart::Groesse)
        reihe->addWidget(steuerelement(f.ziel));
    if (!f.einheit.empty()) {
        auto *einheit = new QLabel(qtext(f.einheit), eltern);
        reihe->addWidget(einheit);
        begleiter_.emplace(f.name, einheit);
    }
    // The whole row is scanned, so a side button may stand before or after its field in the row.
    for (const Feld &k : zeile_.felder)
        if (nebenFeld(k) && k.ziel == f.name)
            reihe->addWidget(knopfBauen(k, eltern));
    spalte->addLayout(reihe);
    return w;
}

QPushButton *Feldtagdialog::knopfBauen(const Feld &f, QWidget *eltern) {
    QPushButton *k = knopf(name(f.name).constData(), qtext(f.label), eltern);
    // Each chooser kind gets its own click handler; a plain Knopf or URL-less button gets only the
    // focus handler below.
    if (f.art == Feldart::Farbknopf)
        connect(k, &QPushButton::clicked, this, [this, &f] { farbeWaehlenFuer(f); });
    else if (f.art == Feldart::Schriftknopf)
        connect(k, &QPushButton::clicked, this, [this, &f] { schriftWaehlenFuer(f); });
    else if (f.art == Feldart::UrlKnopf)
        connect(k, &QPushButton::clicked, this,
                [this, &f] { urleingabe::zeigen(this, f.url, feld<QLineEdit>(f.ziel)); });
    // The window manager gives the focus to the main window when a modal chooser closes: the
    // dialog takes it back, so that the user goes on typing and Enter is its OK.
    connect(k, &QPushButton::clicked, this, [this] { activateWindow(); });
    steuerelemente_[f.name] = k;
    return k;
}

void Feldtagdialog::farbeWaehlenFuer(const Feld &f) {
    // ziel lists sample names split by |. The chooser sets the first sample, and its resulting
    // colour is then copied to every listed sample, looked up by object name. For ziel "a|b": the
    // chooser sets a, then a and b both get a's colour.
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
    // Marking the button's name lets a Markiert condition tell that a colour was chosen in this
    // dialog.
    markiert_.insert(f.name);
}

// A slider from -10 to 10, starting at 0, and a bold label registered under f.ziel that shows its
// value through groessentext; wertVon reads the label, not the slider.
QWidget *Feldtagdialog::groesseBauen(const Feld &f, QWidget *eltern) {
    auto *schieber = new QScrollBar(Qt::Horizontal, eltern);
    schieber->setRange(-10, 10);
    schieber->setValue(0);
    schieber->setMinimumWidth(120);
    tastenbedienbar(*schieber);
    auto *anzeige = new QLabel(groessentext(0), eltern);
    anzeige->setObjectName(qtext(f.ziel));
    anzeige->setAlignment(Qt::AlignCenter);
    anzeige->setMinimumWidth(30);
    QFont fett = anzeige->font();
    fett.setBold(true);
    anzeige->setFont(fett);
    steuerelemente_[f.ziel] = anzeige;
    // The label is the context object, so the connection ends when the label is destroyed.
    connect(schieber, &QScrollBar::valueChanged, anzeige,
            [anzeige](int wert) { anzeige->setText(groessentext(wert)); });
    return schieber;
}

void Feldtagdialog::schriftWaehlenFuer(const Feld &f) {
    // Marks only when a sample label exists and a font was actually chosen.
    if (auto *probe = feld<QLabel>(f.ziel); probe && schriftWaehlen(this, probe))
        markiert_.insert(f.name);
}

// The built controls are searched first, then the dialog's descendants by object name; an empty
// name gives nullptr without a search.
QWidget *Feldtagdialog::steuerelement(std::string_view name) const {
    const auto it = steuerelemente_.find(name);
    if (it != steuerelemente_.end())
        return it->second;
    // The frame's buttons and named labels.
    return name.empty() ? nullptr : findChild<QWidget *>(qtext(name));
}

// Linear search; with two fields of the same name, the first one wins here.
const Feld *Feldtagdialog::feldzeile(std::string_view name) const {
    for (const Feld &f : zeile_.felder)
        if (f.name == name)
            return &f;
    return nullptr;
}

// Text-bearing controls are read by their type first; only other controls fall back to the field's
// kind: a sample as #RRGGBB, a size field as its display text, a font button as its sample's
// family. A list gives text only when its current item is also selected.
QString Feldtagdialog::wertVon(std::string_view name) const {
    QWidget *w = steuerelement(name);
    if (auto *zeile = qobject_cast<QLineEdit *>(w))
        return zeile->text();
    if (auto *box = qobject_cast<QPlainTextEdit *>(w))
        return mehrzeilig(box);
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->currentText();
    if (auto *liste = qobject_cast<QListWidget *>(w))
        return liste->currentItem() && liste->currentItem()->isSelected()
                   ? liste->currentItem()->text()
                   : QString();
    const Feld *f = feldzeile(name);
    if (f && f->art == Feldart::Probe)
        return farbtext(probenfarbe(w, f->probe));
    if (f && f->art == Feldart::Groesse)
        if (auto *anzeige = feld<QLabel>(f->ziel))
            return anzeige->text();
    if (f && f->art == Feldart::Schriftknopf)
        if (auto *probe = feld<QLabel>(f->ziel))
            return probe->font().family();
    return QString();
}

// A missing control counts as unchecked and not enabled: Angehakt, Aktiv and NichtAktiv are false
// and NichtAngehakt is true.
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
        // isEnabledTo(this) ignores the dialog's own state but counts disabled parents inside it,
        // such as a group box.
        return w && w->isEnabledTo(this);
    }
    case Wenn::NichtAktiv: {
        QWidget *w = steuerelement(b.feld);
        return w && !w->isEnabledTo(this);
    }
    case Wenn::Markiert:
        return markiert_.count(b.feld) > 0;
    case Wenn::NichtNull:
        // A value of 0, an empty value or any text toInt cannot read counts as zero.
        return wertVon(b.feld).toInt() != 0;
    case Wenn::TextIn:
        // The value must equal one entry exactly; an empty list matches nothing.
        return teile(b.werte).contains(wertVon(b.feld));
    }
    return false;
}

QString Feldtagdialog::stueckText(const Stueck &s) const {
    // All conditions must hold; one failing condition makes the whole piece empty.
    for (const Bedingung &b : s.bedingungen)
        if (!gilt(b))
            return QString();
    switch (s.art) {
    case Stueckart::Literal:
        return qtext(s.text);
    case Stueckart::Wert:
        return wertVon(s.feld);
    case Stueckart::Gemerkt: {
        const QString *wert = gemerkterText(s.feld);
        return wert ? *wert : QString();
    }
    case Stueckart::Attribut:
        return Snippet().alwaysAttribute(qtext(s.text), wertVon(s.feld), s.quoting).text();
    case Stueckart::Wahl: {
        // Without a field, the first checked option among the mappings picks the text; with a
        // field, its value is compared exactly with each wahl. No match gives empty text.
        if (s.feld.empty()) {
            for (const Zuordnung &z : s.zuordnungen)
                if (auto *option = feld<QAbstractButton>(z.wahl); option && option->isChecked())
                    return qtext(z.text);
            return QString();
        }
        const QString gewaehlt = wertVon(s.feld);
        for (const Zuordnung &z : s.zuordnungen)
            if (qtext(z.wahl) == gewaehlt)
                return qtext(z.text);
        return QString();
    }
    }
    return QString();
}

std::optional<QString> Feldtagdialog::snippet() {
    // A failing insert condition gives nullopt, which is not the same as an empty snippet.
    if (!gilt(zeile_.einfuegen))
        return std::nullopt;
    return stueckeText(zeile_.snippet);
}

QString Feldtagdialog::stueckeText(std::span<const Stueck> stuecke) const {
    QString markup;
    for (const Stueck &s : stuecke)
        markup += stueckText(s);
    return markup;
}

// The first control found replaces itself in felder() with the box, later ones are taken out of
// their layouts, and all go into the box's grid. Names with no control are skipped and do not
// advance n. For Untereinander with a and b: a goes to (0,0) and b to (1,0); AnEinerStelle puts
// every control at (0,0).
QFrame *Feldtagdialog::zusammenlegen(std::initializer_list<std::string_view> namen,
                                     Anordnung anordnung) {
    auto *box = new QFrame(this);
    auto *gitter = new QGridLayout(box);
    gitter->setContentsMargins(0, 0, 0, 0);
    int n = 0;
    for (std::string_view name : namen) {
        QWidget *w = steuerelement(name);
        if (!w)
            continue;
        if (n == 0)
            delete felder()->replaceWidget(w, box);
        else
            ausLayoutNehmen(felder(), w);
        gitter->addWidget(w, anordnung == Anordnung::Untereinander ? n : 0,
                          anordnung == Anordnung::Nebeneinander ? n : 0, Qt::AlignTop);
        ++n;
    }
    return box;
}

void Feldtagdialog::startwerte() {
    // Line edits and combos take remembered texts and samples take remembered colours; a name that
    // is not remembered leaves the control as built.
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
    // Runs after the values are in place, so the first enabled state matches them. A trigger named
    // by several rules has all its rules run once per rule.
    for (const Regel &r : zeile_.regeln)
        regelnAnwenden(r.ausloeser);
}

// Writes the current value of each field that has a merken name back into its remembered global,
// colours as 0x00BBGGRR; unknown names are ignored.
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

// When a rule's condition holds, its targets get aktiv; when it fails they get the opposite,
// unless sonst is Unveraendert. sichtbar picks showing over enabling. For example, with aktiv
// true, a failing condition and sonst not Unveraendert, the targets are disabled.
void Feldtagdialog::regelnAnwenden(std::string_view ausloeser) {
    for (const Regel &r : zeile_.regeln) {
        if (r.ausloeser != ausloeser)
            continue;
        const bool trifft = gilt(r.bedingung);
        if (!trifft && r.sonst == Sonst::Unveraendert)
            continue;
        const bool an = trifft ? r.aktiv : !r.aktiv;
        // ziele lists target names split by |.
        for (const QString &ziel : teile(r.ziele)) {
            const std::string z = ziel.toStdString();
            auto setzen = [&r, an](QWidget *w) {
                if (!r.sichtbar) {
                    w->setEnabled(an);
                    return;
                }
                // A hidden control keeps its place, as on a form: nothing else moves.
                QSizePolicy politik = w->sizePolicy();
                politik.setRetainSizeWhenHidden(true);
                w->setSizePolicy(politik);
                w->setVisible(an);
            };
            if (QWidget *w = steuerelement(z))
                setzen(w);
            // Companion labels follow their control, so a field that is hidden or disabled takes
            // its label and unit label along.
            const auto [von, bis] = begleiter_.equal_range(z);
            for (auto it = von; it != bis; ++it)
                setzen(it->second);
        }
    }
}

} // namespace tarsk
