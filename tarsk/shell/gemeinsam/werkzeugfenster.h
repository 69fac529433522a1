#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

namespace tarsk {

// Builds a tool window by its form name; the window sets its open flag when built and clears
// it when it is closed (it carries Qt::WA_DeleteOnClose).
using Fensterfabrik = std::function<QWidget *()>;

void fensterfabrikEintragen(const QString &form, Fensterfabrik fabrik);
bool fensterfabrikVorhanden(const QString &form);
// The names of every registered tool window.
QStringList fensterfabrikNamen();
// Forgets every registration (tests put stand-ins in for a while).
void fensterfabrikenLeeren();

// Loads the named tool window unless it is loaded, then opens it through ontop.
QWidget *werkzeugfensterOeffnen(const QString &form);

// Registers every tool window this build has (tag dialogs, find, user tags).
void werkzeugfensterEintragen();

} // namespace tarsk
