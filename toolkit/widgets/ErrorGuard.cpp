#include "ErrorGuard.h"

#include "TrackBar.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QThread>

#include <cstdio>
#include <exception>

namespace tk {

namespace {

ErrorReporter& CustomReporter() {
    static ErrorReporter reporter;
    return reporter;
}

void ShowMessageBox(const QString& message) {
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QGuiApplication::applicationDisplayName(), message,
                    QMessageBox::Ok, QApplication::activeWindow());
    // Messages quote what files hold; left to guess, the box would take a quoted "<b>" for
    // markup, hide it and run the lines together.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// Which guard is running, so that a nested guard can hand errors on to it.
struct ActiveGuard {
    bool Active = false;
    int LoopLevel = 0;
};
thread_local ActiveGuard activeGuard;

} // namespace

ErrorReporter SetErrorReporter(ErrorReporter reporter) {
    ErrorReporter previous = std::move(CustomReporter());
    CustomReporter() = std::move(reporter);
    return previous;
}

void ReportError(const QString& message) {
    // The reporter must not throw into the event loop; if it fails, say so on stderr.
    try {
        if (CustomReporter())
            CustomReporter()(message);
        else
            ShowMessageBox(message);
    } catch (...) {
        std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    }
}

bool Guarded(const std::function<void()>& handler) {
    const int loopLevel = QThread::currentThread()->loopLevel();
    if (activeGuard.Active && activeGuard.LoopLevel == loopLevel) {
        handler();
        return true;
    }
    const ActiveGuard outer = activeGuard;
    activeGuard = ActiveGuard{true, loopLevel};
    QString message;
    bool failed = false;
    try {
        handler();
    } catch (const std::exception& error) {
        failed = true;
        message = QString::fromUtf8(error.what());
    } catch (...) {
        failed = true;
        message = QStringLiteral("Unknown error.");
    }
    activeGuard = outer;
    // Shown after the guard is left: handlers that run while the box is open are guarded
    // on their own.
    if (failed)
        ReportError(message);
    return !failed;
}

QMetaObject::Connection ConnectClick(QAbstractButton* button, std::function<void()> handler) {
    return ConnectGuarded(button, &QAbstractButton::clicked, button, std::move(handler));
}

void ConnectChange(TrackBar* trackBar, std::function<void()> handler) {
    trackBar->SetOnChange(std::move(handler));
}

int RunApplication(const std::function<void()>& create) {
    if (!Guarded(create))
        return StartupFailureStatus;
    return QApplication::exec();
}

} // namespace tk
