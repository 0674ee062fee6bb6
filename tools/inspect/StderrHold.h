// StderrHold.h - keeps what libraries print on stderr while a set is read.
//
// libpng prints "libpng error: ..." straight to the process's stderr before Qt turns
// the failure into an error. The inspector promises the error message as the first line
// on stderr, so while a read runs, stderr goes to a temporary file; the caller prints
// its message and then whatever was held.
#pragma once

#include <QByteArray>

namespace orvanta {

class StderrHold {
  public:
    StderrHold();
    ~StderrHold();
    StderrHold(const StderrHold&) = delete;
    StderrHold& operator=(const StderrHold&) = delete;

    // Puts stderr back and returns what was written to it meanwhile.
    QByteArray Release();

  private:
    int saved_ = -1;
    int held_ = -1;
};

} // namespace orvanta
