/*
 * A top-level HTML viewer window. It has a button strip at the top (close, copy source into the
 * editor, address history), an address strip at the bottom and an HtmlView between them. urlLaden
 * finds the loaded viewer or creates one owned by the main frame, then shows and raises it and
 * loads the address. When a retrieval begins, abrufBeginnt adds the address to the combo if it is
 * new and selects it; when it ends, abrufEndet shows the address in Label1. Choosing a combo entry
 * loads that entry again. sourcecodeUebernehmen opens a new document and fills it with the page's
 * source, passing it through the frame's storage control first.
 */
#include "vorschau/quickview1.h"

#include "dokument/dateibefehle.h"
#include "dokument/form2.h"
#include "dokument/tagengine.h"
#include "gemeinsam/fehlermeldung.h"
#include "gemeinsam/fensterbuch.h"
#include "gemeinsam/fensterplatz.h"
#include "gemeinsam/hauptmodul.h"
#include "platform/controls/htmlview.h"
#include "platform/controls/richedit.h"
#include "platform/forms/twips.h"
#include "platform/runtime/runtimeerror.h"
#include "platform/services/dialogs.h"
#include "platform/services/services.h"
#include "platform/window/titlebuttons.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace tarsk {
namespace {

using platform::twipsToPixels;

constexpr int oben = 375;    // twips, the button strip
constexpr int unten = 255;   // twips, the address strip
constexpr int abstand = 240; // twips kept free beside the two strips

} // namespace

Quickview1::Quickview1(QWidget *parent)
    : QWidget(parent, Qt::Window), Picture2(new QWidget(this)),
      Command1(new QPushButton(QStringLiteral("&Schliessen"), Picture2)),
      Command2(new QPushButton(QStringLiteral("Sourcecode in &Editor übernehmen"), Picture2)),
      Combo1(new QComboBox(Picture2)), Picture1(new QWidget(this)), Label1(new QLabel(Picture1)),
      Label2(new QLabel(Picture1)), HTML1(new platform::HtmlView(this)) {
    setObjectName(QStringLiteral("quickview1"));
    setWindowTitle(QStringLiteral("HTML-Viewer"));
    platform::setTitleButtons(*this, platform::TitleButton::Close |
                                         platform::TitleButton::Minimise |
                                         platform::TitleButton::Maximise);
    // The window deletes itself on close, so the combo's address history lasts only as long as one
    // window.
    setAttribute(Qt::WA_DeleteOnClose);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2->setObjectName(QStringLiteral("Command2"));
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Label1->setObjectName(QStringLiteral("Label1"));
    Label2->setObjectName(QStringLiteral("Label2"));
    HTML1->setObjectName(QStringLiteral("HTML1"));

    const int hoeheOben = twipsToPixels(oben);
    // The buttons sit side by side in twips. Command1 covers 0 to 1095 and Command2 covers 1095 to
    // 3990 (1095 + 2895). Combo1 starts at 4005.
    Command1->setGeometry(0, 0, twipsToPixels(1095), hoeheOben);
    Command2->setGeometry(twipsToPixels(1095), 0, twipsToPixels(2895), hoeheOben);
    Combo1->setGeometry(twipsToPixels(4005), 0, twipsToPixels(4275), hoeheOben);
    Label1->setGeometry(0, 0, twipsToPixels(5895), twipsToPixels(unten));
    Label2->setGeometry(twipsToPixels(6720), 0, twipsToPixels(1575), twipsToPixels(unten));
    // Only the position is set here; resizeEvent changes only the size, so the viewer always
    // starts 480 twips down, below the 375-twip button strip.
    HTML1->move(0, twipsToPixels(480));

    connect(Command1, &QPushButton::clicked, this, &QWidget::close);
    connect(Command2, &QPushButton::clicked, this, &Quickview1::sourcecodeUebernehmen);
    connect(Combo1, &QComboBox::activated, this, &Quickview1::verlaufGewaehlt);
    connect(HTML1, &platform::HtmlView::beginRetrieval, this, &Quickview1::abrufBeginnt);
    connect(HTML1, &platform::HtmlView::endRetrieval, this, &Quickview1::abrufEndet);

    resize(twipsToPixels(8340), twipsToPixels(5790));
    bildschirmMittig(*this);
}

