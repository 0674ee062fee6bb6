// ImportError.h - a table that cannot become a set: a needed column is missing, an option
// names nothing, a value is bad under --strict, the output cannot be written.
#pragma once

#include <QString>
#include <QStringList>

#include <stdexcept>

namespace orvanta::import {

// The message is complete and names the file; the program prints it as it stands.
class ImportError : public std::runtime_error {
  public:
    // pickOptions: for a column that could not be found, the options that would pick it
    // ("--ra", "--dec"), so that a caller can show the command to give.
    explicit ImportError(const QString& message, QStringList pickOptions = {})
        : std::runtime_error(message.toStdString()), message_(message),
          pickOptions_(std::move(pickOptions)) {}
    const QString& message() const { return message_; }
    const QStringList& PickOptions() const { return pickOptions_; }

  private:
    QString message_;
    QStringList pickOptions_;
};

} // namespace orvanta::import
