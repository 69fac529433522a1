#include "dokumenttext.h"

#include "platform/memo.h"

#include <QTextDocument>

namespace quorrel {

QString dateinamenteil(const QString &path) {
    const qsizetype separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
    return path.mid(separator + 1);
}

QString zeilenendenVereinheitlichen(const QString &text) {
    QString out;
    out.reserve(text.size() + text.size() / 32);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\r' && i + 1 < text.size() && text.at(i + 1) == u'\n')
            ++i;
        if (c == u'\r' || c == u'\n')
            out.append(QStringLiteral("\r\n"));
        else
            out.append(c);
    }
    return out;
}

void schnipselEinfuegen(platform::Memo &memo, const QString &text) {
    if (!memo.fits(text)) {
        emit memo.capacityExceeded();
        return;
    }
    memo.setSelText(text);
    memo.document()->clearUndoRedoStacks();
    memo.setModified(true);
}

} // namespace quorrel
