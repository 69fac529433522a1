#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace wendrit {

class ShownDocument;
struct EditorSettings;

// Starts a new unnamed page from the skeleton; its fields keep their texts between uses.
class Tnewform : public QDialog {
    Q_OBJECT
public:
    Tnewform(QWidget *parent, ShownDocument &document, const EditorSettings &settings);

    QLineEdit *title = nullptr;
    QLineEdit *keyword = nullptr;
    QLineEdit *diz = nullptr;
    QPushButton *Button1 = nullptr;
    QPushButton *Button2 = nullptr;

signals:
    // The main window shows the new page's text as its unnamed document.
    void createRequested(const QString &text);

private:
    void create();

    ShownDocument &document_;
    const EditorSettings &settings_;
};

} // namespace wendrit
