#pragma once

#include <QLineEdit>
#include <QStringList>
#include <QWidget>

namespace testing_support {

// A line edit's limit unless it is told otherwise.
inline constexpr int qtsDefaultMaxLength = 32767;

// How many one-line fields the window holds: line edits, those of combo and spin boxes included.
inline int oneLineFields(QWidget *window) {
    return int(window->findChildren<QLineEdit *>().size());
}

// The one-line fields of the window that still cut a text at Qt's default limit, each by its
// object name (a combo or spin box's by the box's name, or its class).
inline QStringList fieldsCuttingLongTexts(QWidget *window) {
    QStringList cut;
    for (QLineEdit *edit : window->findChildren<QLineEdit *>()) {
        if (edit->maxLength() != qtsDefaultMaxLength)
            continue;
        QWidget *named = edit;
        if ((named->objectName().isEmpty() || named->objectName().startsWith(u"qt_")) &&
            named->parentWidget())
            named = named->parentWidget();
        cut << (named->objectName().isEmpty()
                    ? QString::fromLatin1(named->metaObject()->className())
                    : named->objectName());
    }
    return cut;
}

} // namespace testing_support
