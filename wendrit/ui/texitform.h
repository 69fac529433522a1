#pragma once

#include <QDialog>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

namespace wendrit {

// Asks which modified documents to save before the program ends.
class Texitform : public QDialog {
    Q_OBJECT
public:
    explicit Texitform(QWidget *parent);

    QListWidget *list = nullptr;
    QPushButton *Beenden = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

    // Saves the marked documents and closes them; false when one could not be saved.
    std::function<bool(const QStringList &marked)> saveDocuments;

    // Shows the dialog modally over the modified documents; true when the program may end.
    bool run(const QStringList &modified);

private:
    void fill(const QStringList &modified);
    void saveMarked();

    bool result_ = false;
};

} // namespace wendrit
