#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

namespace testing_support {

// A control whose text is wider than the room its style leaves for it.
struct CutText {
    QString control; // object name, or the class name
    QString text;
    int needed = 0;
    int room = 0;
};

// The text as shown: "&&" is one "&", a single "&" only marks the mnemonic.
inline QString withoutMnemonic(const QString &text) {
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'&' && i + 1 < text.size()) {
            ++i;
        } else if (text.at(i) == u'&') {
            continue;
        }
        out += text.at(i);
    }
    return out;
}

// Width of the widest line of the text in the control's font.
inline int textWidth(const QWidget &control, const QString &text) {
    const QFontMetrics metrics(control.font());
    int widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

namespace detail {

inline int labelRoom(const QLabel &label) {
    return label.contentsRect().width() - 2 * label.margin() - std::max(0, label.indent());
}

inline int buttonRoom(const QAbstractButton &button, int *iconWidth) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = button.text();
    option.icon = button.icon();
    option.iconSize = button.iconSize();
    *iconWidth = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox *>(&button))
        contents = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<const QRadioButton *>(&button))
        contents = QStyle::SE_RadioButtonContents;
    else if (auto *push = qobject_cast<const QPushButton *>(&button)) {
        if (push->autoDefault() || push->isDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
    }
    return button.style()->subElementRect(contents, &option, &button).width();
}

// The style draws a tool button's label inside its frame, the icon and four pixels before a
// text beside it. The button's hint asks two spaces more, which the drawing does not need.
inline int toolButtonRoom(const QToolButton &tool) {
    const int frame = tool.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &tool);
    int room = tool.width() - 2 * frame;
    if (tool.toolButtonStyle() == Qt::ToolButtonTextBesideIcon && !tool.icon().isNull())
        room -= tool.iconSize().width() + 4;
    return room;
}

} // namespace detail

// Every label, button, check box and option button inside the window (the window included)
// that the user can see and whose text does not fit its control. Word-wrapped labels and
// buttons that show an icon only are left out.
inline std::vector<CutText> cutTexts(QWidget *window) {
    std::vector<CutText> cut;
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *w : widgets) {
        if (w != window && !w->isVisibleTo(window))
            continue;
        QString text;
        int room = 0;
        int extra = 0;
        if (auto *label = qobject_cast<QLabel *>(w)) {
            if (label->wordWrap() || label->text().isEmpty())
                continue;
            text = label->text();
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)))
                text = QTextDocumentFragment::fromHtml(text).toPlainText();
            else if (label->buddy())
                text = withoutMnemonic(text);
            room = detail::labelRoom(*label);
        } else if (auto *tool = qobject_cast<QToolButton *>(w)) {
            if (tool->text().isEmpty() || tool->toolButtonStyle() == Qt::ToolButtonIconOnly ||
                (tool->toolButtonStyle() == Qt::ToolButtonFollowStyle && !tool->icon().isNull()))
                continue;
            text = withoutMnemonic(tool->text());
            room = detail::toolButtonRoom(*tool);
        } else if (auto *button = qobject_cast<QAbstractButton *>(w)) {
            if (button->text().isEmpty())
                continue;
            text = withoutMnemonic(button->text());
            room = detail::buttonRoom(*button, &extra);
        } else {
            continue;
        }
        const int needed = textWidth(*w, text) + extra;
        if (needed > room) {
            const QString name = w->objectName().isEmpty()
                                     ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
            cut.push_back({window->objectName() + u'.' + name, text, needed, room});
        }
    }
    return cut;
}

// Room a title bar takes beside its caption: the window's icon and up to three buttons, and
// the margins between them.
inline constexpr int titleBarRoom = 4 * 20 + 16;

// The window's caption, when the window is too narrow to show it in its title bar whole. The
// caption is measured in the form font in bold, as title bars show it.
inline std::vector<CutText> cutCaption(const QWidget &window) {
    if (!window.isWindow() || window.windowTitle().isEmpty())
        return {};
    QFont bold = window.font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + titleBarRoom;
    if (needed <= window.width())
        return {};
    return {{window.objectName() + QStringLiteral(".caption"), window.windowTitle(), needed,
             window.width()}};
}

// The cut texts as "name: text" lines, labels before buttons; empty when every text fits.
inline QStringList cutTextLines(QWidget *window) {
    QStringList labels;
    QStringList others;
    for (const CutText &c : cutTexts(window)) {
        const QString name = c.control.mid(window->objectName().size() + 1);
        const bool label = qobject_cast<QLabel *>(window->findChild<QWidget *>(name)) != nullptr;
        (label ? labels : others) << name + QStringLiteral(": ") + c.text;
    }
    return labels + others;
}

inline std::string describe(const std::vector<CutText> &cut) {
    std::string out;
    for (const CutText &c : cut)
        out += QStringLiteral("%1: \"%2\" needs %3 px, has %4\n")
                   .arg(c.control, c.text)
                   .arg(c.needed)
                   .arg(c.room)
                   .toStdString();
    return out;
}

} // namespace testing_support
