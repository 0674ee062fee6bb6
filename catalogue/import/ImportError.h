// ImportError.h - a table that cannot become a set: a needed column is missing, an option
// names nothing, a value is bad under --strict, the output cannot be written.
#pragma once

#include <QString>

#include <stdexcept>

namespace orvanta::import {

// The message is complete and names the file; the program prints it as it stands.
class ImportError : public std::runtime_error {
  public:
    explicit ImportError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

} // namespace orvanta::import
