#include "editmodul.h"

#include "dialogform.h"
#include "dialogvorlagen.h"
#include "einfuegetexte.h"
#include "frmchild.h"
#include "frmedit.h"

#include "platform/richedit.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>

#include <functional>
#include <map>

namespace kodrin::editmodul {

int Bestaetigt = 0;

void FormZentrieren(QWidget *form) {
    QScreen *schirm = form->screen() ? form->screen() : QGuiApplication::primaryScreen();
    const QRect ganz = schirm->geometry();
    const QSize groesse = form->frameGeometry().size();
    form->move(ganz.x() + (ganz.width() - groesse.width()) / 2,
               ganz.y() + (ganz.height() - groesse.height()) / 2);
}

QString ankerTag(const QString &name) {
    return "<A name='" + name + "'>" + name + "</A>";
}

QString linkTag(const QString &seite, const QString &anker, const QString &auswahl) {
    QString ziel;
    if (!seite.isEmpty() && anker.isEmpty())
        ziel = " " + seite;
    else if (seite.isEmpty() && !anker.isEmpty())
        ziel = "#" + anker;
    else if (!seite.isEmpty())
        ziel = seite + "#" + anker;
    else
        return {};
    return "<A href='" + ziel + "'>" + auswahl + "</A>";
}

QString emailTag(const QString &adresse, const QString &auswahl) {
    if (adresse.isEmpty())
        return {};
    return "<A href='mailto:" + adresse + "'>" + (auswahl.isEmpty() ? adresse : auswahl) + "</A>";
}

QString grundTag(const QString &farbe, const QString &bild, const QString &text,
                 const QString &link, const QString &vlink) {
    using Bau = std::function<QString()>;
    // Which fields are filled, one bit each in the order of the arguments.
    const std::map<int, Bau> faelle = {
        {0b00001,
         [&] {
             return "<BODY  text='#000000'  bgcolor='" + farbe +
                    "' link='#990000' vlink='#660000'> </BODY>";
         }},
        {0b00010,
         [&] {
             return "<BODY  text='#000000'  bgcolor='#FFFFFF'  link='#990000'  vlink='#660000'  "
                    "background='" +
                    bild + "'>  </BODY>";
         }},
        {0b00100, [&] { return "<BODY  text='" + text + "'>  </BODY>"; }},
        {0b01000, [&] { return "<BODY  link='" + link + "'> </BODY>"; }},
        {0b10000, [&] { return "<BODY  vlink='" + vlink + "'> </BODY>"; }},
        {0b00011,
         [&] { return "<BODY  bgcolor='" + farbe + "'  background='" + bild + "'>  </BODY>"; }},
    };
    int gefuellt = 0;
    int bit = 1;
    for (const QString *feld : {&farbe, &bild, &text, &link, &vlink}) {
        if (!feld->isEmpty())
            gefuellt |= bit;
        bit <<= 1;
    }
    const auto fall = faelle.find(gefuellt);
    return fall == faelle.end() ? QString() : fall->second();
}

void AnkerEinfuegen(frmEdit &editor, frmChild &dokument) {
    QString name;
    {
        Dialogform frmAnker(kodrin::frmAnker(), &editor);
        if (dokument.Text1->selLength() > 0)
            frmAnker.feld("Text1")->setText(dokument.Text1->selText());
        frmAnker.exec();
        name = frmAnker.feld("Text1")->text();
    }
    if (Bestaetigt != -1)
        return;
    // The text control's own change notice marks the document changed; no undo here.
    dokument.Text1->setSelText(ankerTag(name));
    dokument.Text1->setFocus();
}

namespace {

// Inserts a built tag as the link, mail and page commands do; an empty one changes nothing.
void tagEinsetzen(frmEdit &editor, frmChild &dokument, const QString &tag) {
    if (Bestaetigt == -1 && !tag.isEmpty())
        editor.einsetzen(&dokument, tag, Fokus::Fenster);
}

} // namespace

void LinkEinfuegen(frmEdit &editor, frmChild &dokument) {
    QString tag;
    {
        Dialogform frmLink(kodrin::frmLink(), &editor);
        frmLink.exec();
        tag = linkTag(frmLink.getrimmt("Text1"), frmLink.getrimmt("Text2"),
                      dokument.Text1->selText());
    }
    tagEinsetzen(editor, dokument, tag);
}

void EmailEinfuegen(frmEdit &editor, frmChild &dokument) {
    QString tag;
    {
        Dialogform frmemail(kodrin::frmemail(), &editor);
        frmemail.exec();
        tag = emailTag(frmemail.getrimmt("Text1"), dokument.Text1->selText());
    }
    tagEinsetzen(editor, dokument, tag);
}

void GrundEinstellen(frmEdit &editor, frmChild &dokument) {
    QString tag;
    {
        Dialogform frmGrund(kodrin::frmGrund(), &editor);
        frmGrund.exec();
        tag = grundTag(frmGrund.getrimmt("Text1"), frmGrund.getrimmt("Text2"),
                       frmGrund.getrimmt("Text3"), frmGrund.getrimmt("Text4"),
                       frmGrund.getrimmt("Text5"));
    }
    tagEinsetzen(editor, dokument, tag);
}

} // namespace kodrin::editmodul
