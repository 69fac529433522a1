/*
 * Reads and writes settings kept as "KEY=value" lines. Keys are matched upper-cased, with blanks
 * around them trimmed. Reads and writes both go through lineOf, which finds the first matching
 * line, so a write replaces that line in place or appends a new one, and a later duplicate is
 * never touched. A missing or malformed number reads as 0, and a flag counts as true only when its
 * value is "true" in any case.
 */
#include "configs.h"

#include "platform/controls/onelinefields.h"

namespace wendrit {
namespace {

// Only the blank (32) counts; tabs stay.
QString trimBlanks(QStringView text) {
    qsizetype start = 0, end = text.size();
    while (start < end && text.at(start) == u' ')
        ++start;
    while (end > start && text.at(end - 1) == u' ')
        --end;
    return text.mid(start, end - start).toString();
}

qsizetype lineOf(const QString &name, const QStringList &lines) {
    // The name is upper-cased to match ConfigKeyOf, which upper-cases each line's key: "wx" finds
    // the line " Wx =5".
    const QString key = name.toUpper();
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (ConfigKeyOf(lines.at(i)) == key)
            return i;
    return -1;
}

} // namespace

QString ConfigKeyOf(const QString &line) {
    const qsizetype eq = line.indexOf(u'=');
    // A line without "=" has an empty key. Only the first "=" splits, so "A=b=c" gives the key "A"
    // and the value "b=c".
    return eq < 0 ? QString() : trimBlanks(QStringView(line).left(eq)).toUpper();
}

QString ConfigValueOf(const QString &line) {
    const qsizetype eq = line.indexOf(u'=');
    return eq < 0 ? QString() : trimBlanks(QStringView(line).mid(eq + 1));
}

bool ConfigHasKey(const QString &name, const QStringList &lines) {
    return lineOf(name, lines) >= 0;
}

QString ConfigReadString(const QString &name, const QStringList &lines) {
    const qsizetype i = lineOf(name, lines);
    return i < 0 ? QString() : ConfigValueOf(lines.at(i));
}

bool ConfigReadBool(const QString &name, const QStringList &lines) {
    return ConfigReadString(name, lines).toUpper() == QLatin1String("TRUE");
}

int ConfigReadInt(const QString &name, const QStringList &lines) {
    return wholeNumber(ConfigReadString(name, lines));
}

void ConfigWriteString(const QString &name, const QString &value, QStringList &lines) {
    // A line break would end the line early and make the rest a key of its own.
    const QString line = platform::withoutLineBreaks(name.toUpper() + u'=' + value);
    const qsizetype i = lineOf(name, lines);
    if (i < 0)
        lines.append(line);
    else
        lines[i] = line;
}

void ConfigWriteBool(const QString &name, bool value, QStringList &lines) {
    ConfigWriteString(name, value ? QStringLiteral("TRUE") : QStringLiteral("FALSE"), lines);
}

void ConfigWriteInt(const QString &name, int value, QStringList &lines) {
    ConfigWriteString(name, QString::number(value), lines);
}

int wholeNumber(const QString &text) {
    qsizetype i = 0;
    // "+12" gives 12 and "-7" gives -7. "12 ", "1e3", a lone "-" and the empty string all give 0,
    // as does "99999999999", which toInt rejects as too large.
    if (i < text.size() && (text.at(i) == u'-' || text.at(i) == u'+'))
        ++i;
    if (i == text.size())
        return 0;
    for (qsizetype k = i; k < text.size(); ++k)
        if (text.at(k) < u'0' || text.at(k) > u'9')
            return 0;
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : 0;
}

} // namespace wendrit