void Quickview1::urlLaden(const QString &url) {
    Fensterbuch &buch = fensterbuch();
    if (!buch.rahmen())
        return;
    try {
        // Only one viewer exists at a time: a loaded one is reused, along with its address
        // history.
        auto *viewer =
            qobject_cast<Quickview1 *>(buch.geladenesFenster(QStringLiteral("quickview1")));
        if (!viewer) {
            // Parented to the main frame, yet a window of its own through Qt::Window; it is
            // deleted when the frame is.
            viewer = new Quickview1(buch.rahmen());
            buch.fensterGeladen(viewer);
        }
        viewer->show();
        viewer->raise();
        viewer->activateWindow();
        // load may throw RuntimeError; in that case the window has already been shown when the
        // message appears.
        viewer->HTML1->load(url);
    } catch (const platform::RuntimeError &) {
        platform::dialogs().messageBox(buch.rahmen(), QStringLiteral("Fehler beim Laden"),
                                       platform::mb::Exclamation, apptitle);
    }
}

void Quickview1::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The viewer gets what the three strips leave: 375 + 255 + 240 = 870 twips. A window 5790
    // twips high therefore gives it about 4920 twips.
    const int hoeheOben = twipsToPixels(oben);
    const int hoeheUnten = twipsToPixels(unten);
    Picture2->setGeometry(0, 0, width(), hoeheOben);
    // The address strip is pinned to the bottom edge. The clamp at 0 keeps it at the top when the
    // window is shorter than the strip.
    Picture1->setGeometry(0, std::max(0, height() - hoeheUnten), width(), hoeheUnten);
    // A window too small for the viewer leaves it at no height.
    HTML1->resize(width(), std::max(0, height() - hoeheUnten - hoeheOben - twipsToPixels(abstand)));
}

void Quickview1::abrufBeginnt() {
    const QString url = HTML1->url();
    bool bekannt = false;
    // An exact text match is searched for, so an address is never added twice. setCurrentText then
    // selects it whether it is new or old.
    for (int i = 0; i < Combo1->count(); ++i)
        if (Combo1->itemText(i) == url)
            bekannt = true;
    if (!bekannt)
        Combo1->addItem(url);
    Combo1->setCurrentText(url);
}

void Quickview1::abrufEndet() {
    Label1->setText(HTML1->url());
}

void Quickview1::verlaufGewaehlt(int index) {
    try {
        // Loading an entry fires beginRetrieval again; abrufBeginnt then finds the address already
        // known and only selects it.
        HTML1->load(Combo1->itemText(index));
    } catch (const platform::RuntimeError &) {
        // every entry was loadable once; a refusal now leaves the page shown
    }
}

void Quickview1::sourcecodeUebernehmen() {
    Fensterbuch &buch = fensterbuch();
    if (!buch.rahmen())
        return;
    // Each step is guarded on its own, so a failing step does not skip the later ones, which clear
    // the storage control and return focus. The storage control is a staging area: it takes the
    // source, tagsfaerben(true) runs, and its rich text is inserted into the new document.
    guarded([&] { neuesdokument(); });
    // The new document is emptied first, so the inserted rich text becomes its whole content.
    guarded([&] { aktivesDokument().Text1->setText(QString()); });
    guarded([&] { buch.ablage()->setText(HTML1->sourceText()); });
    guarded([&] { tagsfaerben(true); });
    guarded([&] { aktivesDokument().Text1->setSelRtf(buch.ablage()->richText()); });
    guarded([&] {
        buch.ablage()->setText(QString());
        buch.ablage()->setSelColor(platform::windowTextColor());
    });
    // The caret is moved back to the start of the inserted source.
    guarded([&] { aktivesDokument().Text1->setSelStart(0); });
    guarded([&] {
        Form2 &dokument = aktivesDokument();
        buch.rahmen()->activateWindow();
        dokument.Text1->setFocus();
    });
}

} // namespace tarsk
