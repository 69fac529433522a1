/*
 * Keeps the open documents in a std::list with an iterator to the current one. List iterators stay
 * valid while other records are added or erased. The constructor makes the first record and
 * ListDelete refuses to remove it, so the list is never empty.
 */
#include "documentlist.h"

#include <iterator>

namespace wendrit {

DocumentList::DocumentList() {
    records_.emplace_back();
    current_ = records_.begin();
    ClearRecord();
}

void DocumentList::ListLast() {
    current_ = std::prev(records_.end());
}

bool DocumentList::ListPrev() {
    if (current_ == records_.begin())
        return false;
    --current_;
    return true;
}

void DocumentList::ClearRecord() {
    current_->fileName.clear();
    current_->text.clear();
    current_->originalText.clear();
    current_->modified = false;
}

void DocumentList::ListAppend() {
    records_.emplace_back();
    ListLast();
    ClearRecord();
}

void DocumentList::ListDelete() {
    if (current_ == records_.begin())
        return;
    auto removed = current_;
    // The record before the removed one exists, because the first record is never removed.
    current_ = std::prev(removed);
    records_.erase(removed);
}

const DocumentRecord &DocumentList::at(std::size_t index) const {
    // Walks from the front, so the index must be below size().
    return *std::next(records_.begin(), std::ptrdiff_t(index));
}

DocumentRecord &DocumentList::at(std::size_t index) {
    return *std::next(records_.begin(), std::ptrdiff_t(index));
}

std::size_t DocumentList::currentIndex() const {
    return std::size_t(
        std::distance(records_.begin(), std::list<DocumentRecord>::const_iterator(current_)));
}

} // namespace wendrit
