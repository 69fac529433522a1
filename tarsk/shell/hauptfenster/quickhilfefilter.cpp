#include "hauptfenster/quickhilfefilter.h"

#include "hauptfenster/mdiform1.h"

#include <QChildEvent>
#include <QMouseEvent>
#include <QTimer>

namespace tarsk {

namespace {

bool hatQuickhilfe(const QObject *o) {
    return o->property("hilfeknopf").isValid();
}

} // namespace

Quickhilfefilter::Quickhilfefilter(MDIForm1 *main) : QObject(main), main_(main) {}

void Quickhilfefilter::beobachten(QWidget *widget) {
    widget->installEventFilter(this);
    widget->setMouseTracking(true);
}

void Quickhilfefilter::kindBeobachten(QWidget *leiste, QWidget *kind) {
    // A panel's own background needs every move; a button with quick help tracks the mouse
    // itself, and other children are left as they are.
    if (leiste == leiste2_)
        beobachten(kind);
    else
        kind->installEventFilter(this);
}

void Quickhilfefilter::einrichten(QWidget *leiste1, QWidget *leiste2, QWidget *leiste3,
                                  QWidget *flaeche, QWidget *label) {
    leiste1_ = leiste1;
    leiste2_ = leiste2;
    leiste3_ = leiste3;
    flaeche_ = flaeche;
    label_ = label;
    for (QWidget *w : {leiste1, leiste2, leiste3, flaeche, label})
        beobachten(w);
    for (QWidget *leiste : {leiste1, leiste3})
        for (QWidget *w : leiste->findChildren<QWidget *>())
            if (hatQuickhilfe(w))
                beobachten(w);
    for (QWidget *panel : leiste2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        beobachten(panel);
}

bool Quickhilfefilter::istLeiste(const QWidget *widget) const {
    return widget == leiste1_ || widget == leiste2_ || widget == leiste3_;
}

bool Quickhilfefilter::istHintergrund(const QWidget *widget) const {
    return istLeiste(widget) || widget == flaeche_ ||
           (leiste2_ && widget->parentWidget() == leiste2_);
}

bool Quickhilfefilter::eventFilter(QObject *watched, QEvent *event) {
    if (!watched->isWidgetType())
        return false;
    auto *widget = static_cast<QWidget *>(watched);
    switch (event->type()) {
    case QEvent::ChildAdded: {
        // Buttons and panels built after start-up are watched too; whether a child has quick
        // help is asked when the mouse moves, once its properties are set.
        QObject *kind = static_cast<QChildEvent *>(event)->child();
        if (istLeiste(widget) && kind->isWidgetType() && kind != label_)
            kindBeobachten(widget, static_cast<QWidget *>(kind));
        break;
    }
    case QEvent::MouseMove: {
        if (widget == label_) {
            widget->hide(); // its caption stays and the timer runs on
            return true;
        }
        if (hatQuickhilfe(widget)) {
            if (widget->isEnabled()) {
                main_->hilfeknopf = widget->property("hilfeknopf").toInt();
                if (!main_->Timer3->isActive())
                    main_->Timer3->start();
            }
            break;
        }
        // A move that a child passed on is not one over this widget's own background.
        const QPoint ort = static_cast<QMouseEvent *>(event)->position().toPoint();
        if (istHintergrund(widget) && !widget->childAt(ort))
            main_->quickhilfeaus();
        break;
    }
    case QEvent::MouseButtonRelease: {
        // A click of a button with quick help switches it off before the button's command.
        auto *maus = static_cast<QMouseEvent *>(event);
        if (hatQuickhilfe(widget) && widget->isEnabled() && maus->button() == Qt::LeftButton &&
            widget->rect().contains(maus->position().toPoint()))
            main_->quickhilfeaus();
        break;
    }
    default:
        break;
    }
    return false;
}

} // namespace tarsk
