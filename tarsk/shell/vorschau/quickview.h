#pragma once

#include <QWidget>

namespace platform {
class HtmlView;
}

namespace tarsk {

// The Quickviewer: an MDI child that shows the active document's page from a copy in
// tarsk.tmp. While it is the active child the main window looks like a viewer.
class Quickview : public QWidget {
    Q_OBJECT
public:
    explicit Quickview(QWidget *parent = nullptr);

    platform::HtmlView *HTML1;

    // The preview command: writes the active document out and shows it here.
    static void vorschauquick();
    // The copy in the user's runtime folder, the one that closing the viewer deletes; "" when
    // that folder cannot be had.
    static QString tempPfad();

signals:
    void mausBewegt();
    // It became the area's current child, or stopped being it (closing included).
    void aktiviert();
    void deaktiviert();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void aktivierungPruefen();

    bool aktiv_ = false;
    bool entladen_ = false;
};

} // namespace tarsk
