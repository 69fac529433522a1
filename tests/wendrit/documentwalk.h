#pragma once

// The model of a random walk through wendrit's document commands: what is open, what each file
// holds, and the questions each command asks on the way. It follows the program's rules of what
// is saved, not its editor: typed texts are markers appended at a document's end.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <set>
#include <vector>

namespace documentwalk {

// An answer to a message box: Ja, Nein, Abbrechen. An OK/Abbrechen box takes Ja as OK and the
// others as Abbrechen; an OK box takes any. Where the answers run out, Abbrechen (or OK).
enum class Choice { Yes, No, Cancel };
// How the exit dialog is left.
enum class Leave { SaveMarked, Back, WithoutSaving, CloseBox };

inline const QString closeQuestion = QStringLiteral("Text vor schliessen speichern");
inline const QString quitQuestion =
    QStringLiteral("Sollen die aktuellen Änderungen im Editor in eine Datei gespeichert werden ?");
inline const QString restoreQuestion =
    QStringLiteral("Alle Änderungen dieser Datei seit dem letzem Öffnen rückgängig machen ?");
constexpr int okOnly = 0, okCancel = 1, yesNoCancel = 3, critical = 16;

// The page "Erstellen" makes with the settings as they start and empty fields.
inline const QString newPage = QStringLiteral(
    "<HTML>\r\n<HEAD>\r\n <meta name=\"description\" content=\"\">\r\n"
    " <meta name=\"author\" content=\"\">\r\n <meta name=\"keywords\" content=\"\">\r\n"
    "<TITLE></TITLE>\r\n</HEAD>\r\n<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\" LINK=\"#FF0000\" "
    "ALINK=\"#FF0000\" VLINK=\"#FF0000\">\r\n\r\n</BODY>\r\n</HTML>");

struct Doc {
    QString path; // empty for the unnamed text
    QString text;
    QString original; // as the record keeps it: a loaded file's text before its entities
    bool changed = false;
};

enum class Shown { Unnamed, Listed, Deleted };

// One message box as the program must show it, with the text on the screen meanwhile.
struct Asked {
    QString text;
    QString title;
    int style = 0;
    QString shownText;
};

struct Model {
    QString folder;
    std::vector<Doc> listed; // in the order of the list's entries
    Doc unnamed;
    std::optional<Doc> deleted; // a deleted file's text, shown
    Shown shown = Shown::Unnamed;
    QString shownPath; // of the listed document shown
    std::map<QString, QByteArray> files;
    std::set<QString> readOnly;  // files the user may not write
    bool writesReadOnly = false; // root may
    int nextMarker = 1;
    int starts = 1;
    // Markers taken out of a document by "Originaltext wiederherstellen": its next save may
    // replace them in its file.
    std::set<int> givenUp;
};

// Only the marker texts hold these characters: a file's entities for them go back on loading.
inline QString entitiesToChars(QString text) {
    return text.replace(QStringLiteral("&auml;"), QStringLiteral("ä"));
}

// The file's bytes for the text: every line ended by CR LF, in the code page, "ä" as its entity
// where asked.
inline QByteArray encode(QString text, bool entities) {
    if (entities)
        text.replace(QStringLiteral("ä"), QStringLiteral("&auml;"));
    if (!text.isEmpty() && !text.endsWith(QStringLiteral("\r\n")))
        text += QStringLiteral("\r\n");
    return text.toLatin1();
}

inline std::set<int> markersIn(const QString &text) {
    static const QRegularExpression marker(QStringLiteral("mk(\\d+)"));
    std::set<int> found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured(1).toInt());
    return found;
}

// The markers the user has not given up: in a file, or in a document not yet saved.
inline std::set<int> alive(const Model &m) {
    std::set<int> out;
    auto add = [&out](const QString &text) {
        const auto found = markersIn(text);
        out.insert(found.begin(), found.end());
    };
    for (const auto &[name, bytes] : m.files)
        add(entitiesToChars(QString::fromLatin1(bytes)));
    for (const Doc &d : m.listed)
        if (d.changed)
            add(d.text);
    if (m.deleted && m.deleted->changed)
        add(m.deleted->text);
    if (m.unnamed.changed)
        add(m.unnamed.text);
    return out;
}

// One command carried out on the model, the questions it asks answered from the script.
class Step {
public:
    Step(Model &model, std::vector<Choice> choices, std::vector<std::optional<QString>> names)
        : m(model), choices_(std::move(choices)), names_(std::move(names)) {}

    Model &m;
    std::vector<Asked> asked;
    std::set<int> droppable; // given up by the user's own answer in this step
    bool ended = false;      // the program ended (and starts anew)
    int choicesUsed = 0;

