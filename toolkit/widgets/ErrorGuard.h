// ErrorGuard.h - the one place where errors leaving an event handler are caught and shown.
//
// Every handler the program connects to a control runs inside Guarded(). An exception that
// leaves the handler is shown to the user (a modal message box with the error's text and an
// OK button, titled with the application name) and the event loop goes on. Exceptions are
// std::exception whose what() is UTF-8 text; anything else shows "Unknown error.".
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAbstractButton;

namespace tk {

class TrackBar;

using ErrorReporter = std::function<void(const QString& message)>;

// Replaces the reporter (tests record messages instead of showing a box) and returns the
// previous one. An empty reporter restores the message box.
ErrorReporter SetErrorReporter(ErrorReporter reporter);
void ReportError(const QString& message);

// Runs `handler`; returns true when it finished, false when an error left it (and was
// reported). A guard called directly inside another guard's handler, in the same event
// loop, lets the error travel on to the outer one instead: a change handler that a program
// call runs synchronously (setting a track bar's value) fails its caller, which is how the
// caller's remaining steps are skipped.
bool Guarded(const std::function<void()>& handler);

// Connects a signal to a handler that runs through the guard (the signal's arguments are
// ignored). `context` ends the connection when destroyed.
template <typename Sender, typename Signal>
QMetaObject::Connection ConnectGuarded(Sender* sender, Signal signal, QObject* context,
                                       std::function<void()> handler) {
    return QObject::connect(sender, signal, context,
                            [handler = std::move(handler)] { Guarded(handler); });
}

QMetaObject::Connection ConnectClick(QAbstractButton* button, std::function<void()> handler);
// The same as TrackBar::SetOnChange; for symmetry with ConnectClick.
void ConnectChange(TrackBar* trackBar, std::function<void()> handler);

// Program start: runs `create` (building the windows) through the guard. When it fails, the
// error is shown and the exit status is 1 without entering the event loop; otherwise the
// event loop runs and its status is returned. A QApplication must exist.
inline constexpr int StartupFailureStatus = 1;
int RunApplication(const std::function<void()>& create);

} // namespace tk
