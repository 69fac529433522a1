/*
 * Builds the frame dialog. Four options choose a mode, and rules show the matching panel:
 * frameset, frame or predefined frames. OK writes the markup of the first visible panel, or an
 * empty noframes element when none is visible. The predefined panel holds ten sketches above a
 * text box. A click on a sketch marks it and loads its frameset markup into the box for editing.
 * While that box has focus, Enter no longer triggers OK.
 */
#include "dialoge/frame.h"

#include "dialoge/frameskizze.h"
#include "dialoge/framevorlagen.h"
#include "rahmen/dialogtabelle.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tarsk {
namespace {

// The gruppe names become the panels that the regeln, zusammenlegen and steuerelement refer to.
// Option1 starts checked, so the Frameset panel is the one shown at first.
constexpr Feld felder[] = {
    {.art = Feldart::Option, .name = "Option1", .label = "&Frameset", .start = true},
    {.art = Feldart::Option, .name = "Option2", .label = "F&rame"},
    {.art = Feldart::Option, .name = "Option3", .label = "&Noframe"},
    {.art = Feldart::Option, .name = "Option6", .label = "&vordefinierte Frames"},
    {.art = Feldart::Option,
     .name = "Option4",
     .label = "Reihen (z.b. 60%, 40%)",
     .gruppe = "Frameset"},
    {.art = Feldart::Text, .name = "Text1", .gruppe = "Frameset"},
    {.art = Feldart::Option,
     .name = "Option5",
     .label = "Spalten (z.b. 60%,40%)",
     .gruppe = "Frameset"},
    {.art = Feldart::Text, .name = "Text2", .gruppe = "Frameset"},
    {.art = Feldart::Text, .name = "Text3", .label = "HTML-Datei", .gruppe = "Frame"},
    {.art = Feldart::Text, .name = "Text4", .label = "Name", .gruppe = "Frame"},
    {.art = Feldart::Text, .name = "Text5", .label = "marginwidth", .gruppe = "Frame"},
    {.art = Feldart::Text, .name = "Text6", .label = "marginheight", .gruppe = "Frame"},
    {.art = Feldart::Combo,
     .name = "Combo1",
     .label = "Scrolling",
     .eintraege = "auto|yes|no",
     .gruppe = "Frame"},
    {.art = Feldart::Check, .name = "Check1", .label = "NoResize", .gruppe = "Frame"},
    {.art = Feldart::Mehrzeilig, .name = "Text7", .gruppe = "vordefinierte Frames", .breite = 330},
};

// Option4 and Option5 enable their own text fields, while Option1, Option2 and Option6 each show
// one panel. Option3 has no row of its own; with it chosen, none of the three show conditions
// holds.
constexpr Regel regeln[] = {
    {.ausloeser = "Option4", .bedingung = angehakt("Option4"), .ziele = "Text1"},
    {.ausloeser = "Option5", .bedingung = angehakt("Option5"), .ziele = "Text2"},
    {.ausloeser = "Option1",
     .bedingung = angehakt("Option1"),
     .ziele = "Frameset",
     .sichtbar = true},
    {.ausloeser = "Option2", .bedingung = angehakt("Option2"), .ziele = "Frame", .sichtbar = true},
    {.ausloeser = "Option6",
     .bedingung = angehakt("Option6"),
     .ziele = "vordefinierte Frames",
     .sichtbar = true},
};

// Src and name are quoted; margins and scrolling are written unquoted.
constexpr Stueck frameTag[] = {
    literal("<frame"),
    attribut("src", "Text3", Quoting::Quoted),
    attribut("name", "Text4", Quoting::Quoted),
    attribut("marginwidth", "Text5"),
    attribut("marginheight", "Text6"),
    attribut("scrolling", "Combo1"),
    wenn(angehakt("Check1"), literal(" noresize")),
    literal(">"),
};
// Rows and cols use immer inside wenn, so a ticked option writes its attribute even while its text
// field is empty.
constexpr Stueck framesetTag[] = {
    literal("<frameset"),
    wenn(angehakt("Option4"), immer("rows", "Text1", Quoting::Quoted)),
    wenn(angehakt("Option5"), immer("cols", "Text2", Quoting::Quoted)),
    literal("></frameset>"),
};
// The predefined text is written exactly as it stands in Text7.
constexpr Stueck vordefiniert[] = {wert("Text7")};
// The fallback when no panel is visible.
constexpr Stueck noframes[] = {literal("<noframes></noframes>")};

// What OK writes, by the first panel that is shown; with none shown, the last line.
struct Ansicht {
    // The panel's name as given in felder. Empty means the line matches unconditionally.
    std::string_view panel;
    // The snippet pieces written when this line is chosen.
    std::span<const Stueck> stuecke;
};
// The order decides the result, because snippet returns at the first visible panel. The empty line
// must stay last, or it would hide every line after it.
constexpr Ansicht ansichten[] = {
    {"Frame", frameTag},
    {"Frameset", framesetTag},
    {"vordefinierte Frames", vordefiniert},
    {"", noframes},
};

// The row has no snippet: Frame::snippet picks one of the ansichten at OK instead.
constexpr Dialogzeile zeilen[] = {
    {.form = "frame",
     .caption = "Frame",
     .felder = felder,
     .regeln = regeln,
     .bauen = &bauen<Frame>},
};

} // namespace

