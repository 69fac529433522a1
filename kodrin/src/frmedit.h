#pragma once

#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QPointer>

#include <functional>

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;

namespace kodrin {

class frmChild;
struct Einfuegung;
enum class Fokus;

// The main window: the frame of the document windows and the whole command surface.
class frmEdit : public QMainWindow {
    Q_OBJECT
public:
    explicit frmEdit(QWidget *parent = nullptr);
    ~frmEdit() override;

    // Shows the window and, once, the information box.
    void starten();

    QAction *action(const QString &name) const;
    QMenu *menu(const QString &name) const;
    QToolBar *Toolbar1 = nullptr;
    QToolBar *Toolbar2 = nullptr;
    QMdiArea *mdiArea = nullptr;
    // The toolbar button at an index counted from 1, separators included.
    QAction *knopf(int leiste, int index) const;
    void toolbarKlick(int leiste, int index);

    void Offen();
    void keinDokument();
    void DokumentAktivieren(frmChild *dokument);
    frmChild *aktivesDokument() const;
    // The open document windows, oldest first.
    QList<frmChild *> dokumente() const;

    bool OpenFile(const QString &File);
    bool SaveFile(const QString &File);

    QString ProgrammPfad;
    QPointer<frmChild> AktuellesDokument;

    // Calls of the document windows.
    void textFokus(frmChild *dokument);
    void undoErlauben(bool an);
    void bearbeitenMenueZeigen(const QPoint &global);
    bool schliessenErlaubt(frmChild *dokument);
    // Replaces the document's selection by an inserted text: changed, undo on, focus moved.
    void einsetzen(frmChild *dokument, const QString &text, Fokus fokus);
    void dokumentGeschlossen(frmChild *dokument);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void menusBauen();
    void werkzeugleistenBauen();
    QWidget *zweiSpalten(const QList<QAction *> &knoepfe);
    void statusleisteBauen();
    void befehleVerbinden();
    std::function<void()> dialogBefehl(void (*befehl)(frmEdit &, frmChild &));
    void informationZeigen();

    frmChild *neuesFenster(const QString &caption);
    void aktiviert(frmChild *dokument);
    bool speichernUnter(frmChild *dokument, const QString &vorschlag);
    bool SaveFile(frmChild *dokument, const QString &File);
    QString dateiDialog(bool speichern, const QString &title, const QString &filter,
                        const QString &vorschlag);

    void mnu_Neu();
    void mnu_Load();
    void mnu_Save();
    void mnu_SaveAs();
    void mnu_doku();
    void mnu_PrintDialog();
    void mnu_PrinterConfig();
    void mnu_ende();
    void mnu_hilfe();
    void formatWaehlen(bool htm);

    void mnu_Undo();
    void mnu_Cut();
    void mnu_Copy();
    void mnu_insert();
    void mnu_delcopy();
    void mnu_Mark();
    void mnu_Unmark();
    void ausschneidenOderKopieren(bool ausschneiden);
    void einfuegen(const Einfuegung &befehl);

    QMap<QString, QAction *> actions_;
    QMap<QString, std::function<void()>> befehle_;
    QMap<QString, QMenu *> menus_;
    QList<QAction *> knoepfe_[2];
    QList<QPointer<frmChild>> Dokumente;
    QString dialogName_; // the common dialog keeps the name it last held
    QLabel *statusBild_ = nullptr;
    QLabel *statusText_ = nullptr;
};

} // namespace kodrin
