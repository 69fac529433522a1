#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tarsk {

class MDIForm1;

// Watches the mouse for the quick help of the main window: movement over a button that carries
// the properties "hilfeknopf" (its number) and "Tag" (its text) arms the help; movement over
// the own background of a bar, a palette panel or the document area switches it off; movement
// over the label hides it.
class Quickhilfefilter : public QObject {
    Q_OBJECT
public:
    explicit Quickhilfefilter(MDIForm1 *main);

    // Watches the bars, their buttons and panels (now and when added later), the document
    // area's background and the label.
    void einrichten(QWidget *leiste1, QWidget *leiste2, QWidget *leiste3, QWidget *flaeche,
                    QWidget *label);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void beobachten(QWidget *widget);
    void kindBeobachten(QWidget *leiste, QWidget *kind);
    bool istHintergrund(const QWidget *widget) const;
    bool istLeiste(const QWidget *widget) const;

    MDIForm1 *main_;
    QPointer<QWidget> leiste1_, leiste2_, leiste3_, flaeche_, label_;
};

} // namespace tarsk
