/*
 * Shows a local or web page in a text browser. load parses the address and bumps a generation
 * counter, then either reads a file on the next event-loop turn or starts a network GET; both
 * paths end in finish, which stores an error text and emits endRetrieval. Network bytes collect in
 * received_ up to maxPageBytes; beyond that the reply is aborted and the cut page is shown with a
 * warning. Bytes are decoded by byte order mark, header charset or meta tag, else cp1252. Clicked
 * links are resolved and loaded the same way, and local pages may read images and style sheets
 * from their folder.
 */
#include "platform/controls/htmlview.h"

#include "platform/runtime/runtimeerror.h"
#include "platform/text/cp1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTimer>

#include <utility>

namespace platform {
namespace {

// Used as the error text while the shortened page stays on show, since finish then gets pageShown
// true.
const QString tooLarge =
    QStringLiteral("Die Seite ist größer als 8 MB; nur ihr Anfang wird angezeigt.");

// Qt's own texts for these are English, and a redirect loop would otherwise show an empty page.
QString networkError(const QNetworkReply &reply, bool timedOut) {
    switch (reply.error()) {
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError:
        if (timedOut || reply.error() == QNetworkReply::TimeoutError)
            return QStringLiteral("Der Server antwortet nicht (Zeitüberschreitung).");
        return QStringLiteral("Der Abruf wurde abgebrochen.");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("Die Seite leitet zu oft weiter und kann nicht geladen werden.");
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("Die Seite leitet auf eine unsichere Adresse weiter.");
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("Der Server hat die Verbindung abgelehnt.");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("Der Server wurde nicht gefunden.");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("Der Server hat die Verbindung vorzeitig geschlossen.");
    default:
        return QStringLiteral("Die Seite kann nicht geladen werden.");
    }
}

// Refused is the default, so a plain {} returned by parse means the address is not accepted.
enum class Kind { Refused, Local, Network };

struct Address {
    Kind kind = Kind::Refused;
    QString localPath;
    QUrl networkUrl;
};

// "file:" addresses come as typed: any number of slashes, backslashes and blanks kept.
Address parse(const QString &address) {
    // The scheme needs at least two characters, so a drive letter as in C:\page.html matches
    // nothing and the address is refused.
    static const QRegularExpression schemeRx(QStringLiteral("^([A-Za-z][A-Za-z0-9+.-]+):"));
    const auto match = schemeRx.match(address);
    if (!match.hasMatch())
        return {};
    const QString scheme = match.captured(1).toLower();
    if (scheme == u"file") {
        QString rest = address.mid(match.capturedLength());
        // Exactly two slashes introduce a host; three or more mean an empty host and go straight
        // to the slash stripping below.
        if (rest.startsWith(u"//") && !rest.startsWith(u"///")) {
            // file://host/path: only this machine's files can be read
            const qsizetype slash = rest.indexOf(u'/', 2);
            // For //localhost/tmp/a.html, slash is 11, host is localhost and rest becomes
            // /tmp/a.html.
            const QString host = rest.mid(2, slash < 0 ? -1 : slash - 2);
            if (!host.isEmpty() && host.compare(u"localhost", Qt::CaseInsensitive) != 0)
                return {};
            rest = slash < 0 ? QString() : rest.mid(slash);
        }
        qsizetype i = 0;
        while (i < rest.size() && rest.at(i) == u'/')
            ++i;
        if (i == rest.size())
            return {};
        return {Kind::Local, QStringLiteral("/") + rest.mid(i), {}};
    }
    if (scheme == u"http" || scheme == u"https") {
        // Tolerant parsing accepts typed addresses with unescaped characters; one without a host,
        // such as http:foo, is refused.
        QUrl url(address, QUrl::TolerantMode);
        if (!url.isValid() || url.host().isEmpty())
            return {};
        return {Kind::Network, {}, url};
    }
    return {};
}

// Names listed here are decoded with cp1252 instead of a Qt decoder; the match is exact, so
// callers pass lowercased names.
bool isLatin1Family(const QByteArray &name) {
    static const QByteArray names[] = {"windows-1252", "cp1252",    "x-cp1252", "iso-8859-1",
                                       "iso8859-1",    "latin1",    "l1",       "us-ascii",
                                       "ascii",        "iso_8859-1"};
    for (const QByteArray &n : names)
        if (name == n)
            return true;
    return false;
}

// For text/html; charset="UTF-8" the second part yields utf-8 with its quotes stripped and
// lowercased; a type without a charset part gives an empty array.
QByteArray charsetParameter(const QByteArray &contentType) {
    for (QByteArray part : contentType.split(';')) {
        part = part.trimmed();
        if (part.toLower().startsWith("charset=")) {
            QByteArray value = part.mid(8).trimmed();
            if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
                value = value.mid(1, value.size() - 2);
            return value.toLower();
        }
    }
    return {};
}

} // namespace

// Links are handled by followLink instead of the browser's own navigation, and mouse tracking
// makes mouseMoveEvent fire without a pressed button.
HtmlView::HtmlView(QWidget *parent)
    : QTextBrowser(parent), network_(new QNetworkAccessManager(this)) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    viewport()->setMouseTracking(true);
    connect(this, &QTextBrowser::anchorClicked, this, &HtmlView::followLink);
}

