#include "platform/runtime/application.h"

#include "platform/controls/onelinefields.h"
#include "platform/controls/pastesource.h"
#include "platform/controls/plaintextlabels.h"
#include "platform/internal/altletters.h"
#include "platform/internal/enterbuttons.h"

#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform {

void prepareApplication(QApplication &app) {
    // The forms were placed in twips for an 8 pt sans-serif face; Liberation Sans has Arial's
    // metrics, and Qt's default face here is about a fifth wider.
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

    // German standard buttons and dialogs whatever the user's locale.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    static QTranslator *translator = nullptr;
    if (!translator) {
        translator = new QTranslator(&app);
        if (translator->load(QStringLiteral("qtbase_de"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QApplication::installTranslator(translator);
    }
    keepAltLettersFromText(app);
    keepOneLineFieldsOnOneLine(app);
    pasteIntoTextBoxesByOneRead(app);
    showLabelsAsWritten(app);
    pressFocusedButtonsOnEnter(app);
}

} // namespace platform
