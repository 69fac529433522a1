/*
 * Builds the frame shared by the tag dialogs: an upper layout that the subclass fills, and a
 * button row with OK and Abbrechen. Loading fixes the size, centres the window and then sets start
 * values. OK asks the subclass for its markup, inserts it when there is some, runs the
 * after-insert step and closes. done sends every other ending through close as well.
 */
#include "rahmen/tagdialog.h"

#include "dokument/tagengine.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/hauptmodul.h"
#include "rahmen/feldlaenge.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace tarsk {

Tagdialog::Tagdialog(const QString &form, const QString &caption, const char *okName,
                     const char *abbrechenName)
    : Werkzeugrahmen(form, nullptr,
                     Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowCloseButtonHint) {
    setWindowTitle(caption);
    setModal(false);

    auto *spalte = new QVBoxLayout(this);
    felder_ = new QVBoxLayout;
    spalte->addLayout(felder_);
    auto *knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    ok_ = new QPushButton(QStringLiteral("&OK"), this);
    ok_->setObjectName(QString::fromLatin1(okName));
    ok_->setDefault(true);
    abbrechen_ = knopf(abbrechenName, QStringLiteral("&Abbrechen"));
    knoepfe->addWidget(ok_);
    knoepfe->addWidget(abbrechen_);
    spalte->addLayout(knoepfe);

    connect(ok_, &QPushButton::clicked, this, &Tagdialog::ok);
    connect(abbrechen_, &QPushButton::clicked, this, &Tagdialog::reject);
}

void Tagdialog::laden() {
    ohneLaengengrenze(*this);
    // A window already fixed to one size keeps it; otherwise the size hint is taken, grown to at
    // least the minimum size.
    QSize groesse =
        minimumSize() == maximumSize() ? minimumSize() : sizeHint().expandedTo(minimumSize());
    // The caption must not be cut off in the title bar.
    groesse.setWidth(std::max(groesse.width(), titelbreite(*this)));
    setFixedSize(groesse);
    QWidget *rahmen = fensterbuch().rahmen();
    // Centres on the screen of the main frame; without a frame, nullptr is passed.
    bildschirmMittig(*this, rahmen ? rahmen->screen() : nullptr);
    // Start values come after setFixedSize, so filling the fields does not resize the window.
    startwerte();
}

QPushButton *Tagdialog::knopf(const char *name, const QString &text, QWidget *parent) {
    auto *k = new QPushButton(text, parent ? parent : this);
    k->setObjectName(QString::fromLatin1(name));
    k->setAutoDefault(false);
    k->setDefault(false);
    return k;
}

QString Tagdialog::mehrzeilig(const QPlainTextEdit *feld) {
    // The raw text keeps non-breaking spaces; every kind of line break becomes CR LF.
    QString out;
    // Each separator is replaced by CR LF; 'a', U+2029, 'b' gives "a\r\nb".
    for (QChar c : feld->document()->toRawText()) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator || c == u'\n')
            out += QStringLiteral("\r\n");
        else
            out += c;
    }
    return out;
}

void Tagdialog::ok() {
    std::optional<QString> markup;
    // Each subclass step runs in its own guarded call; markup stays unset when snippet returns
    // nothing or its call does not complete, and then nothing is inserted.
    guarded([&] { markup = snippet(); });
    if (markup)
        tagseinfuegen(*markup);
    guarded([&] { nachEinfuegen(); });
    close();
}

void Tagdialog::done(int r) {
    // The result is recorded, but the window ends through close instead of QDialog's hide, so Esc
    // and Abbrechen end it as the close box does.
    setResult(r);
    close();
}

} // namespace tarsk
