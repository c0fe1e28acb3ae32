#pragma once
// The byte level of the data files: a record is a run of fixed-width fields of single-byte
// Windows-1252 text, left-justified, space-padded and cut to width, written at the start of
// the file with nothing around it. Text crosses this boundary as UTF-8.
//
// Files are opened for one read or one write and closed before the call returns.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace record {

// Byte offset of each field: the sum of the widths before it.
std::vector<int> offsets(std::span<const int> widths);
// The record length: the sum of the widths.
int length(std::span<const int> widths);

// UTF-8 to Windows-1252, one byte per character; a character the code page cannot hold,
// and a byte that is not valid UTF-8, become "?".
std::string toCp1252(std::string_view utf8);
// Windows-1252 to UTF-8. The five bytes the code page leaves undefined map to the control
// characters of the same value, so that every byte reads back as it was written.
std::string fromCp1252(std::string_view bytes);

// The field's bytes for a text: converted to Windows-1252, then cut to `width` characters or
// padded with spaces up to `width`. Always exactly `width` bytes.
std::string encodeField(std::string_view utf8, int width);
// Writes the encoded text into `record` at [offset, offset + width). The record must be
// long enough.
void putField(std::string& record, int offset, int width, std::string_view utf8);

// A field's bytes as text, for a text box, label or grid cell: Windows-1252 to UTF-8, cut at
// the first NUL, then spaces (only the space character) removed at both ends.
std::string decodeField(std::string_view bytes);
// A field's bytes as text for a conversion: spaces removed at both ends, nothing cut, so a
// field holding NUL bytes does not convert.
std::string fieldText(std::string_view bytes);

// Spaces (only the space character) removed at both ends.
std::string_view trimSpaces(std::string_view text);

// Truth value: "True" or "False" in any letter case, or a decimal number (zero is false,
// any other number true). Spaces at both ends are ignored; anything else fails.
std::optional<bool> toTruth(std::string_view text);
// Truth value as written into a field.
inline const char* truthText(bool value) {
    return value ? "True" : "False";
}
// Whole number: decimal text (rounded to the nearest integer, halves to even, as every number
// box reads). Anything else fails.
std::optional<int> toWhole(std::string_view text);

// Reads the first `length` bytes of the file; bytes beyond a shorter file's end read as NUL.
// Fails (nullopt) when the path is not an existing regular file or reading fails.
std::optional<std::string> readRecord(const std::string& path, int length);
// Writes `bytes` at offset 0 of the file, creating it when missing. A longer file keeps its
// length and its bytes beyond the record. Fails when the path names something other than a
// regular file, or opening, writing or closing fails.
bool writeRecord(const std::string& path, std::string_view bytes);

} // namespace record