HtmlView::~HtmlView() {
    cancelReply();
}

// An address parse refuses throws before any state changes, so the shown page and url_ stay as
// they were.
void HtmlView::load(const QString &address) {
    const Address parsed = parse(address);
    if (parsed.kind == Kind::Refused)
        throw RuntimeError(err::InvalidCall);

    cancelReply();
    // Queued local reads and reply slots compare against this generation, so work from an earlier
    // retrieval is dropped.
    const quint64 generation = ++generation_;
    url_ = address;
    error_.clear();
    retrieving_ = true;
    // A handler of beginRetrieval may call load again; the check below keeps this call from
    // overriding that newer retrieval.
    emit beginRetrieval();
    if (generation != generation_)
        return; // a handler started another retrieval

    // Deferring the read means endRetrieval never fires from inside load, just as for a network
    // page.
    if (parsed.kind == Kind::Local) {
        // Read on the next turn of the event loop, like a network page.
        QTimer::singleShot(
            0, this, [this, generation, path = parsed.localPath] { readLocal(generation, path); });
        return;
    }
    QNetworkRequest request(parsed.networkUrl);
    // Redirects are followed unless they lead from https to http, up to 20 hops.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    // The reply is aborted when no data flows for idleTimeoutMs_, whatever the total transfer
    // time.
    request.setTransferTimeout(idleTimeoutMs_);
    request.setMaximumRedirectsAllowed(20);
    received_.clear();
    truncated_ = false;
    reply_ = network_->get(request);
    // Qt would otherwise keep every byte the server sends until the reply ends.
    reply_->setReadBufferSize(1 << 20);
    // Each slot captures its own reply; data from a reply that is no longer current is ignored.
    connect(reply_, &QNetworkReply::readyRead, this, [this, reply = reply_.data()] {
        if (reply == reply_)
            receive(reply);
    });
    connect(reply_, &QNetworkReply::finished, this,
            [this, reply = reply_.data()] { networkFinished(reply); });
}

