/*
 * Installs the main window's keys as QShortcut children of the form, each named and active while
 * the window is. Each key forwards to a button click or to a method of the form.
 */
#include "WindowShortcuts.h"

#include "Orvanta.h"

#include <QKeySequence>
#include <QPushButton>
#include <QShortcut>

#include <functional>

namespace orvanta {

namespace {

void Add(TForm1& form, const QKeySequence& keys, const char* name, std::function<void()> action) {
    auto* shortcut = new QShortcut(keys, &form);
    shortcut->setObjectName(QString::fromLatin1(name));
    shortcut->setContext(Qt::WindowShortcut);
    QObject::connect(shortcut, &QShortcut::activated, &form, std::move(action));
}

} // namespace

void AddWindowShortcuts(TForm1& form) {
    Add(form, QKeySequence(Qt::Key_F5), "RenderKey", [&form] { form.BtnRender->click(); });
    Add(form, QKeySequence(Qt::Key_F11), "FullScreenKey", [&form] { form.ToggleFullScreen(); });
    Add(form, QKeySequence(Qt::CTRL | Qt::Key_Q), "QuitKey", [&form] { form.close(); });
    // QKeySequence::Open is the platform's standard open key; it clicks the form's open button,
    // like the other keys going through the button itself.
    Add(form, QKeySequence::Open, "OpenKey", [&form] { form.OpenButton()->click(); });
}

} // namespace orvanta
