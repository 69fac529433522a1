#include "assistenten/seitenassistent.h"

#include "assistenten/assistent1.h"
#include "assistenten/assistent2.h"
#include "assistenten/assistent3.h"
#include "assistenten/assistent4.h"
#include "assistenten/assistent5.h"
#include "dokument/dateibefehle.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/hauptmodul.h"
#include "gemeinsam/seitenassistentstart.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/text/cp1252.h"
#include "platform/text/textfile.h"
#include "rahmen/dialogtabelle.h"

#include <QPointer>

#include <algorithm>
#include <optional>

namespace tarsk {
namespace {

// Each step exists only while it is the current one; a step that goes with its parent window
// ends the wizard.
template <class Schritt> bool schritt(QString &seite, QWidget *eltern) {
    QPointer<Schritt> fenster = new Schritt(seite, eltern);
    const bool weiter = fenster->zeigen() && fenster;
    delete fenster;
    return weiter;
}

void speichern(QWidget *eltern, const QString &seite) {
    std::optional<QString> pfad;
    try {
        platform::FileDialogRequest anfrage;
        anfrage.flags = platform::ofn::HideReadOnly | platform::ofn::PathMustExist |
                        platform::ofn::OverwritePrompt;
        pfad = platform::dialogs().saveFile(eltern, anfrage);
    } catch (const platform::RuntimeError &) {
        return;
    }
    if (!pfad || pfad->isEmpty())
        return;
    try {
        // A line feed or other control character pasted into the name would go into the file's
        // name unseen: the field shows it as a blank.
        if (std::any_of(pfad->cbegin(), pfad->cend(),
                        [](QChar c) { return c.category() == QChar::Other_Control; }))
            throw platform::RuntimeError(platform::err::BadFileName);
        const QString text = seite + QStringLiteral("\r\n");
        platform::textfile::saveAtomic(*pfad, platform::cp1252::encode(text));
        dateiGeschrieben(*pfad, text);
    } catch (const platform::RuntimeError &error) {
        speicherfehler(error);
    }
}

} // namespace

void seitenassistent(QWidget *eltern) {
    QString seite;
    if (schritt<assistent1>(seite, eltern) && schritt<assistent2>(seite, eltern) &&
        schritt<assistent3>(seite, eltern) && schritt<assistent4>(seite, eltern) &&
        schritt<assistent5>(seite, eltern))
        speichern(eltern, seite);
}

void seitenassistentEintragen() {
    seitenassistentstartEintragen([] { seitenassistent(fensterbuch().rahmen()); });
}

} // namespace tarsk
