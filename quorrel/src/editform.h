#pragma once

#include "befehle.h"

#include <QFont>
#include <QWidget>

#include <vector>

class QAction;
class QMdiSubWindow;
class QMenu;

namespace platform {
class Memo;
}

namespace quorrel {

// The most characters a document may hold; a larger file is not opened.
constexpr qsizetype memoKapazitaet = 2 * 1024 * 1024;

// A document window: the memo holding the document, its file name, and its menus, which the
// frame shows in its menu bar while the window is current. It does not know its frame: what the
// frame must do it announces as signals.
class EditForm : public QWidget {
    Q_OBJECT
public:
    explicit EditForm(QWidget *parent = nullptr);

    platform::Memo *Editor;
    QString FileName;

    // The ten menus in the order the menu bar shows them.
    const std::vector<QMenu *> &menues() const { return menues_; }
    QMenu *PopupMenu1;
    QMenu *Neu1; // filled by the frame
    QAction *Ausschneiden1, *Kopieren1, *Einfuegen1, *Loeschen1, *AllesMarkieren1;
    QAction *Cut1, *Copy1, *Paste1;
    QAction *Linksbuendig1, *Rechtsbuendig1, *Zentriert1, *Zeilenumbruch1;

    bool LoadEditorFile(const QString &path);
    // False when the document was not written.
    bool Save1Click();
    bool Saveas1Click();
    void Print1Click();
    // True when the window may close: unchanged, answered Nein, or saved.
    bool CloseQuery();
    void ohneFrageSchliessen();
    void loeschen();
    QMdiSubWindow *unterfenster() const;

signals:
    void oeffnenGewaehlt();
    void testenGewaehlt();
    void browserEinstellenGewaehlt();
    void beendenGewaehlt();
    // A command that needs the frame (a dialog or a tool window) was chosen.
    void befehlGewaehlt(const quorrel::Befehl &befehl);
    // The print dialog was confirmed.
    void druckenGewaehlt(const QStringList &lines);
    void geschlossen(quorrel::EditForm *dokument);
    // The text was written to the file `FileName`.
    void gespeichert(quorrel::EditForm *dokument);

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMenu *menue(const QString &titel);
    void menuesBauen();
    void befehlsmenuesBauen();
    void bearbeitenFreigeben();
    void ausrichten(QAction *gewaehlt);
    void schriftWaehlen();
    void meldung(const QString &text);
    static QString zuGross();

    std::vector<QMenu *> menues_;
    QFont letzteSchrift_;
    bool ohneFrage_ = false;
};

} // namespace quorrel
