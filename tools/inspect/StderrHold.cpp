/*
 * Points descriptor 2 at an unlinked temporary file until Release, which restores the saved
 * descriptor and returns the file's bytes; the destructor releases too and copies any bytes to
 * stderr.
 */
#include "StderrHold.h"

#include <cstdio>
#include <cstdlib>

#include <unistd.h>

namespace orvanta {

StderrHold::StderrHold() {
    char name[] = "/tmp/orvanta-inspect-stderr-XXXXXX";
    held_ = mkstemp(name);
    if (held_ < 0)
        return; // nothing held: messages keep going straight to stderr
    unlink(name);
    // Flushing first sends text already buffered to the real stderr, not into the file.
    std::fflush(stderr);
    saved_ = dup(STDERR_FILENO);
    if (saved_ < 0 || dup2(held_, STDERR_FILENO) < 0) {
        close(held_);
        held_ = -1;
    }
}

StderrHold::~StderrHold() {
    const QByteArray rest = Release();
    if (!rest.isEmpty())
        std::fwrite(rest.constData(), 1, size_t(rest.size()), stderr);
}

QByteArray StderrHold::Release() {
    // After one Release, held_ is -1, so the destructor's call returns nothing.
    if (held_ < 0)
        return {};
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    QByteArray bytes;
    char buffer[4096];
    lseek(held_, 0, SEEK_SET);
    for (ssize_t n; (n = read(held_, buffer, sizeof buffer)) > 0;)
        bytes.append(buffer, n);
    close(held_);
    held_ = -1;
    return bytes;
}

} // namespace orvanta
