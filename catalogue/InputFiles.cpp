/*
 * Opens input files so that only regular files are read, and turns names and file text into
 * one-line text for messages. DisplayPath and OneLineText share the same control-character
 * escaping. ControlCharacterIn lets a caller refuse a name before it is joined into a path.
 * OpenRegularFile wraps TryOpenRegularFile and turns its error code into a CatalogueError naming
 * the path. LooksLikeUtf16 only inspects bytes the caller has already read.
 */
#include "InputFiles.h"

#include "CatalogueError.h"

#include <QDir>

#include <algorithm>
#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#else
#include <QFileInfo>
#endif

namespace orvanta {

namespace {

// Only C0 controls and DEL count; characters such as U+0085 or U+2028 pass through unescaped.
bool IsControl(char16_t c) {
    return c < 0x20 || c == 0x7F;
}

QString Escape(char16_t c) {
    switch (c) {
    case u'\n':
        return QStringLiteral("\\n");
    case u'\r':
        return QStringLiteral("\\r");
    case u'\t':
        return QStringLiteral("\\t");
    default:
        // Any other control character becomes a two-digit lower-case hex escape, so NUL shows as
        // "\x00" and U+001B as "\x1b".
        return QStringLiteral("\\x%1").arg(unsigned(c), 2, 16, QLatin1Char('0'));
    }
}

// The error carries no place; callers attach one through SetPlaceIfUnknown.
[[noreturn]] void ThrowOpenError(const QString& path, const QString& reason) {
    throw CatalogueError(
        QStringLiteral("Cannot open file \"%1\". %2").arg(DisplayPath(path), reason));
}

QString SystemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

QString DisplayPath(const QString& path) {
    return OneLineText(QDir::toNativeSeparators(path));
}

QString OneLineText(const QString& text) {
    QString shown;
    shown.reserve(text.size());
    // Walks UTF-16 code units; surrogates are never below 0x20, so characters outside the BMP pass
    // unchanged.
    for (QChar c : text) {
        if (IsControl(c.unicode()))
            shown += Escape(c.unicode());
        else
            shown += c;
    }
    return shown;
}

QString ControlCharacterIn(const QString& name) {
    for (QChar c : name) {
        // NUL is tested before the general check so it gets its own wording. Any other control
        // character is written in upper-case hex padded to four digits, for example U+000A.
        if (c.unicode() == 0)
            return QStringLiteral("a NUL character");
        if (IsControl(c.unicode()))
            return QStringLiteral("the control character U+%1")
                .arg(
                    QString::number(c.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    }
    return {};
}

#ifdef Q_OS_UNIX
// Opening first without blocking and asking the open file what it is leaves no gap in
// which the name could be swapped for a FIFO between the check and the read.
OpenResult TryOpenRegularFile(QFile& file, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    // An empty encoded name is reported as a missing file rather than handed to open.
    if (name.isEmpty())
        return {ENOENT, false};
    // O_NONBLOCK stops open from waiting for a writer when the name is a FIFO; O_CLOEXEC keeps the
    // descriptor out of child processes.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno, false};
    struct stat status;
    if (::fstat(fd, &status) != 0) {
        const int error = errno;
        ::close(fd);
        return {error, false};
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        // A directory keeps EISDIR so that OpenRegularFile shows the system's reason. Every other
        // non-regular kind gets 0, which OpenRegularFile turns into a fixed sentence.
        return {S_ISDIR(status.st_mode) ? EISDIR : 0, true};
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // AutoCloseHandle hands the descriptor to the QFile, which closes it from then on; only when
    // open fails is it closed here.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return {EIO, false};
    }
    return {};
}
#else
OpenResult TryOpenRegularFile(QFile& file, const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        return {ENOENT, false};
    if (info.isDir())
        return {EISDIR, true};
    // Something that exists but is neither a directory nor a file, such as a device or pipe, gets
    // 0 with NotRegular.
    if (!info.isFile())
        return {0, true};
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly))
        return {file.error() == QFileDevice::PermissionsError ? EACCES : EIO, false};
    return {};
}
#endif

void OpenRegularFile(QFile& file, const QString& path) {
    const OpenResult result = TryOpenRegularFile(file, path);
    if (result.Opened())
        return;
    // A directory falls through to the system's reason for EISDIR; other non-regular files get the
    // fixed sentence.
    if (result.NotRegular && result.Error != EISDIR)
        ThrowOpenError(path, QStringLiteral("It is not a regular file."));
    ThrowOpenError(path, SystemReason(result.Error));
}

bool LooksLikeUtf16(const char* data, qint64 size) {
    const auto byte = [data](qint64 i) { return static_cast<unsigned char>(data[i]); };
    // A UTF-16 byte-order mark in either byte order. FF FE also starts a little-endian UTF-32
    // mark, so that case is caught here too.
    if (size >= 2 && ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == 0xFE && byte(1) == 0xFF)))
        return true;
    if (size >= 4 && byte(0) == 0 && byte(1) == 0 && byte(2) == 0xFE && byte(3) == 0xFF)
        return true;
    // Without a mark: ASCII text saved as UTF-16 has a NUL in every other byte.
    const qint64 checked = std::min<qint64>(size, 64) & ~qint64(1);
    // Fewer than four pairs is too little to judge.
    if (checked < 8)
        return false;
    int evenNuls = 0, oddNuls = 0;
    for (qint64 i = 0; i < checked; i += 2) {
        evenNuls += byte(i) == 0;
        oddNuls += byte(i + 1) == 0;
    }
    const qint64 pairs = checked / 2;
    // Every pair must have its NUL on the same side and a non-NUL on the other. "ABCD" in UTF-16LE
    // is 41 00 42 00 43 00 44 00, giving oddNuls == pairs and evenNuls == 0. A single non-ASCII
    // character among the checked bytes breaks the pattern and gives false.
    return (evenNuls == pairs && oddNuls == 0) || (oddNuls == pairs && evenNuls == 0);
}

} // namespace orvanta
