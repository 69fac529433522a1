#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>

#include <map>
#include <memory>
#include <vector>

namespace testing_doubles {

// A small HTTP/1.1 server on 127.0.0.1 in the test's own thread: answers each GET from a table
// of pages and closes the connection. It serves while the test runs the event loop.
class HttpServer {
public:
    enum class Mode {
        Normal,
        Endless, // the body never ends: the same bytes again and again until the client goes
        Silent,  // the request is never answered
    };
    struct Page {
        QByteArray contentType = "text/html";
        QByteArray body;
        int status = 200;
        QByteArray location; // sent as the Location header, for redirects
        Mode mode = Mode::Normal;
    };

    HttpServer() {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
    }

    bool listening() const { return server_.isListening(); }
    QString url(const QString &path) const {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    std::map<QByteArray, Page> pages;
    std::vector<QByteArray> requested; // paths, in order
    qint64 sent = 0;                   // body bytes of endless pages written so far

private:
    void accept() {
        while (QTcpSocket *socket = server_.nextPendingConnection()) {
            auto buffer = std::make_shared<QByteArray>();
            QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
                buffer->append(socket->readAll());
                if (!buffer->contains("\r\n\r\n"))
                    return;
                const QList<QByteArray> line = buffer->left(buffer->indexOf("\r\n")).split(' ');
                buffer->clear();
                const QByteArray path = line.size() > 1 ? line[1] : QByteArray("/");
                requested.push_back(path);
                answer(socket, path);
            });
        }
    }

    void answer(QTcpSocket *socket, const QByteArray &path) {
        auto it = pages.find(path);
        Page page = it != pages.end() ? it->second : Page{"text/html", "<p>nicht da</p>", 404};
        if (page.mode == Mode::Silent)
            return;
        const QByteArray reason = page.status == 200   ? " OK"
                                  : page.status == 302 ? " Found"
                                                       : " Not Found";
        QByteArray out = "HTTP/1.1 " + QByteArray::number(page.status) + reason + "\r\n";
        if (!page.contentType.isEmpty())
            out += "Content-Type: " + page.contentType + "\r\n";
        if (!page.location.isEmpty())
            out += "Location: " + page.location + "\r\n";
        if (page.mode == Mode::Endless) {
            socket->write(out + "Connection: close\r\n\r\n");
            // More whenever the last lot has gone out, for as long as the client reads.
            auto more = [socket, body = page.body, this] {
                if (socket->state() == QAbstractSocket::ConnectedState &&
                    socket->bytesToWrite() < body.size()) {
                    socket->write(body);
                    sent += body.size();
                }
            };
            QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
            more();
            return;
        }
        out += "Content-Length: " + QByteArray::number(page.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n" + page.body;
        socket->write(out);
        socket->disconnectFromHost();
    }

    QTcpServer server_;
};

} // namespace testing_doubles
