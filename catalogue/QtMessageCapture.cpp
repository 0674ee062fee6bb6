/*
 * Keeps non-fatal Qt messages in the innermost live capture while it exists. Each capture installs
 * the same static handler and remembers the capture and handler it replaced, restoring both when
 * destroyed, so nested captures must end in the reverse order of their creation.
 */
#include "QtMessageCapture.h"

#include <cstdio>

namespace orvanta {

namespace {
QtMessageCapture* active = nullptr;
}

QtMessageCapture::QtMessageCapture() : previous_(nullptr), outer_(active) {
    active = this;
    previous_ = qInstallMessageHandler(&QtMessageCapture::Handle);
}

QtMessageCapture::~QtMessageCapture() {
    qInstallMessageHandler(previous_);
    active = outer_;
}

void QtMessageCapture::Handle(QtMsgType type, const QMessageLogContext& context,
                              const QString& text) {
    if (type == QtFatalMsg) {
        // The process ends after this; the message must still be seen.
        if (active != nullptr && active->previous_ != nullptr)
            active->previous_(type, context, text);
        else
            std::fprintf(stderr, "%s\n", qPrintable(text));
        return;
    }
    if (active != nullptr)
        active->messages_ << text;
}

} // namespace orvanta