    QString path(const QString &name) const { return m.folder + u'/' + name; }
    // The file name of a path in the walk's folder, else nothing.
    std::optional<QString> inFolder(const QString &p) const {
        const QString prefix = m.folder + u'/';
        if (!p.startsWith(prefix) || p.mid(prefix.size()).contains(u'/'))
            return std::nullopt;
        return p.mid(prefix.size());
    }
    bool exists(const QString &p) const {
        const auto name = inFolder(p);
        return name && m.files.count(*name);
    }

    Doc &shownDoc() {
        if (m.shown == Shown::Unnamed)
            return m.unnamed;
        if (m.shown == Shown::Deleted)
            return *m.deleted;
        return m.listed[std::size_t(listedIndex(m.shownPath))];
    }
    QString dateiname() const {
        return m.shown == Shown::Unnamed   ? QString()
               : m.shown == Shown::Deleted ? m.deleted->path
                                           : m.shownPath;
    }
    int listedIndex(const QString &p) const {
        for (std::size_t i = 0; i < m.listed.size(); ++i)
            if (m.listed[i].path == p)
                return int(i);
        return -1;
    }
    void drop(const QString &text) {
        const auto found = markersIn(text);
        droppable.insert(found.begin(), found.end());
    }

    // A message box; `shown` is the text on the screen meanwhile, the shown document's if none.
    Choice ask(const QString &text, int style, const QString &title,
               const std::optional<QString> &shown = std::nullopt) {
        asked.push_back({text, title, style, shown ? *shown : shownDoc().text});
        const std::size_t used = std::size_t(choicesUsed++);
        return used < choices_.size() ? choices_[used] : Choice::Cancel;
    }
    bool askOk(const QString &text, const QString &title) {
        return ask(text, okCancel, title) == Choice::Yes;
    }
    void tell(const QString &text, const QString &title) { ask(text, okOnly, title); }
    // A file dialog: a name in the folder, or nothing when it is cancelled.
    std::optional<QString> nameDialog() {
        ++namesUsed;
        if (std::size_t(namesUsed) > names_.size() || !names_[std::size_t(namesUsed - 1)])
            return std::nullopt;
        return path(*names_[std::size_t(namesUsed - 1)]);
    }
    int namesUsed = 0;

    // `shown` as for ask().
    bool writeFile(const QString &p, const QString &text, bool entities,
                   const std::optional<QString> &shown = std::nullopt) {
        const auto name = inFolder(p);
        if (!name || (m.readOnly.count(*name) && !m.writesReadOnly)) {
            // The start of the message that names the file.
            ask(QStringLiteral("Die Datei ") + p, okOnly | critical,
                QStringLiteral("RERO Dudiru PRO"), shown);
            return false;
        }
        m.files[*name] = encode(text, entities);
        return true;
    }

    void showListed(const QString &p) {
        m.shown = Shown::Listed;
        m.shownPath = p;
    }

    // CloseDocument.
    void closeDocument() {
        const bool unnamedClosed = m.shown == Shown::Unnamed;
        if (m.shown == Shown::Listed)
            m.listed.erase(m.listed.begin() + listedIndex(m.shownPath));
        else if (m.shown == Shown::Deleted)
            m.deleted.reset();
        if (unnamedClosed || !m.unnamed.changed) {
            m.unnamed.text.clear();
            m.unnamed.changed = false;
        }
        m.shown = Shown::Unnamed;
    }

    // CloseWithPrompt; false when the document stays.
    bool closeWithPrompt() {
        Doc &d = shownDoc();
        if (d.changed) {
            const Choice a = ask(closeQuestion, yesNoCancel, QStringLiteral("Schliessen"));
            if (a == Choice::Cancel)
                return false;
            if (a == Choice::Yes) {
                const bool saved =
                    m.shown == Shown::Unnamed ? saveDocumentAs() : writeFile(d.path, d.text, false);
                if (!saved)
                    return false;
            } else {
                drop(d.text);
            }
        }
        closeDocument();
        return true;
    }

    bool closeDeletedFileText() {
        if (m.shown != Shown::Deleted)
            return true;
        closeWithPrompt();
        return m.shown != Shown::Deleted;
    }

    // OpenDocument.
    bool openDocument(const QString &p) {
        const int found = listedIndex(p);
        if (found < 0 && !exists(p)) {
            tell(QStringLiteral("Kann Datei nicht öffnen !"), QStringLiteral("Fehler"));
            return false;
        }
        if (!closeDeletedFileText())
            return false;
        if (found >= 0) {
            showListed(p);
            return true;
        }
        const QString raw = QString::fromLatin1(m.files[*inFolder(p)]);
        m.listed.insert(m.listed.begin(), Doc{p, entitiesToChars(raw), raw, false});
        showListed(p);
        return true;
    }

