/*
 * Gives tests a handle on a TMain's insides. Each widget getter searches the main window's
 * children by type and object name on every call, so it returns null when no such child exists.
 * The data getters hand out references to TMain's own members, which tests read and change in
 * place. The accessor holds a reference it does not own, so the TMain must outlive it.
 */
#pragma once

#include "editordocument.h"
#include "filepanel.h"
#include "imageviewers.h"
#include "templatepanel.h"
#include "terrorlog.h"
#include "tersetzen.h"
#include "texitform.h"
#include "tmain.h"
#include "tnewform.h"
#include "tsuchen.h"

#include "platform/controls/plainedit.h"

#include <QComboBox>
#include <QMenu>

namespace wendrit {

// What the tests look at and set inside the main window: its widgets found by their object
// names, its data through friendship.
class TMainAccess {
public:
    explicit TMainAccess(TMain &main) : main_(main) {}

    platform::PlainEdit *Textbox() const { return named<platform::PlainEdit>("Textbox"); }
    QComboBox *dropdown() const { return named<QComboBox>("dropdown"); }
    QMenu *user() const { return named<QMenu>("user"); }
    QMenu *TextboxPopUp() const { return named<QMenu>("TextboxPopUp"); }
    Texitform *exitform() const { return named<Texitform>("Texitform"); }
    Tnewform *newform() const { return named<Tnewform>("Tnewform"); }
    TSuchen *Suchen() const { return named<TSuchen>("Suchen"); }
    Tersetzen *ersetzen() const { return named<Tersetzen>("ersetzen"); }
    Terrorlog *errorlog() const { return named<Terrorlog>("errorlog"); }
    FilePanel *filePanel() const { return named<FilePanel>("FilePanel"); }
    TemplatePanel *vpanel() const { return named<TemplatePanel>("vpanel"); }
    QWidget *tabpanel() const { return named<QWidget>("tabpanel"); }
    QWidget *zpanel() const { return named<QWidget>("zpanel"); }
    // Found by type alone, not by name: this is the first ImageViewers child that Qt's search
    // meets.
    ImageViewers *viewers() const { return main_.findChild<ImageViewers *>(); }

    std::array<QLabel *, 5> &status() const { return main_.status; }
    QString &Dateiname() const { return main_.Dateiname; }
    EditorSettings &settings() const { return main_.settings; }
    DocumentList &list() const { return main_.list; }
    platform::FileDialogRequest &OpenDialog() const { return main_.OpenDialog; }
    // Dereferences shown_ without a check, so a shown document must exist when this is called.
    ShownDocument &document() const { return *main_.shown_; }

private:
    template <class Widget> Widget *named(const char *name) const {
        return main_.findChild<Widget *>(QString::fromLatin1(name));
    }

    TMain &main_;
};

} // namespace wendrit