std::span<const Dialogzeile> framedialoge() {
    return zeilen;
}

// Text7 can be looked up here because the base constructor has already built the fields from
// felder.
Frame::Frame(const Dialogzeile &zeile)
    : Feldtagdialog(zeile), Text7(feld<QPlainTextEdit>("Text7")) {
    // The four mode options in one row.
    zusammenlegen({"Option1", "Option2", "Option3", "Option6"}, Anordnung::Nebeneinander);
    // The three panels stacked in one place, where the visibility rules show one at a time.
    zusammenlegen({"Frameset", "Frame", "vordefinierte Frames"}, Anordnung::AnEinerStelle);

    // The sketches in two rows of five, above the text they fill.
    auto *skizzen = new QGridLayout;
    // The sketches become children of the predefined panel, so they are shown and hidden with it.
    QWidget *panel = steuerelement("vordefinierte Frames");
    // Row n / 5, column n % 5. For example, n = 7 gives row 1, column 2, and the object name
    // "Picture8".
    for (std::size_t n = 0; n < Picture.size(); ++n) {
        Picture[n] = new Frameskizze(framelayouts[n], panel);
        Picture[n]->setObjectName(QStringLiteral("Picture%1").arg(n + 1));
        skizzen->addWidget(Picture[n], int(n / 5), int(n % 5));
        // n is captured by value, so each sketch reports its own index.
        connect(Picture[n], &Frameskizze::geklickt, this, [this, n] { skizzeGewaehlt(n); });
    }
    // Index 0 puts the grid above Text7. The cast assumes the panel's layout is a QVBoxLayout.
    static_cast<QVBoxLayout *>(panel->layout())->insertLayout(0, skizzen);
    Text7->setMinimumHeight(120);
    // 4 * 2 = 8 space widths per tab stop, matching the tab that indents each frame line of a
    // template.
    Text7->setTabStopDistance(4 * Text7->fontMetrics().horizontalAdvance(u' ') * 2);
    // Lets eventFilter see Text7's focus changes.
    Text7->installEventFilter(this);
}

void Frame::startwerte() {
    Feldtagdialog::startwerte();
    // Runs after the base start values, so Scrolling opens on its first entry, "auto", each time.
    feld<QComboBox>("Combo1")->setCurrentIndex(0);
}

// isVisibleTo(this) tests visibility within the dialog, so the choice does not depend on whether
// the dialog itself is on screen.
std::optional<QString> Frame::snippet() {
    for (const Ansicht &a : ansichten) {
        const QWidget *panel = a.panel.empty() ? nullptr : steuerelement(a.panel);
        if (a.panel.empty() || (panel && panel->isVisibleTo(this)))
            return stueckeText(a.stuecke);
    }
    return std::nullopt;
}

// Marks the chosen sketch white and resets the others to the button colour. It then loads the
// layout's markup into Text7, with CR LF turned into LF for the plain-text editor.
void Frame::skizzeGewaehlt(std::size_t n) {
    for (std::size_t i = 0; i < Picture.size(); ++i)
        Picture[i]->hintergrundSetzen(i == n ? QColor(Qt::white)
                                             : palette().color(QPalette::Button));
    Text7->setPlainText(
        framevorlage(framelayouts[n]).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

// The default button is switched off while Text7 has focus, so Enter there does not trigger OK.
bool Frame::eventFilter(QObject *objekt, QEvent *event) {
    // Enter in the template text starts a new line; elsewhere it is OK.
    if (objekt == Text7 && event->type() == QEvent::FocusIn)
        okKnopf()->setDefault(false);
    else if (objekt == Text7 && event->type() == QEvent::FocusOut)
        okKnopf()->setDefault(true);
    // Each event is also passed on, so the base filter and Text7 still get them.
    return Feldtagdialog::eventFilter(objekt, event);
}

} // namespace tarsk