    // SaveDocument.
    bool saveDocument() {
        if (m.shown == Shown::Unnamed)
            return saveDocumentAs();
        Doc &d = shownDoc();
        if (!writeFile(d.path, d.text, true))
            return false;
        d.changed = false;
        if (m.shown == Shown::Deleted) {
            // Written anew, it is listed again.
            m.listed.insert(m.listed.begin(), *m.deleted);
            m.deleted.reset();
            showListed(m.listed.front().path);
        }
        return true;
    }

    // SaveDocumentAs: another document open under the name is asked about, shown, and gives way
    // once the text is written.
    bool saveDocumentAs() {
        const auto chosen = nameDialog();
        if (!chosen)
            return false;
        Doc *other = nullptr;
        for (Doc &d : m.listed)
            if (d.path == *chosen && !(m.shown == Shown::Listed && m.shownPath == d.path))
                other = &d;
        const bool otherDeleted =
            m.deleted && m.deleted->path == *chosen && m.shown != Shown::Deleted;
        if (otherDeleted)
            other = &*m.deleted;
        if (other && other->changed) {
            const Choice a =
                ask(closeQuestion, yesNoCancel, QStringLiteral("Schliessen"), other->text);
            const bool mayGo =
                a == Choice::No ||
                (a == Choice::Yes && writeFile(other->path, other->text, false, other->text));
            if (a == Choice::Yes && mayGo)
                other->changed = false;
            if (!mayGo)
                return false;
        }
        const bool overwrites = exists(*chosen);
        const QString before = overwrites ? QString::fromLatin1(m.files[*inFolder(*chosen)]) : "";
        Doc &saving = shownDoc();
        const QString text = saving.text;
        if (!writeFile(*chosen, text, true))
            return false;
        // The user chose to replace the file, and the document open under its name.
        drop(entitiesToChars(before));
        if (other) {
            drop(other->text);
            if (otherDeleted)
                m.deleted.reset();
            else
                m.listed.erase(m.listed.begin() + (other - m.listed.data()));
        }
        if (m.shown == Shown::Listed) {
            m.listed.erase(m.listed.begin() + listedIndex(m.shownPath));
        } else if (m.shown == Shown::Deleted) {
            m.deleted.reset();
        } else {
            m.unnamed.text.clear();
            m.unnamed.changed = false;
        }
        m.listed.insert(m.listed.begin(), Doc{*chosen, text, text, false});
        showListed(*chosen);
        return true;
    }

    // The question before a changed unnamed text is replaced by a new page.
    bool unnamedTextMayGo() {
        const bool shownUnnamed = m.shown == Shown::Unnamed;
        if (!m.unnamed.changed)
            return true;
        const QString back = dateiname();
        // Asked with the unnamed text shown.
        if (!shownUnnamed)
            m.shown = Shown::Unnamed;
        const Choice a = ask(closeQuestion, yesNoCancel, QStringLiteral("Schliessen"));
        if (a == Choice::No) {
            drop(m.unnamed.text);
            return true;
        }
        if (a == Choice::Yes && saveDocumentAs())
            return true;
        if (!shownUnnamed)
            openDocument(back);
        return false;
    }

    void createNewDocument() {
        if (!closeDeletedFileText() || !unnamedTextMayGo())
            return;
        m.shown = Shown::Unnamed;
        m.unnamed.text = newPage;
        m.unnamed.changed = true;
    }

    // "Datei löschen".
    void deleteFile() {
        if (m.shown == Shown::Unnamed)
            return;
        if (!askOk(QStringLiteral("Die aktuelle Datei löschen?"), QStringLiteral("Warnung")))
            return;
        Doc &d = shownDoc();
        if (!exists(d.path)) {
            tell(QStringLiteral("Datei konnte nicht gelöscht werden !"), QStringLiteral("Hinweis"));
            return;
        }
        const auto name = *inFolder(d.path);
        drop(entitiesToChars(QString::fromLatin1(m.files[name])));
        m.files.erase(name);
        m.readOnly.erase(name);
        d.changed = true;
        if (m.shown == Shown::Listed) {
            m.deleted = d;
            m.listed.erase(m.listed.begin() + listedIndex(d.path));
            m.shown = Shown::Deleted;
        }
        tell(QStringLiteral("Datei wurde gelöscht !"), QStringLiteral("Hinweis"));
    }