void HtmlView::readLocal(quint64 generation, const QString &path) {
    if (generation != generation_)
        return;
    QString file = path;
    // Links and addresses may carry %20 and the like; a name as typed comes first.
    if (!QFileInfo(file).isFile()) {
        const QString decoded = QUrl::fromPercentEncoding(path.toUtf8());
        if (QFileInfo(decoded).isFile())
            file = decoded;
    }
    QFile in(file);
    if (!QFileInfo(file).isFile() || !in.open(QIODevice::ReadOnly)) {
        finish(QStringLiteral("Die Datei %1 kann nicht gelesen werden.").arg(path));
        return;
    }
    // Reading one byte past the limit shows whether the file is larger without reading all of it.
    QByteArray bytes = in.read(maxPageBytes + 1);
    const bool zuGross = bytes.size() > maxPageBytes;
    bytes.truncate(maxPageBytes);
    // Relative links and resources of this page resolve against this folder.
    localFolder_ = QFileInfo(file).absolutePath();
    const QString suffix = QFileInfo(file).suffix().toLower();
    // Files ending in .txt are shown as plain text, any other as HTML.
    showPage(decode(bytes), suffix == u"txt");
    finish(zuGross ? tooLarge : QString(), true);
}

void HtmlView::receive(QNetworkReply *reply) {
    // Reads only up to one byte past the limit: with received_ at maxPageBytes - 10, at most 11
    // bytes are read, and reaching maxPageBytes + 1 marks the page truncated.
    received_.append(reply->read(maxPageBytes + 1 - received_.size()));
    if (received_.size() > maxPageBytes) {
        received_.truncate(maxPageBytes);
        truncated_ = true;
        reply->abort(); // finishes the reply: what arrived is shown
    }
}

void HtmlView::networkFinished(QNetworkReply *reply) {
    reply->deleteLater();
    if (reply != reply_)
        return;
    reply_ = nullptr;
    // Data still buffered at the end is collected; after truncation the page is full and the rest
    // is dropped.
    if (!truncated_)
        receive(reply);
    // received_ is left empty for the next retrieval.
    const QByteArray bytes = std::exchange(received_, QByteArray());
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    const QNetworkReply::NetworkError error = reply->error();
    // A final 3xx status means a redirect was not followed, so it counts as a failure too.
    const bool redirectFailed = error == QNetworkReply::TooManyRedirectsError ||
                                error == QNetworkReply::InsecureRedirectError ||
                                (status.toInt() >= 300 && status.toInt() < 400);
    // Without a status no HTTP answer came; such replies, failed redirects, cancels and timeouts
    // replace the page with an error. Other HTTP errors such as 404 still show the server's page,
    // and a truncated page is shown despite the error its own abort set.
    if (!truncated_ &&
        (!status.isValid() || redirectFailed || error == QNetworkReply::OperationCanceledError ||
         error == QNetworkReply::TimeoutError)) {
        // cancelReply disconnects before aborting, and a truncating abort is excluded above, so a
        // cancel that reaches this point is reported as the transfer timeout.
        finish(networkError(*reply, error == QNetworkReply::OperationCanceledError));
        return;
    }
    // After a redirect url_ holds the final address, so relative links resolve against the page
    // actually shown.
    if (reply->url() != reply->request().url())
        url_ = reply->url().toString(); // followed a redirect
    const QByteArray contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    const QByteArray mime = contentType.split(';').front().trimmed().toLower();
    // A missing content type is shown as text; image/png is refused, while application/xhtml+xml
    // passes because it contains xml.
    if (!mime.isEmpty() && !mime.startsWith("text/") && !mime.contains("html") &&
        !mime.contains("xml")) {
        finish(QStringLiteral("Der Inhalt (%1) kann nicht angezeigt werden.")
                   .arg(QString::fromLatin1(mime)));
        return;
    }
    // A network page has no local folder, which also keeps loadResource from reading disk files
    // for it.
    localFolder_.clear();
    showPage(decode(bytes, charsetParameter(contentType)), mime == "text/plain");
    finish(truncated_ ? tooLarge : QString(), true);
}

void HtmlView::showPage(const QString &text, bool plain) {
    source_ = text;
    if (plain)
        setPlainText(text);
    else
        setHtml(text);
}

