#pragma once

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <vector>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTimer;
class QToolButton;

namespace platform {
class RichEdit;
}

namespace platform {
class Klickfeld;
}

namespace tarsk {

class Bildfeld;
class Form2;
using platform::Klickfeld;
class Palettenleiste;

// The main window: MDI frame titled "Pelmo" with menus, bars and the scratch box.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(QWidget *parent = nullptr);
    ~MDIForm1() override;

    // Start-up: reads the options, sets the globals, shows the window.
    void laden();

    void keindokument();
    void dokumentda();
    void allesbeenden(const QString &formname);

    // Shows the document commands again (the close prompt needs them).
    void dokumentbefehleZeigen();
    void werkzeugfensterEntladen();
    // While the Quickviewer is active the open tool windows are hidden, then shown again.
    void werkzeugfensterVerbergen();
    void werkzeugfensterWiederZeigen();
    void quickhilfeaus();
    void quickhilfeein();

    // Makes a tool window a child of the main window and shows it modeless.
    void ontop(QWidget *zuladendeform);

    Form2 *aktivesDokument() const;
    std::vector<Form2 *> dokumente() const;
    Form2 *dokumentErzeugen();
    void dokumentZeigen(Form2 *dokument);
    QMdiArea *mdiArea() const { return area_; }

    // Every loaded window besides the documents, for the shut-down.
    void fensterGeladen(QWidget *fenster);
    QWidget *geladenesFenster(const QString &name) const;

    // A command, menu or toolbar button by name; an unknown name fails with error 5.
    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    QToolButton *knopf(const QString &name) const;
    bool hatAction(const QString &name) const { return actions_.count(name) > 0; }
    bool hatMenu(const QString &name) const { return menus_.count(name) > 0; }
    bool hatKnopf(const QString &name) const { return knoepfe_.count(name) > 0; }

    platform::RichEdit *Text2;
    Bildfeld *Pic;
    QWidget *leiste1;
    QWidget *leiste2;
    QWidget *leiste3;
    QWidget *Picture14;
    QLabel *Label3;
    Klickfeld *Label4;
    QTimer *Timer2;
    Klickfeld *Label2;
    Palettenleiste *paletten;
    QLabel *Label1 = nullptr;
    QTimer *Timer3 = nullptr;
    int hilfeknopf = 0; // the button the mouse last moved over

protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void menusBauen();
    void werkzeugleisteBauen();
    void quickhilfeBauen();
    void quickhilfeEinrichten();
    void widmungPruefen();
    void viewerVerbinden();
    // The editing commands and bars: gone while a page is viewed, back in the editor, the help
    // button moved along.
    void bearbeitungZeigen(bool zeigen);
    void viewerAktiviert(QWidget *viewer);
    void viewerDeaktiviert();

    QMdiArea *area_;
    QPointer<QMdiSubWindow> zeigen_; // shown while disabled, activated once enabled
    std::map<QString, QAction *> actions_;
    std::map<QString, QMenu *> menus_;
    std::map<QString, QToolButton *> knoepfe_;
    bool beendenlaeuft_ = false;
    bool beendet_ = false;
};

} // namespace tarsk
