// Loaded into a real program binary (LD_PRELOAD): once its main window shows, writes what Qt
// made of the start to the file STARTPROBE_REPORT names, and ends the program.
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QMainWindow>
#include <QMessageBox>
#include <QStyle>
#include <QTextStream>
#include <QTimer>

#include <unistd.h>

namespace {

void report() {
    QFile out(qEnvironmentVariable("STARTPROBE_REPORT"));
    if (out.open(QIODevice::WriteOnly)) {
        QTextStream s(&out);
        s << "direction=" << int(QGuiApplication::layoutDirection()) << '\n';
        s << "style=" << QApplication::style()->name() << '\n';
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (!w->isVisible())
                continue;
            s << "window=" << w->metaObject()->className() << '|' << w->windowTitle() << '|'
              << int(w->layoutDirection()) << '\n';
            if (auto *box = qobject_cast<QMessageBox *>(w))
                s << "message=" << box->text() << '\n';
            for (QComboBox *combo : w->findChildren<QComboBox *>()) {
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                s << "combo=" << combo->objectName() << '|' << items.join(u';') << '\n';
            }
        }
    }
    out.close();
    ::_exit(0);
}

void waitForTheMainWindow() {
    auto *timer = new QTimer(qApp);
    QObject::connect(timer, &QTimer::timeout, [] {
        static int ticks = 0;
        static int shownTicks = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<QMainWindow *>(w) && w->isVisible()) {
                ++shownTicks;
                break;
            }
        // Two more rounds once it shows, for what the start does right after showing it.
        if (shownTicks > 2 || ++ticks > 200)
            report();
    });
    timer->start(100);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(waitForTheMainWindow)
