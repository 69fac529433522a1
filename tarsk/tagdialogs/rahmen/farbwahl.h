#pragma once

#include <QColor>

class QWidget;

namespace tarsk {

// Where a colour sample shows its colour: the text of a label or the background of a box.
enum class Probe { Textfarbe, Hintergrund };

QColor probenfarbe(const QWidget *probe, Probe art);
void probenfarbeSetzen(QWidget *probe, Probe art, const QColor &farbe);

// The colour chooser of the tag dialogs: custom colours locked (flag 4), nothing preset. A chosen
// colour goes to the sample and sets the chooser mark, where there is one; a cancelled or failing
// chooser leaves both as they were. True when a colour was chosen.
bool farbeWaehlen(QWidget *dialog, QWidget *probe, Probe art, bool *marke = nullptr);

} // namespace tarsk
