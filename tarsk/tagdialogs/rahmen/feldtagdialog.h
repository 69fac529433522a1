#pragma once

#include "rahmen/dialogzeile.h"
#include "rahmen/tagdialog.h"

#include <QString>

#include <initializer_list>
#include <map>
#include <set>
#include <vector>

class QBoxLayout;
class QFrame;
class QPushButton;

namespace tarsk {

// A tag dialog built from its row of the dialog table: the row's fields as controls, its
// snippet from the row's pieces, its enabling rules, remembered values and URL and colour
// buttons.
class Feldtagdialog : public Tagdialog {
    Q_OBJECT
public:
    explicit Feldtagdialog(const Dialogzeile &zeile);

    const Dialogzeile &zeile() const { return zeile_; }

    // The control of that name (a field, a frame button, a named label), or nullptr.
    QWidget *steuerelement(std::string_view name) const;
    template <class T> T *feld(std::string_view name) const {
        return qobject_cast<T *>(steuerelement(name));
    }

    // A field's value as the snippet writes it; empty for a control that has none.
    QString wertVon(std::string_view name) const;
    bool gilt(const Bedingung &bedingung) const;

protected:
    std::optional<QString> snippet() override;
    void startwerte() override;
    void nachEinfuegen() override;
    bool fokusZurueck() const override { return zeile_.fokusZurueck; }

    // Runs the enabling rules of the row that the control starts.
    void regelnAnwenden(std::string_view ausloeser);
    // The text of pieces of the dialog's own, written as the row's snippet is.
    QString stueckeText(std::span<const Stueck> stuecke) const;
    // The named controls move into one box where the first of them stood: one above the
    // other, side by side, or all in one place (the dialog shows one of them at a time).
    enum class Anordnung { Untereinander, Nebeneinander, AnEinerStelle };
    QFrame *zusammenlegen(std::initializer_list<std::string_view> namen, Anordnung anordnung);

private:
    void bauen();
    QWidget *feldBauen(const Feld &feld, QWidget *eltern, QBoxLayout *spalte);
    QPushButton *knopfBauen(const Feld &feld, QWidget *eltern);
    void farbeWaehlenFuer(const Feld &feld);
    void schriftWaehlenFuer(const Feld &feld);
    QWidget *groesseBauen(const Feld &feld, QWidget *eltern);
    const Feld *feldzeile(std::string_view name) const;
    QString stueckText(const Stueck &stueck) const;

    const Dialogzeile &zeile_;
    std::map<std::string_view, QWidget *, std::less<>> steuerelemente_;
    // Labels that follow their control's enabled state.
    std::multimap<std::string_view, QWidget *, std::less<>> begleiter_;
    std::set<std::string_view, std::less<>> markiert_;
};

} // namespace tarsk
