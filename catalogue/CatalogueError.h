// CatalogueError.h - the one error type the catalogue raises.
//
// Every failure of a read (a file that cannot be opened, a value that is not a number,
// a value outside the limits) leaves the read as a CatalogueError whose message is the
// text the user sees.
#pragma once

#include <QString>

#include <stdexcept>

namespace orvanta {

class CatalogueError : public std::runtime_error {
  public:
    explicit CatalogueError(const QString& message)
        : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& message() const { return message_; }

  private:
    QString message_;
};

} // namespace orvanta
