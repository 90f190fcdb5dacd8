#pragma once
// Readable QString values in test failure messages (internal to each test file).
#include <QString>
#include <ostream>

static inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
