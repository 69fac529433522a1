#pragma once

// Tool windows that exist only in the tests, registered under names of the tool-window table.

#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/werkzeugfenster.h"
#include "rahmen/farbtext.h"
#include "rahmen/farbwahl.h"
#include "rahmen/snippet.h"
#include "rahmen/tagdialog.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

// A plain tool window (not a tag dialog) keeping the load/unload flag rule, as "finden" or any
// other name of the tool-window table.
class TestWerkzeugfenster : public QWidget {
public:
    explicit TestWerkzeugfenster(std::string form = "finden") : form(std::move(form)) {
        setAttribute(Qt::WA_DeleteOnClose);
        setWindowTitle(QString::fromStdString(this->form));
        resize(200, 100);
        tarsk::hm().offenFlag(this->form) = true;
    }
    ~TestWerkzeugfenster() override {
        if (!geschlossen)
            tarsk::hm().offenFlag(form) = false;
    }

protected:
    void closeEvent(QCloseEvent *event) override {
        geschlossen = true;
        tarsk::hm().offenFlag(form) = false;
        event->accept();
    }

private:
    std::string form;
    bool geschlossen = false;
};

// A tag dialog on the shared frame, as "title": its buttons named the other way round, a
// single-line and a multi-line field, and a colour sample with a chooser mark.
// Snippet: "<t" [" a=" Q Text1 Q] [" b=" Text1] [" c=" colour text] ">" Text2 "</t>".
class TestTagdialog : public tarsk::Tagdialog {
public:
    TestTagdialog() : Tagdialog("title", "Titel", "Command2", "Command1") {
        Text1 = new QLineEdit(this);
        Text1->setObjectName("Text1");
        Text2 = new QPlainTextEdit(this);
        Text2->setObjectName("Text2");
        Label2 = new QLabel("Beispiel", this);
        Command3 = knopf("Command3", "&Farbe");
        felder()->addWidget(Text1);
        felder()->addWidget(Text2);
        felder()->addWidget(Label2);
        felder()->addWidget(Command3);
        QObject::connect(Command3, &QPushButton::clicked, this, [this] {
            tarsk::farbeWaehlen(this, Label2, tarsk::Probe::Textfarbe, &marke);
        });
    }

    QLineEdit *Text1;
    QPlainTextEdit *Text2;
    QLabel *Label2;
    QPushButton *Command3;
    bool marke = false;

protected:
    std::optional<QString> snippet() override {
        using tarsk::Quoting;
        return tarsk::Snippet("<t")
            .attribute("a", Text1->text(), Quoting::Quoted)
            .attribute("b", Text1->text(), Quoting::Unquoted)
            .optional(marke,
                      " c=" + tarsk::farbtext(tarsk::probenfarbe(Label2, tarsk::Probe::Textfarbe)))
            .literal(">")
            .literal(mehrzeilig(Text2))
            .literal("</t>")
            .text();
    }
};

inline void testfensterEintragen() {
    tarsk::fensterfabrikEintragen("finden", [] { return new TestWerkzeugfenster; });
    tarsk::fensterfabrikEintragen("title", tarsk::Tagdialog::fabrik<TestTagdialog>());
}
