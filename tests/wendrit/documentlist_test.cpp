/*
 * Unit tests for DocumentList, which holds document records with a sentinel record at index 0 and
 * a current record. ListAppend, ListDelete, ListPrev and ListLast move or change the current
 * record. Two helpers build a list from names and read the names back in order. The table test
 * first moves the current record to a chosen index, runs one operation, and then checks the order
 * of names, the current name and whether the current record is the last.
 */
#include "support/qtgtest.h"

#include "documentlist.h"

#include <functional>

using namespace wendrit;

namespace {

// A list of the sentinel and the named records, the last one current.
DocumentList listOf(const std::vector<const char *> &names) {
    // Index 0 is named "nil" as the sentinel. Each ListAppend makes the new record current, so
    // {"a","b"} gives nil, a, b with b current.
    DocumentList list;
    list.current().fileName = "nil";
    for (const char *name : names) {
        list.ListAppend();
        list.current().fileName = name;
    }
    return list;
}

std::vector<QString> names(const DocumentList &list) {
    std::vector<QString> out;
    // This reads by index through at(), so the current record is left where it was.
    for (std::size_t i = 0; i < list.size(); ++i)
        out.push_back(list.at(i).fileName);
    return out;
}

} // namespace

TEST(DocumentList, EdgeCases) {
    struct Case {
        const char *name;
        std::vector<const char *> records;
        int makeCurrent; // index, -1: leave the last current
        std::function<void(DocumentList &)> operation;
        std::vector<QString> after;
        QString current;
        bool currentIsLast;
    };
    // Taken together, the rows show these rules. The sentinel is never removed. Deleting a middle
    // record makes the one before it current. Appending always adds after the last record,
    // whatever is current.
    const std::vector<Case> cases = {
        {"delete on the lone sentinel",
         {},
         -1,
         [](auto &l) { l.ListDelete(); },
         {"nil"},
         "nil",
         true},
        {"prev on the lone sentinel",
         {},
         -1,
         [](auto &l) { EXPECT_FALSE(l.ListPrev()); },
         {"nil"},
         "nil",
         true},
        {"last on the lone sentinel", {}, -1, [](auto &l) { l.ListLast(); }, {"nil"}, "nil", true},
        {"delete the last of three",
         {"a", "b"},
         -1,
         [](auto &l) { l.ListDelete(); },
         {"nil", "a"},
         "a",
         true},
        {"delete a middle record",
         {"a", "b"},
         1,
         [](auto &l) { l.ListDelete(); },
         {"nil", "b"},
         "nil",
         false},
        {"delete while the sentinel is current",
         {"a", "b"},
         0,
         [](auto &l) { l.ListDelete(); },
         {"nil", "a", "b"},
         "nil",
         false},
        {"append after the last, not the current",
         {"a", "b"},
         1,
         [](auto &l) {
             l.ListAppend();
             l.current().fileName = "c";
         },
         {"nil", "a", "b", "c"},
         "c",
         true},
        {"prev steps back",
         {"a", "b"},
         -1,
         [](auto &l) { EXPECT_TRUE(l.ListPrev()); },
         {"nil", "a", "b"},
         "a",
         false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        DocumentList list = listOf(c.records);
        if (c.makeCurrent >= 0) {
            // The current record starts at the last one and steps back with ListPrev. makeCurrent
            // must lie inside the list for this loop to stop.
            list.ListLast();
            while (int(list.currentIndex()) != c.makeCurrent)
                list.ListPrev();
        }
        c.operation(list);
        EXPECT_EQ(names(list), c.after);
        EXPECT_EQ(list.current().fileName, c.current);
        EXPECT_EQ(list.currentIsLast(), c.currentIsLast);
    }
}

TEST(DocumentList, ClearRecordKeepsTheCaretAndANewRecordStartsAtZero) {
    DocumentList list = listOf({"a"});
    list.current().text = "text";
    list.current().originalText = "orig";
    list.current().modified = true;
    list.current().caretPos = 17;
    // ClearRecord empties the name, both texts and the modified flag, but it keeps the caret
    // position at 17.
    list.ClearRecord();
    EXPECT_EQ(list.current().fileName, QString());
    EXPECT_EQ(list.current().text, QString());
    EXPECT_EQ(list.current().originalText, QString());
    EXPECT_FALSE(list.current().modified);
    EXPECT_EQ(list.current().caretPos, 17);
    list.ListAppend();
    // A freshly appended record starts at caret 0. The list now holds three records: the sentinel,
    // "a" and the new one.
    EXPECT_EQ(list.current().caretPos, 0);
    EXPECT_EQ(list.size(), 3u);
}
