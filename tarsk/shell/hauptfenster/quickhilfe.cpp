// The quick help of the main window: a yellow label naming the button the mouse rests on.
#include "hauptfenster/mdiform1.h"
#include "hauptfenster/quickhilfefilter.h"
#include "platform/controls/richedit.h"

#include <QLabel>
#include <QMdiArea>
#include <QTimer>

namespace tarsk {

// Must run before quickhilfeEinrichten, which raises Label1 and hands it to the filter. Label1 is
// a hidden child of leiste1; Timer3 repeats every 650 ms, calling quickhilfeein until
// quickhilfeaus stops it.
void MDIForm1::quickhilfeBauen() {
    Label1 = new QLabel(leiste1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAutoFillBackground(true);
    QPalette farben = Label1->palette();
    farben.setColor(QPalette::Window, QColor(0xFF, 0xFF, 0xC0));
    farben.setColor(QPalette::WindowText, platform::windowTextColor());
    Label1->setPalette(farben);
    Label1->setFrameStyle(QFrame::Box | QFrame::Plain);
    Label1->setLineWidth(1);
    QFont schrift(QStringLiteral("MS Sans Serif"));
    schrift.setPointSizeF(8.25);
    schrift.setBold(true);
    Label1->setFont(schrift);
    Label1->hide();

    Timer3 = new QTimer(this);
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer3->setInterval(650);
    connect(Timer3, &QTimer::timeout, this, &MDIForm1::quickhilfeein);
}

void MDIForm1::quickhilfeEinrichten() {
    Label1->raise();
    // Reuses a filter that already exists, so a second call does not install a second one.
    auto *filter = findChild<Quickhilfefilter *>();
    if (!filter)
        filter = new Quickhilfefilter(this);
    filter->einrichten(leiste1, leiste2, leiste3, area_->viewport(), Label1);
}

void MDIForm1::quickhilfeein() {
    QWidget *knopf = nullptr;
    // Searches leiste1, then leiste3, for the first widget whose "hilfeknopf" property equals
    // hilfeknopf; a hilfeknopf of 0 matches nothing.
    for (QWidget *leiste : {leiste1, leiste3})
        for (QWidget *w : leiste->findChildren<QWidget *>())
            if (!knopf && hilfeknopf != 0 && w->property("hilfeknopf").isValid() &&
                w->property("hilfeknopf").toInt() == hilfeknopf)
                knopf = w;
    if (!knopf)
        return;
    const QString text = knopf->property("Tag").toString();
    // The timer keeps firing, so an unchanged text returns early and the label is not moved again
    // on each tick.
    if (Label1->text() == text)
        return;
    Label1->setText(text);
    Label1->adjustSize();
    if (leiste3->isAncestorOf(knopf)) {
        // Below the toolbar, starting under the middle of the button.
        const QPoint oben = leiste1->mapFrom(this, knopf->mapTo(this, QPoint(0, 0)));
        Label1->move(oben.x() + qRound(knopf->width() * 0.5), 0);
    } else {
        // Just right of the selector, lower edges level.
        const QPoint oben = knopf->mapTo(leiste1, QPoint(0, 0));
        // For example, a button at y 4 that is 20 high, with a label 16 high, puts the label at y
        // 8, so their lower edges are level.
        Label1->move(oben.x() + qRound(knopf->width() * 1.1),
                     oben.y() + knopf->height() - Label1->height());
    }
    Label1->show();
    Label1->raise();
}

void MDIForm1::quickhilfeaus() {
    // Menus can call this before quickhilfeBauen has run, when Timer3 and Label1 are still null.
    if (!Timer3)
        return; // not built yet
    Timer3->stop();
    Label1->hide();
    Label1->clear();
}

} // namespace tarsk
