#pragma once

#include "befehle.h"
#include "vorlagen.h"

#include <QColor>
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <optional>
#include <vector>

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QStatusBar;
class QToolButton;

namespace quorrel {

class AboutBox;
class EditForm;
class Knopftafel;
class LinkForm;
class QuickPageForm;
class TExecFile;

// The main window: three panels of speed buttons, the document windows, the status bar showing
// the hint under the mouse pointer, and a menu bar that takes in the active document's menus.
class FrameForm : public QMainWindow {
    Q_OBJECT
public:
    explicit FrameForm(QWidget *parent = nullptr);
    ~FrameForm() override;

    QString BrowserPath;
    LinkForm *linkForm = nullptr;
    AboutBox *aboutBox = nullptr;
    QuickPageForm *quickPageForm = nullptr;
    QuickWerte Quick; // the Quick Page values, for the run
    TExecFile *Executer;

    Knopftafel *Panel1;
    Knopftafel *Panel2;
    Knopftafel *Panel3;
    QStatusBar *StatusBar;
    QMdiArea *mdiArea() const { return mdiArea_; }

    QMenu *Datei;
    QMenu *Fenster;
    QMenu *Hilfe;

    void ButtonCheck();
    void ButtonOn();
    void ButtonOFF();
    void ShowHint(const QString &hint);

    // The current sub-window's document; a modal dialog in front does not change it.
    EditForm *aktivesDokument() const;
    // The open document windows in the order they were created.
    std::vector<EditForm *> dokumente() const;
    EditForm *neuesDokument();

    void Open1Click();
    void HTMLDokument1Click();
    void FrameIndexdatei1Click();
    void QuickPage1Click();
    void Browsereinstellen1Click();
    void SpeedButton37Click();
    // Asks for a colour; one of the table sets the text, anything else leaves it as it was.
    void FarbeHex(QString &text);
    void TextDrucken(const QStringList &lines);
    // The command of a button's row, for the active document.
    void ausfuehren(const Befehl &befehl);
    // The three new-document items, for the frame's and every document window's menu.
    void neuEintraegeAnfuegen(QMenu *neu);

    QToolButton *knopf(const QString &name) const;
    std::vector<QToolButton *> speedButtons() const;

    // A document window has agreed to close.
    void dokumentGeschlossen(EditForm *dokument);
    // Another window of the file just written holds a text that is now in no file.
    void dateiGeschrieben(EditForm *dokument);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool event(QEvent *event) override;

private:
    void menuesBauen();
    void fensterAktiviert(QMdiSubWindow *fenster);
    void menuesZeigen(EditForm *dokument);
    // The open dialog, which keeps the last chosen name from one use to the next.
    std::optional<QString> oeffnenDialog(const QString &filter, const QString &endung);
    void vorlageOeffnen(const QStringList &zeilen);
    void grafikEinfuegen(EditForm &dokument);
    void linkEinfuegen(EditForm &dokument, bool mitGrafik);

    QMdiArea *mdiArea_;
    std::vector<QPointer<EditForm>> dokumente_;
    QString letzterName_;      // the open dialog keeps the last chosen name
    QColor farbe_ = Qt::black; // the colour dialog opens on the colour confirmed last
};

} // namespace quorrel
