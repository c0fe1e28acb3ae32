#pragma once
// Whole files as bytes, for the byte-layout checks of the data-file tests.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <gtest/gtest.h>

#include <map>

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

// A field as a record holds it: left-justified, space-padded, cut to its width.
inline QByteArray field(const QByteArray& value, int width) {
    return value.leftJustified(width, ' ', true);
}

// A record of `length` spaces with texts put at their offsets, built by hand.
inline QByteArray handMade(int length, const std::map<int, QByteArray>& at) {
    QByteArray bytes(length, ' ');
    for (const auto& [offset, text] : at)
        bytes.replace(offset, text.size(), text);
    return bytes;
}

// Puts a field into a hand-made record: left-justified, space-padded, cut to its width.
inline void put(QByteArray& record, int offset, int width, const QByteArray& value) {
    record.replace(offset, width, field(value, width));
}

} // namespace files
