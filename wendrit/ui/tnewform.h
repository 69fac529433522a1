#pragma once

#include <QDialog>

#include <functional>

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

    // The main window shows the new page's text as its unnamed document; false when the text
    // shown stays, and so does the dialog with its fields.
    std::function<bool(const QString &text)> createDocument;

private:
    void create();

    ShownDocument &document_;
    const EditorSettings &settings_;
};

} // namespace wendrit
