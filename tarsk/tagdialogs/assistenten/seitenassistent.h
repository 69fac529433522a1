#pragma once

class QWidget;

namespace tarsk {

// The page wizard: five modal steps build a page, which is written to a file named in a save
// dialog. It never touches an open document.
void seitenassistent(QWidget *eltern);

} // namespace tarsk
