/*
 * Builds one panel from the befehle() rows whose tafel matches. Rows are sorted by group. A row
 * with a negative group becomes the single control on the right-hand side. The rest are placed by
 * absolute position in a left-hand field, group after group and row within group. Each button's
 * click passes its own row to the callback, and knoepfe_ collects the buttons, not the labels, for
 * the frame.
 */
#include "knopftafel.h"

#include "bilder.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>

#include <algorithm>
#include <map>
#include <vector>

namespace quorrel {
namespace {

constexpr int knopfhoehe = 25;
constexpr int abstand = 3;
constexpr int gruppenabstand = 8;
constexpr int rand = 4;

int textbreite(const QWidget *w, const QString &text) {
    return QFontMetrics(w->font()).horizontalAdvance(text);
}

} // namespace

Knopftafel::Knopftafel(Tafel tafel, int hoehe, std::function<void(const Befehl &)> ausloesen,
                       QWidget *parent)
    : QFrame(parent), ausloesen_(std::move(ausloesen)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setFixedHeight(hoehe);
    auto *feld = new QWidget(this);
    auto *rechts = new QWidget(this);
    auto *reihe = new QHBoxLayout(this);
    // Only the right edge has a margin, keeping the right-hand control clear of the frame.
    reihe->setContentsMargins(0, 0, rand, 0);
    reihe->addWidget(feld);
    // The stretch pushes the right-hand control to the panel's right edge.
    reihe->addStretch();
    reihe->addWidget(rechts);

    // Groups follow one another; within a group each row runs on from the group's start.
    const int reihen = tafel == Tafel::Panel3 ? 1 : 2;
    // The rows are centred vertically. For height 65 with two rows: (65 − 50 − 3) / 2 = 6. For
    // height 45 with one row: (45 − 25) / 2 = 10.
    const int oben = (hoehe - reihen * knopfhoehe - (reihen - 1) * abstand) / 2;
    std::map<int, std::map<int, int>> ende; // group -> row -> x
    int gruppenstart = rand;
    int letzteGruppe = 0;
    int breiteste = 0;
    std::vector<const Befehl *> zeilen;
    for (const Befehl &b : befehle())
        if (b.tafel == tafel)
            zeilen.push_back(&b);
    // A stable sort keeps befehle() order within a group, so that order decides left to right
    // inside each row; negative groups come first.
    std::stable_sort(zeilen.begin(), zeilen.end(),
                     [](const Befehl *a, const Befehl *b) { return a->gruppe < b->gruppe; });
    for (const Befehl *zeile : zeilen) {
        const Befehl &b = *zeile;
        if (b.gruppe < 0) {
            QWidget *w = steuerelement(b, rechts);
            // The right-hand container takes the size of this control, which stays at its origin.
            rechts->setFixedSize(w->size());
            continue;
        }
        // A new group starts after the farthest row end of the previous group, plus
        // gruppenabstand. If its rows end at 120 and 90, the next group starts at 128; each end
        // already includes the trailing abstand.
        if (b.gruppe != letzteGruppe) {
            if (letzteGruppe != 0) {
                int weitest = 0;
                for (auto [r, x] : ende[letzteGruppe])
                    weitest = std::max(weitest, x);
                gruppenstart = weitest + gruppenabstand;
            }
            letzteGruppe = b.gruppe;
        }
        QWidget *w = steuerelement(b, feld);
        auto &reihenende = ende[b.gruppe];
        // A row continues where it last ended; a row not yet used in this group starts at the
        // group's start.
        int x = reihenende.count(b.reihe) ? reihenende[b.reihe] : gruppenstart;
        // A two-row control starts past the ends of both rows, so it overlaps neither.
        if (b.zweiReihen)
            x = std::max({x, reihenende.count(1) ? reihenende[1] : gruppenstart,
                          reihenende.count(2) ? reihenende[2] : gruppenstart});
        // Row 1 sits at oben and row 2 sits 28 pixels lower (knopfhoehe + abstand).
        const int y = oben + (b.reihe - 1) * (knopfhoehe + abstand);
        w->move(x, y);
        reihenende[b.reihe] = x + w->width() + abstand;
        // 3 − reihe is the other row, so both rows continue after the two-row control.
        if (b.zweiReihen)
            reihenende[3 - b.reihe] = reihenende[b.reihe];
        breiteste = std::max(breiteste, x + w->width());
    }
    // The field is sized to the rightmost control edge plus the margin.
    feld->setFixedSize(breiteste + rand, hoehe - 2);
}

QWidget *Knopftafel::steuerelement(const Befehl &b, QWidget *feld) {
    const QString beschriftung = QString::fromUtf8(b.beschriftung);
    if (b.art == Art::Beschriftung) {
        auto *label = new QLabel(beschriftung, feld);
        label->setObjectName(QString::fromUtf8(b.name));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        // A label is its text's width plus 4, at button height.
        label->setFixedSize(textbreite(label, beschriftung) + 4, knopfhoehe);
        return label;
    }
    auto *knopf = new QToolButton(feld);
    knopf->setObjectName(QString::fromUtf8(b.name));
    knopf->setText(beschriftung);
    knopf->setStatusTip(QString::fromUtf8(b.hinweis));
    // Speed buttons leave the keyboard focus in the document.
    knopf->setFocusPolicy(Qt::NoFocus);
    // Text takes its width plus 10; an empty caption takes no width.
    const int textweite = beschriftung.isEmpty() ? 0 : textbreite(knopf, beschriftung) + 10;
    if (b.bild == Bild::Testen) {
        knopf->setIcon(bilder::knopfbild(b.bild, 24));
        knopf->setIconSize(QSize(24, 24));
        knopf->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        // The Testen button shows a 24-pixel icon above its text and is at least 51 pixels wide
        // and exactly 51 high.
        knopf->setFixedSize(std::max(51, textweite), 51);
    } else if (b.bild != Bild::Keins) {
        knopf->setIcon(bilder::knopfbild(b.bild));
        knopf->setIconSize(QSize(18, 18));
        knopf->setToolButtonStyle(beschriftung.isEmpty() ? Qt::ToolButtonIconOnly
                                                         : Qt::ToolButtonTextBesideIcon);
        // At least square; with a caption, 22 more pixels make room for the icon beside the text.
        // A two-row button is 53 high (2 × 25 + 3).
        knopf->setFixedSize(std::max(knopfhoehe, textweite + (textweite ? 22 : 0)),
                            b.zweiReihen ? 2 * knopfhoehe + abstand : knopfhoehe);
    } else {
        knopf->setFixedSize(std::max(knopfhoehe, textweite), knopfhoehe);
    }
    const Befehl *zeile = &b;
    // The lambda keeps the row's address and passes that row on each click.
    connect(knopf, &QToolButton::clicked, this, [this, zeile] { ausloesen_(*zeile); });
    // Only buttons are collected, so enabling or disabling through the frame never touches the
    // labels.
    knoepfe_.push_back(knopf);
    return knopf;
}

} // namespace quorrel
