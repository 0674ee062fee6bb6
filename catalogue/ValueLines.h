// ValueLines.h - the line rules shared by set files and map descriptions: columns 1 to 29
// hold a caption for people, the value starts in column 30, and "right-trimmed" removes
// trailing characters of code 32 or less (leading blanks stay).
#pragma once

#include <QString>

namespace orvanta {

inline constexpr int CaptionColumns = 29;

inline QString RightTrim(const QString& text) {
    qsizetype end = text.size();
    while (end > 0 && text[end - 1].unicode() <= 32)
        --end;
    return text.left(end);
}

// Everything from column 30 on; empty for a line of 29 characters or fewer.
inline QString ValueOf(const QString& line) {
    return line.size() > CaptionColumns ? line.mid(CaptionColumns) : QString();
}

} // namespace orvanta
