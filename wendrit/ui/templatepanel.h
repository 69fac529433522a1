#pragma once

#include <QStringList>
#include <QWidget>

class QMenu;
class QTreeWidget;

namespace wendrit {

class ShownDocument;

// The templates at the right edge of the main window: a click applies a command template or
// inserts any other; a pop-up menu creates, edits, renames and deletes them.
class TemplatePanel : public QWidget {
    Q_OBJECT
public:
    TemplatePanel(QWidget *parent, ShownDocument &document);

    QTreeWidget *vlist = nullptr;
    QMenu *VorlagenPopup = nullptr;

    QString folder() const { return folder_; }
    // Points vfiles at the folder and rebuilds vlist.
    void setFolder(const QString &path);
    QStringList vfiles() const { return files_; }
    void readFiles();

    // The selected template's full path; empty without a selection.
    QString selectedTemplate() const;

    void vlistClick();
    void NeuerBefehl();
    void Befehlbearbeiten();
    void Umbenennen();
    void Vorlageloeschen();
    void chooseFolder();
    // "Als Vorlage speichern...": the editor's selection as a new template.
    void saveSelection();

signals:
    // A template was written or removed: the file panel reads its folder anew.
    void filesWritten();
    // What the main window does for the panel.
    void openRequested(const QString &path);
    void commandRequested(const QString &body);
    void renameRequested(const QString &path);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildPopup();
    bool writeCommand(const QString &name, const QString &body, const QString &suffix);
    void reread();

    ShownDocument &document_;
    QString folder_;
    QStringList files_;
};

} // namespace wendrit
