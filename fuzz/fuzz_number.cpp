// The number reader against the C library's strtod: whatever the reader accepts must
// be the number strtod reads from the same text, and numbers too large for a double
// must be refused.
#include "NumberText.h"

#include <QString>

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

// The reader's grammar: blanks, an optional sign, digits with at most one point (at
// least one digit), an optional exponent with digits.
bool InGrammar(const std::string& text) {
    std::size_t i = 0, end = text.size();
    while (i < end && text[i] == ' ')
        ++i;
    while (end > i && text[end - 1] == ' ')
        --end;
    if (i < end && (text[i] == '+' || text[i] == '-'))
        ++i;
    int digits = 0;
    bool point = false;
    for (; i < end; ++i) {
        if (text[i] >= '0' && text[i] <= '9')
            ++digits;
        else if (text[i] == '.' && !point)
            point = true;
        else
            break;
    }
    if (digits == 0)
        return false;
    if (i < end && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < end && (text[i] == '+' || text[i] == '-'))
            ++i;
        int exponentDigits = 0;
        for (; i < end && text[i] >= '0' && text[i] <= '9'; ++i)
            ++exponentDigits;
        if (exponentDigits == 0)
            return false;
    }
    return i == end;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 400)
        return 0;
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::setlocale(LC_NUMERIC, "C");
    const auto value = orvanta::ParseNumber(QString::fromLatin1(text.data(), qsizetype(size)));
    if (!InGrammar(text)) {
        if (value)
            __builtin_trap(); // accepted text outside the grammar
        return 0;
    }
    errno = 0;
    const double expected = std::strtod(text.c_str(), nullptr);
    const bool overflow = errno == ERANGE && std::isinf(expected);
    const bool underflow = errno == ERANGE && !overflow;
    if (overflow) {
        if (value)
            __builtin_trap(); // a number too large for a double read as something
        return 0;
    }
    if (!value)
        __builtin_trap(); // a number of the grammar refused
    // Below the smallest normal double the reader may give 0 where strtod rounds.
    if (underflow ? !(*value == expected || *value == 0) : *value != expected)
        __builtin_trap();
    if (std::signbit(*value) != std::signbit(expected) && *value != 0)
        __builtin_trap();
    return 0;
}