    void renameFile(const QString &from) {
        const auto chosen = nameDialog();
        if (!chosen || *chosen == from)
            return;
        const bool open = listedIndex(*chosen) >= 0 || (m.deleted && m.deleted->path == *chosen);
        const auto to = inFolder(*chosen);
        if (open || !to || m.files.count(*to) || !exists(from)) {
            tell(QStringLiteral("Konnte Datei nicht umbenennen !"), QStringLiteral("Fehler"));
            return;
        }
        const auto name = *inFolder(from);
        m.files[*to] = m.files[name];
        m.files.erase(name);
        if (m.readOnly.erase(name))
            m.readOnly.insert(*to);
    }

    void restoreOriginalText() {
        if (!askOk(restoreQuestion, QStringLiteral("Vorsicht !")))
            return;
        Doc &d = shownDoc();
        drop(d.text);
        const auto before = markersIn(d.text);
        if (!d.text.isEmpty() || !d.original.isEmpty())
            d.changed = true;
        d.text = entitiesToChars(d.original);
        const auto after = markersIn(d.text);
        for (int marker : before)
            if (!after.count(marker))
                m.givenUp.insert(marker);
    }

    // The list's index a switch goes to.
    void switchTo(int index) {
        if (index < 0 || std::size_t(index) >= m.listed.size())
            return;
        const QString p = m.listed[std::size_t(index)].path;
        if (p == dateiname())
            return;
        openDocument(p);
    }
    int shownEntry() const { return m.shown == Shown::Listed ? listedIndex(m.shownPath) : -1; }

    QStringList modifiedEntries() const {
        QStringList out;
        for (const Doc &d : m.listed)
            if (d.changed)
                out << d.path;
        return out;
    }

    // The questions before quitting; false when the program stays.
    bool askUnsavedText() {
        if (shownDoc().changed && m.shown != Shown::Listed) {
            const QString text = shownDoc().text;
            const Choice a = ask(quitQuestion, yesNoCancel, QStringLiteral("Bestätigen"));
            if (a == Choice::Cancel || (a == Choice::Yes && !saveDocumentAs()))
                return false;
            if (a == Choice::No)
                drop(text);
        }
        if (m.shown == Shown::Unnamed || !m.unnamed.changed)
            return true;
        const bool wasDeleted = m.shown == Shown::Deleted;
        const QString back = dateiname();
        m.shown = Shown::Unnamed;
        const Choice a = ask(quitQuestion, yesNoCancel, QStringLiteral("Bestätigen"));
        const bool saved = a == Choice::Yes && saveDocumentAs();
        if (wasDeleted && listedIndex(back) < 0)
            m.shown = Shown::Deleted;
        else if (!wasDeleted && a != Choice::Yes)
            openDocument(back);
        if (a == Choice::No)
            drop(m.unnamed.text);
        return saved || a == Choice::No;
    }

    bool saveAndClose(const QStringList &marked) {
        QStringList unsaved;
        for (const QString &p : marked) {
            if (!openDocument(p))
                return false;
            if (saveDocument())
                closeDocument();
            else
                unsaved << p;
        }
        if (!unsaved.isEmpty())
            openDocument(unsaved.first());
        return unsaved.isEmpty();
    }

    // "Beenden": the exit dialog, where it comes, is left as given.
    void quit(Leave leave, const std::vector<bool> &marks) {
        if (!askUnsavedText())
            return;
        exitList = modifiedEntries();
        bool ends = exitList.isEmpty();
        if (!ends) {
            QStringList marked;
            for (qsizetype i = 0; i < exitList.size(); ++i) {
                if (std::size_t(i) >= marks.size() || marks[std::size_t(i)])
                    marked << exitList[i];
                else
                    drop(m.listed[std::size_t(listedIndex(exitList[i]))].text);
            }
            if (leave == Leave::WithoutSaving) {
                ends = true;
                for (const QString &p : exitList)
                    drop(m.listed[std::size_t(listedIndex(p))].text);
            } else if (leave == Leave::SaveMarked) {
                ends = saveAndClose(marked);
            }
        }
        if (!ends)
            return;
        ended = true;
        m.listed.clear();
        m.deleted.reset();
        m.unnamed = Doc{};
        m.shown = Shown::Unnamed;
        m.shownPath.clear();
        ++m.starts;
    }

    QStringList exitList; // what the exit dialog lists, where it comes
    QStringList browsed;  // the pages handed to the browser

    // "Vorschau in Browser", the document saved first as the settings start.
    void preview() {
        saveDocument();
        if (!dateiname().isEmpty())
            browsed << dateiname();
        else
            tell(QStringLiteral("Sie müssen das Dokument erst abspeichern !"),
                 QStringLiteral("Meldung"));
    }

private:
    std::vector<Choice> choices_;
    std::vector<std::optional<QString>> names_;
};

} // namespace documentwalk
