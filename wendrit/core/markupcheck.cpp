/*
 * Scans a text for unbalanced angle brackets and double quotes and records each problem as a
 * position and a kind. findingText builds the German line for a finding only when asked, and
 * findingPosition reads the position back from such a line; positions count from 1 throughout.
 */
#include "markupcheck.h"

namespace wendrit {
namespace {

QString notClosed(int s) {
    return QStringLiteral("POS %1 : HTML-Befehl bei Pos. %1 wurde noch nicht geschlossen").arg(s);
}

QString unbalancedQuote(int p) {
    return QStringLiteral("POS %1 : Ein Anführungszeichen (\") in diesem HTML-Befehl wurde nicht "
                          "richtig gesetzt")
        .arg(p);
}

QString quoteOutside(int p) {
    return QStringLiteral(
               "POS %1 : Anführungszeichen bei Position %1 muss in HTML-Code umgewandelt werden")
        .arg(p);
}

QString strayBracket(int p) {
    return QStringLiteral("POS %1 : Keine Einleitung \"<\" zu Endklammer \">\" bei Position %1 "
                          "gefunden")
        .arg(p);
}

} // namespace

std::vector<MarkupFinding> checkMarkup(const QString &text) {
    std::vector<MarkupFinding> findings;
    auto add = [&findings](int position, MarkupFinding::Kind kind) {
        findings.push_back({position, kind});
    };
    bool inTag = false, inQuote = false;
    int tagStart = 1;
    for (int p = 1; p <= text.size(); ++p) {
        const QChar c = text.at(p - 1);
        // A quote only toggles the quote state inside a tag; outside a tag it is reported at its
        // own position.
        if (c == u'"') {
            if (inTag)
                inQuote = !inQuote;
            else
                add(p, MarkupFinding::QuoteOutside);
        } else if (c == u'<') {
            // A second "<" while a tag is open reports the open tag at its start and begins a new
            // tag; a quote still open is closed and reported at the new "<".
            if (inTag)
                add(tagStart, MarkupFinding::NotClosed);
            inTag = true;
            tagStart = p;
            if (inQuote) {
                inQuote = false;
                add(p, MarkupFinding::UnbalancedQuote);
            }
        } else if (c == u'>') {
            if (!inTag) {
                add(p, MarkupFinding::StrayBracket);
                continue;
            }
            inTag = false;
            // A quote still open when the tag closes is reported at the tag's start, not at the
            // quote: "<a href="x>" gives UnbalancedQuote at 1.
            if (inQuote) {
                inQuote = false;
                add(tagStart, MarkupFinding::UnbalancedQuote);
            }
        }
    }
    // A tag still open at the end of the text is reported once, at its start.
    if (inTag)
        add(tagStart, MarkupFinding::NotClosed);
    return findings;
}

QString findingText(MarkupFinding finding) {
    switch (finding.kind) {
    case MarkupFinding::NotClosed:
        return notClosed(finding.position);
    case MarkupFinding::UnbalancedQuote:
        return unbalancedQuote(finding.position);
    case MarkupFinding::QuoteOutside:
        return quoteOutside(finding.position);
    case MarkupFinding::StrayBracket:
        break;
    }
    return strayBracket(finding.position);
}

QString markupCheckSummary(int findings) {
    return findings == 0 ? QStringLiteral("Es wurden keine Fehler gefunden...")
                         : QStringLiteral("Es wurden %1 Fehler gefunden !").arg(findings);
}

// All digits before the first colon are joined, wherever they stand: "POS 12 : ..." gives 12, the
// position repeated after the colon is ignored, and a line with no digit there gives nothing.
std::optional<int> findingPosition(const QString &line) {
    QString digits;
    for (QChar c : line) {
        if (c == u':')
            break;
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    bool ok = false;
    const int n = digits.toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

} // namespace wendrit
