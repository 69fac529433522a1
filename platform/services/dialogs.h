#pragma once

#include <QColor>
#include <QFont>
#include <QRgb>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

class QWidget;

namespace platform {

// Message box styles and answers, numbered as the forms run time numbers them.
namespace mb {
constexpr int OkOnly = 0;
constexpr int OkCancel = 1;
constexpr int AbortRetryIgnore = 2;
constexpr int YesNoCancel = 3;
constexpr int YesNo = 4;
constexpr int RetryCancel = 5;
constexpr int Critical = 16;
constexpr int Question = 32;
constexpr int Exclamation = 48;
constexpr int Information = 64;

constexpr int Ok = 1;
constexpr int Cancel = 2;
constexpr int Abort = 3;
constexpr int Retry = 4;
constexpr int Ignore = 5;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace mb

// Flags of the common dialogs that the programs pass; kept even where Qt has no such option.
namespace ofn {
constexpr int ReadOnly = 0x1;
constexpr int OverwritePrompt = 0x2;
constexpr int HideReadOnly = 0x4;
constexpr int PathMustExist = 0x800;
constexpr int FileMustExist = 0x1000;
} // namespace ofn

struct FileDialogRequest {
    QString filter; // "Text|pattern|Text|pattern" as the programs write it
    QString title;
    QString defaultExtension;
    QString initialName;
    int flags = 0;
    int filterIndex = 1; // the filter the dialog opens on, counted from 1
    // Default extension for each filter entry, where the extension follows the chosen type.
    QStringList filterExtensions;
};

struct ColorDialogRequest {
    int flags = 0; // 4: custom colours cannot be defined
    std::optional<QColor> initial;
};

// Every modal question the programs ask. Tests install a scripted double.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int messageBox(QWidget *parent, const QString &text, int style,
                           const QString &title) = 0;
    virtual std::optional<QString> inputBox(QWidget *parent, const QString &prompt,
                                            const QString &title, const QString &initial) = 0;
    virtual std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &request) = 0;
    virtual std::optional<QColor> chooseColor(QWidget *parent,
                                              const ColorDialogRequest &request) = 0;
    virtual std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) = 0;

    // The input box of the forms run time: the typed text on OK, the preset text on cancel.
    QString inputText(QWidget *parent, const QString &prompt, const QString &title,
                      const QString &preset);
};

// The basic colours of the colour dialog as Windows shows them, eight a row, six rows; one
// colour stands twice, so 47 differ.
const std::array<QRgb, 48> &basicColors();

// The real dialogs, Qt's own widgets rather than native ones.
class QtDialogs : public Dialogs {
public:
    int messageBox(QWidget *parent, const QString &text, int style, const QString &title) override;
    std::optional<QString> inputBox(QWidget *parent, const QString &prompt, const QString &title,
                                    const QString &initial) override;
    std::optional<QString> openFile(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QString> saveFile(QWidget *parent, const FileDialogRequest &request) override;
    std::optional<QColor> chooseColor(QWidget *parent, const ColorDialogRequest &request) override;
    std::optional<QFont> chooseFont(QWidget *parent, const QFont &initial) override;

    // "HTML-Dateien *.htm;*.html|*.html;*.htm|..." as Qt name filters.
    static QStringList nameFilters(const QString &filter);

private:
    QColor lastColor_ = Qt::black; // the colour dialog opens on the colour confirmed last
};

} // namespace platform