// pageShown tells a warning beside a displayed page, such as the size limit, from an error that
// replaces the page.
void HtmlView::finish(const QString &error, bool pageShown) {
    error_ = error;
    if (!error.isEmpty() && !pageShown) {
        // Nothing stale stays on show under the new address.
        source_.clear();
        localFolder_.clear();
        clear();
    }
    retrieving_ = false;
    emit endRetrieval();
}

// Disconnecting before abort keeps the finished signal that abort emits from reaching
// networkFinished; the reply is freed through deleteLater.
void HtmlView::cancelReply() {
    if (!reply_)
        return;
    QNetworkReply *old = reply_;
    reply_ = nullptr;
    old->disconnect(this);
    old->abort();
    old->deleteLater();
}

void HtmlView::followLink(const QUrl &link) {
    // A bare #fragment scrolls within the current page without a new retrieval.
    if (link.scheme().isEmpty() && link.path().isEmpty() && link.hasFragment()) {
        scrollToAnchor(link.fragment());
        return;
    }
    QString target;
    if (!link.isRelative()) {
        target = link.toString();
    } else if (!localFolder_.isEmpty()) {
        const QString path = QDir::cleanPath(
            link.path().startsWith(u'/') ? link.path() : localFolder_ + u'/' + link.path());
        target = QStringLiteral("file://") + path;
    } else {
        // Relative links of a network page resolve against url_, the address after any redirect.
        target = QUrl(url_, QUrl::TolerantMode).resolved(link).toString();
    }
    // A link with a scheme load refuses, such as mailto:, throws; the click is then dropped.
    try {
        load(target);
    } catch (const RuntimeError &) {
        // a link the viewer cannot follow does nothing
    }
}

void HtmlView::mouseMoveEvent(QMouseEvent *event) {
    QTextBrowser::mouseMoveEvent(event);
    emit mouseMoved();
}

// Returning an empty QVariant leaves the resource missing; the base class is never asked, so
// nothing is fetched over the network.
QVariant HtmlView::loadResource(int type, const QUrl &name) {
    Q_UNUSED(type);
    // Images and style sheets of local pages only; a network page shows its text alone.
    if (localFolder_.isEmpty())
        return {};
    QString path;
    if (name.isRelative())
        path = QDir::cleanPath(name.path().startsWith(u'/') ? name.path()
                                                            : localFolder_ + u'/' + name.path());
    else if (name.isLocalFile())
        path = name.toLocalFile();
    else
        return {};
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// Both <meta charset="UTF-8"> and a content attribute ending in charset=iso-8859-1 match, since
// the pattern only needs charset= inside a meta tag; the result is lowercased.
QByteArray HtmlView::metaCharset(const QByteArray &bytes) {
    static const QRegularExpression rx(
        QStringLiteral("<meta[^>]*charset\\s*=\\s*[\"']?\\s*([A-Za-z0-9._:-]+)"),
        QRegularExpression::CaseInsensitiveOption);
    // The charset must be named near the top of the page; Latin-1 keeps every byte readable.
    const QString head = QString::fromLatin1(bytes.left(2048));
    const auto match = rx.match(head);
    return match.hasMatch() ? match.captured(1).toLatin1().toLower() : QByteArray();
}

QString HtmlView::decode(const QByteArray &bytes, const QByteArray &charset) {
    // A byte order mark outranks any declared charset.
    if (auto bom = QStringConverter::encodingForData(bytes)) {
        QStringDecoder decoder(*bom); // drops the byte order mark
        return decoder(bytes);
    }
    // The header's charset comes before the page's own meta tag.
    QByteArray name = charset.trimmed().toLower();
    if (name.isEmpty())
        name = metaCharset(bytes);
    if (name.isEmpty() || isLatin1Family(name))
        return cp1252::decode(bytes);
    QStringDecoder decoder(name.constData());
    // A name Qt has no decoder for also falls back to cp1252, so some text is still shown.
    if (!decoder.isValid())
        return cp1252::decode(bytes);
    return decoder(bytes);
}

} // namespace platform
