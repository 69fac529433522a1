#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

class QWidget;

namespace tarsk {

// Makes the tool windows of the main window follow it like child windows: they move with it and
// disappear while it is minimised (hidden, or minimised with it while a dialog stands over one).
// Qt keeps them above it and disables them with it by itself.
class Werkzeugfensterfuehrung : public QObject {
    Q_OBJECT
public:
    // Installs the guide on the main window once; later calls do nothing.
    static void einrichten(QWidget *hauptfenster);

    // The tool windows of the main window: its direct children that are tool windows.
    static std::vector<QWidget *> werkzeugfenster(QWidget *hauptfenster);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit Werkzeugfensterfuehrung(QWidget *hauptfenster);
    // Whether a shown dialog (a URL composer, a colour chooser) stands over the window.
    static bool haeltDialog(const QWidget *fenster);

    QWidget *hauptfenster_;
    // Windows hidden because the main window was minimised, shown again when it is restored.
    std::vector<QPointer<QWidget>> versteckt_;
};

} // namespace tarsk
