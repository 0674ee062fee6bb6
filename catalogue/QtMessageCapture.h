// QtMessageCapture.h - keeps Qt's warnings of one step instead of printing them.
//
// Qt's picture readers print what went wrong ("libpng error: Read Error") on stderr and
// then report only "Unable to read image data". While a capture is alive, the messages
// are kept so that the error the user sees can say the reason, and nothing lands on
// stderr ahead of it. The program runs its reads on one thread, so one process-wide
// handler for the lifetime of the capture is enough.
#pragma once

#include <QStringList>
#include <QtGlobal>

namespace orvanta {

class QtMessageCapture {
  public:
    QtMessageCapture();
    ~QtMessageCapture();
    QtMessageCapture(const QtMessageCapture&) = delete;
    QtMessageCapture& operator=(const QtMessageCapture&) = delete;

    const QStringList& Messages() const { return messages_; }

  private:
    static void Handle(QtMsgType type, const QMessageLogContext& context, const QString& text);

    QtMessageHandler previous_;
    QtMessageCapture* outer_;
    QStringList messages_;
};

} // namespace orvanta
