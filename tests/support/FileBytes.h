#pragma once
// Whole files as bytes, for the byte-layout checks of the data-file tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

namespace files {

// The file's bytes; empty when it cannot be read.
inline QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes the bytes as the whole file (a longer file is cut to them).
inline void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Puts a field into a hand-made record: left-justified, space-padded, cut to its width.
inline void put(QByteArray& record, int offset, int width, const QByteArray& value) {
    record.replace(offset, width, value.leftJustified(width, ' ', true));
}

} // namespace files
