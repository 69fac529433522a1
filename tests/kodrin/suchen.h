#pragma once

// The find and replace commands as the user meets them: every message box is recorded with the
// document's selection at that moment.

#include "dialoge.h"

#include <initializer_list>
#include <vector>

// One message box as the user saw it, with the document's selection at that moment.
struct Box {
    QString titel, text;
    int stil;
    int selStart, selLength;
    QString auswahl; // the selected text
};

class SuchenTest : public KodrinDialogTest {
protected:
    std::vector<Box> boxen;

    kodrin::frmChild *text(const QString &inhalt) {
        kodrin::frmChild *doc = dokument(inhalt);
        d.dialogs->onMessage = [this, doc](const testing_doubles::MessageCall &m) {
            boxen.push_back({m.title, m.text, m.style, doc->Text1->selStart(),
                             doc->Text1->selLength(), doc->Text1->selText()});
        };
        return doc;
    }

    void antworten(std::initializer_list<int> antworten) {
        for (int a : antworten)
            d.dialogs->messageAnswers.push_back(a);
    }
};
