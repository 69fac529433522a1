#pragma once

#include "platform/controls/plainedit.h"

#include <QStringList>

namespace platform {

// The memo control: plain text with CR LF positions, one alignment for the whole text, word wrap
// that decides the scroll bars, and a modified flag that every change sets.
class Memo : public PlainEdit {
    Q_OBJECT
public:
    explicit Memo(QWidget *parent = nullptr);

    bool modified() const;
    void setModified(bool modified);

    Qt::Alignment textAlignment() const { return alignment_; }
    void setTextAlignment(Qt::Alignment alignment);

    // Wrapping shows only the vertical scroll bar, otherwise both show.
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);

    // The most characters (CR LF counting two) typing and pasting may bring the text to; none
    // limits it by default.
    qsizetype capacity() const { return capacity_; }
    void setCapacity(qsizetype capacity) { capacity_ = capacity; }
    // Whether the text still fits when `inserted` replaces the selection.
    bool fits(const QString &inserted) const;

    // The lines as the control counted them: a final line break adds no empty line.
    QStringList lines() const;
    static QStringList linesOf(const QString &text);

signals:
    // Typing or pasting was refused, the text unchanged: it would have exceeded the capacity.
    void capacityExceeded();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    void insertPasted(const QString &text) override;

private:
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool wordWrap_ = true;
    qsizetype capacity_ = -1;
};

} // namespace platform
