#pragma once
// Test data for stored bytes: a run that passes through every byte value, NUL included.

#include <QByteArray>

namespace koru::test {

inline QByteArray everyByteValue(int n) {
    QByteArray b(n, Qt::Uninitialized);
    for (int i = 0; i < n; ++i) b[i] = char((i * 7 + i / 256) & 0xff);
    return b;
}

}  // namespace koru::test
