/*
 * Lends the main window's widgets and callbacks to the rest of the program through one
 * process-wide registry, and tracks the other loaded windows. The main window calls rahmenSetzen
 * when it starts and rahmenLoesen when it goes; in between, the accessors give nullptr.
 */
#include "gemeinsam/fensterbuch.h"

#include "platform/controls/richedit.h"

#include <QMdiArea>
#include <QWidget>

namespace tarsk {

void Fensterbuch::rahmenSetzen(const Rahmen &rahmen) {
    rahmen_ = rahmen.fenster;
    flaeche_ = rahmen.flaeche;
    ablage_ = rahmen.ablage;
    fortschritt_ = rahmen.fortschritt;
    aktiv_ = rahmen.aktivesDokument;
    erzeugen_ = rahmen.dokumentErzeugen;
    geladen_.clear();
}

void Fensterbuch::rahmenLoesen(QWidget *rahmen) {
    // A frame other than the registered one leaves the registry alone, so an old main window going
    // late cannot clear a newer one's entries.
    if (rahmen_ != rahmen)
        return;
    rahmen_.clear();
    flaeche_.clear();
    ablage_.clear();
    fortschritt_ = nullptr;
    aktiv_ = nullptr;
    erzeugen_ = nullptr;
    geladen_.clear();
}

QWidget *Fensterbuch::rahmen() const {
    return rahmen_;
}

QMdiArea *Fensterbuch::flaeche() const {
    return flaeche_;
}

platform::RichEdit *Fensterbuch::ablage() const {
    return ablage_;
}

void Fensterbuch::fensterGeladen(QWidget *fenster) {
    // Entries of destroyed windows are dropped first, so the list does not grow with every load.
    std::erase_if(geladen_, [](const QPointer<QWidget> &w) { return w.isNull(); });
    geladen_.emplace_back(fenster);
}

QWidget *Fensterbuch::geladenesFenster(const QString &name) const {
    // The newest of that name: an older one is an unloaded window waiting for its deletion.
    for (auto it = geladen_.rbegin(); it != geladen_.rend(); ++it)
        if (*it && (*it)->objectName() == name)
            return *it;
    return nullptr;
}

Fensterbuch &fensterbuch() {
    static Fensterbuch buch;
    return buch;
}

} // namespace tarsk
