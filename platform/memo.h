#pragma once

#include "richedit.h"

#include <QStringList>

namespace platform {

// The memo control: plain text with CR LF positions, one alignment for the whole text, word wrap
// that decides the scroll bars, and a modified flag that every change sets.
class Memo : public RichEdit {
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

    // The lines as the control counted them: a final line break adds no empty line.
    QStringList lines() const;
    static QStringList linesOf(const QString &text);

private:
    Qt::Alignment alignment_ = Qt::AlignLeft;
    bool wordWrap_ = true;
};

} // namespace platform
