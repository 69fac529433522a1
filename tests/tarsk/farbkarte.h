#pragma once

#include "platform/controls/richedit.h"

#include <QColor>
#include <QString>

#include <initializer_list>
#include <utility>

// A document's colours as one mark a character: the mark of its colour in `marks`, else
// `otherwise`; "|" for a line break, which shows no colour.
inline QString colourMap(platform::RichEdit *edit,
                         std::initializer_list<std::pair<QColor, QChar>> marks, QChar otherwise) {
    const QString text = edit->text();
    QString map;
    for (int i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'\r' || text.at(i) == u'\n') {
            map += u'|';
            continue;
        }
        const QColor colour = edit->colorAt(i);
        QChar mark = otherwise;
        for (const auto &[c, m] : marks)
            if (c == colour) {
                mark = m;
                break;
            }
        map += mark;
    }
    return map;
}
