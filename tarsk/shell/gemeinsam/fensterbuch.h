#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <vector>

class QMdiArea;
class QWidget;

namespace platform {
class RichEdit;
}

namespace tarsk {

class Bildfeld;
class Form2;

// What the main window lends the windows below it, so that they need not know it: itself as
// the parent of boxes and dialogs, its MDI area, its hidden scratch box, and the list of every
// window loaded besides the documents. The main window fills it in and clears it when it goes.
class Fensterbuch : public QObject {
    Q_OBJECT
public:
    // A new frame starts with no loaded windows.
    struct Rahmen {
        QWidget *fenster;
        QMdiArea *flaeche;
        platform::RichEdit *ablage;
        Bildfeld *fortschritt;
        std::function<Form2 *()> aktivesDokument;
        std::function<Form2 *()> dokumentErzeugen;
    };
    void rahmenSetzen(const Rahmen &rahmen);
    void rahmenLoesen(QWidget *rahmen);

    QWidget *rahmen() const;
    QMdiArea *flaeche() const;
    // The scratch box where snippets are coloured before they go into a document.
    platform::RichEdit *ablage() const;
    // The progress box of the toolbar.
    Bildfeld *fortschritt() const { return fortschritt_; }
    // The document the frame counts as active, or nullptr.
    Form2 *aktivesDokument() const { return aktiv_ ? aktiv_() : nullptr; }
    // A new, still hidden document window in the frame; nullptr without a frame.
    Form2 *dokumentErzeugen() const { return erzeugen_ ? erzeugen_() : nullptr; }

    void fensterGeladen(QWidget *fenster);
    // The newest loaded window of that name, or nullptr.
    QWidget *geladenesFenster(const QString &name) const;
    std::vector<QPointer<QWidget>> geladeneFenster() const { return geladen_; }

signals:
    // A tool window asks to be shown modeless above the frame.
    void obenZeigen(QWidget *fenster);
    // A document is about to come: the frame shows its document commands.
    void dokumentKommt();
    // A new document is to be shown in front, maximised.
    void dokumentZeigen(Form2 *dokument);
    // The Quickviewer is loaded, before it enters the area: the frame listens to it.
    void viewerGeladen(QWidget *viewer);

private:
    QPointer<QWidget> rahmen_;
    QPointer<QMdiArea> flaeche_;
    QPointer<platform::RichEdit> ablage_;
    Bildfeld *fortschritt_ = nullptr;
    std::function<Form2 *()> aktiv_;
    std::function<Form2 *()> erzeugen_;
    std::vector<QPointer<QWidget>> geladen_;
};

Fensterbuch &fensterbuch();

} // namespace tarsk
