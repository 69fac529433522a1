#pragma once

#include <QString>

#include <list>

namespace wendrit {

// What belongs to one open document while another one is shown in the editor.
struct DocumentRecord {
    QString fileName;
    QString text;
    QString originalText;
    bool modified = false;
    qint32 caretPos = 0;
};

// The open documents in the order they were appended, the first being the unnamed document's
// record, which is never removed. current always refers to a record of the list.
class DocumentList {
public:
    DocumentList(); // ListCreate
    // current refers into the records: a copy would point into the original. A move keeps
    // the records, and with them current.
    DocumentList(const DocumentList &) = delete;
    DocumentList &operator=(const DocumentList &) = delete;
    DocumentList(DocumentList &&) = default;
    DocumentList &operator=(DocumentList &&) = default;

    void ListLast();
    bool ListPrev();
    void ClearRecord();
    void ListAppend();
    void ListDelete();

    DocumentRecord &current() { return *current_; }
    const DocumentRecord &current() const { return *current_; }
    bool currentIsFirst() const { return current_ == records_.begin(); }
    bool currentIsLast() const { return std::next(current_) == records_.end(); }
    std::size_t size() const { return records_.size(); }
    // The record at a place in the list, the first being 0.
    const DocumentRecord &at(std::size_t index) const;
    DocumentRecord &at(std::size_t index);
    std::size_t currentIndex() const;

private:
    std::list<DocumentRecord> records_;
    std::list<DocumentRecord>::iterator current_;
};

} // namespace wendrit
