/*
 * Reads a shortcut written with key names into a QKeySequence. The text is split at "+", every
 * part but the last must name a modifier, and the last part names the key. Their flags are ORed
 * into one key code, and any name that is not recognised gives an empty sequence.
 */
#include "platform/text/shortcuttext.h"

#include <QStringList>

namespace platform {
namespace {

struct Name {
    const char *text;
    int key;
};

constexpr Name modifiers[] = {
    {"STRG", Qt::ControlModifier},
    {"UMSCH", Qt::ShiftModifier},
    {"ALT", Qt::AltModifier},
};

constexpr Name keys[] = {
    {"ENTF", Qt::Key_Delete},     {"ENTER", Qt::Key_Return},     {"TAB", Qt::Key_Tab},
    {"EINFG", Qt::Key_Insert},    {"POS1", Qt::Key_Home},        {"ENDE", Qt::Key_End},
    {"ESC", Qt::Key_Escape},      {"RÜCK", Qt::Key_Backspace},   {"LEER", Qt::Key_Space},
    {"BILD AUF", Qt::Key_PageUp}, {"BILD AB", Qt::Key_PageDown}, {"LINKS", Qt::Key_Left},
    {"RECHTS", Qt::Key_Right},    {"OBEN", Qt::Key_Up},          {"UNTEN", Qt::Key_Down},
};

int lookUp(const QString &upper, const Name *begin, const Name *end) {
    for (const Name *n = begin; n != end; ++n)
        if (upper == QString::fromUtf8(n->text))
            return n->key;
    return 0;
}

// Tries the names first, then F1 to F24, then one printable character.
int keyOf(const QString &part) {
    const QString upper = part.toUpper();
    if (int key = lookUp(upper, std::begin(keys), std::end(keys)))
        return key;
    // "F5" gives Key_F5, while "F25" is refused here and, having two characters, gives 0.
    if (upper.size() > 1 && upper.at(0) == u'F') {
        bool ok = false;
        const int number = upper.mid(1).toInt(&ok);
        if (ok && number >= 1 && number <= 24)
            return Qt::Key_F1 + number - 1;
    }
    // "a" is upper-cased to 'A' (65), which is Qt::Key_A.
    if (upper.size() == 1 && upper.at(0).unicode() >= 32 && upper.at(0).unicode() < 127)
        return upper.at(0).unicode(); // Qt's keys for printable ASCII are their upper-case codes
    return 0;
}

} // namespace

QKeySequence shortcutFromText(const QString &text) {
    // A "+" right after a separating "+" (or alone, or at the end) is the key named "+".
    QStringList parts;
    QString part;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'+' && !part.isEmpty()) {
            parts.append(part);
            part.clear();
        } else {
            part.append(c);
        }
    }
    if (!part.isEmpty())
        parts.append(part);
    if (parts.isEmpty())
        return {};
    int combined = 0;
    // Only the parts before the last are looked up as modifiers.
    for (qsizetype i = 0; i + 1 < parts.size(); ++i) {
        const int modifier =
            lookUp(parts.at(i).trimmed().toUpper(), std::begin(modifiers), std::end(modifiers));
        if (!modifier)
            return {};
        combined |= modifier;
    }
    // A single character is not trimmed, so "STRG+ " keeps " " and gives code 32, which is
    // Key_Space.
    const QString last = parts.back().size() == 1 ? parts.back() : parts.back().trimmed();
    const int key = keyOf(last);
    if (!key)
        return {};
    return QKeySequence(combined | key);
}

} // namespace platform
