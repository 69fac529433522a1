#pragma once

#include <QObject>
#include <QString>

#include <map>

class QPushButton;
class QWidget;

namespace tarsk {

class Selektor;

// The palette selectors in the selector bar and the palette panels in the palette strip,
// with every palette button; exactly one panel is shown at a time.
class Palettenleiste : public QObject {
    Q_OBJECT
public:
    // Selectors go into the selector bar, panels into the palette strip; owned by the frame.
    Palettenleiste(QWidget *selektorleiste, QWidget *palettenstreifen, QObject *rahmen);

    // Hides every palette panel.
    void palettenaus();
    // What a click on the named selector does: quick help off, then only its panel shown.
    void selektorKlick(const QString &selektor);

    Selektor *selektor(const QString &name) const;
    QWidget *panel(const QString &name) const;
    QPushButton *knopf(const QString &name) const;

signals:
    // A selector was clicked: the frame ends its quick help.
    void selektorGeklickt();

private:
    void selektorenBauen();
    void panelsBauen();
    QPushButton *knopfBauen(std::string_view panel, std::string_view name, std::string_view caption,
                            int left, int top, int breite, int hoehe);

    QWidget *selektorleiste_;
    QWidget *palettenstreifen_;
    std::map<QString, Selektor *> selektoren_;
    std::map<QString, QWidget *> panels_;
    std::map<QString, QPushButton *> knoepfe_;
};

} // namespace tarsk
