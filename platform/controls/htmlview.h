#pragma once

#include <QByteArray>
#include <QPointer>
#include <QString>
#include <QTextBrowser>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform {

// The HTML viewer control: shows the page at an address given as text. "file:" addresses are
// read from the local disk, "http:" and "https:" ones fetched over the network. Retrievals run
// on their own after load() returns; beginRetrieval and endRetrieval mark each one.
class HtmlView : public QTextBrowser {
    Q_OBJECT
public:
    explicit HtmlView(QWidget *parent = nullptr);
    ~HtmlView() override;

    // Starts the retrieval of an address; throws RuntimeError when it cannot even start
    // (empty, no scheme, a scheme the viewer does not know, a file on another host).
    // beginRetrieval is emitted before it returns.
    void load(const QString &address);

    // The address being retrieved or shown, exactly as it was given.
    QString url() const { return url_; }
    // The text of the page shown, decoded; empty before the first page.
    QString sourceText() const { return source_; }
    bool retrieving() const { return retrieving_; }
    // Why the last retrieval failed, in German; empty when it got its whole page. A page cut off
    // at the size bound is shown as far as it arrived and still gives a failure.
    QString lastError() const { return error_; }

    // No page is held beyond this many bytes.
    static constexpr qsizetype maxPageBytes = 8 * 1024 * 1024;
    // A retrieval ends when the server sends nothing for this long.
    void setIdleTimeout(int milliseconds) { idleTimeoutMs_ = milliseconds; }

    // Page bytes as text: a byte order mark, else the charset named (by the server or the
    // page's meta tag), else Windows-1252.
    static QString decode(const QByteArray &bytes, const QByteArray &charset = {});
    // The charset a page names in its meta tag, lower case; empty when it names none.
    static QByteArray metaCharset(const QByteArray &bytes);

signals:
    void beginRetrieval();
    void endRetrieval();
    void mouseMoved();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    QVariant loadResource(int type, const QUrl &name) override;

private:
    void readLocal(quint64 generation, const QString &path);
    void receive(QNetworkReply *reply);
    void networkFinished(QNetworkReply *reply);
    void showPage(const QString &text, bool plain);
    void finish(const QString &error, bool pageShown = false);
    void cancelReply();
    void followLink(const QUrl &link);

    QNetworkAccessManager *network_;
    QPointer<QNetworkReply> reply_;
    quint64 generation_ = 0;
    bool retrieving_ = false;
    QString url_;
    QString source_;
    QString error_;
    QByteArray received_;
    bool truncated_ = false;
    int idleTimeoutMs_ = 30000;
    QString localFolder_; // folder of the local page shown, for its images and links
};

} // namespace platform
