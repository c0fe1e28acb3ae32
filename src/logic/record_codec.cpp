#include "logic/record_codec.h"

#include "logic/number_text.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <numeric>

namespace record {

namespace {

// Characters of the bytes 0x80 to 0x9F; 0 marks the five bytes the code page leaves
// undefined, which read as the control character of the same value.
constexpr std::array<char32_t, 32> kHighTable = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char32_t charOfByte(unsigned char b) {
    if (b >= 0x80 && b <= 0x9F && kHighTable[b - 0x80] != 0) return kHighTable[b - 0x80];
    return b;
}

// The byte of a character, or nullopt when the code page cannot hold it.
std::optional<unsigned char> byteOfChar(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    if (c <= 0x9F) { // a control character: only the undefined bytes stand for themselves
        if (kHighTable[c - 0x80] == 0) return static_cast<unsigned char>(c);
        return std::nullopt;
    }
    for (std::size_t i = 0; i < kHighTable.size(); ++i)
        if (kHighTable[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

// Decodes one UTF-8 character at text[pos]; sets `used` to the bytes taken. nullopt (one
// byte used) for a byte that does not start a well-formed character.
std::optional<char32_t> nextChar(std::string_view text, std::size_t pos, std::size_t& used) {
    used = 1;
    const auto b0 = static_cast<unsigned char>(text[pos]);
    if (b0 < 0x80) return b0;
    int extra = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extra = 1, c = b0 & 0x1F, minimum = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extra = 2, c = b0 & 0x0F, minimum = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extra = 3, c = b0 & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (pos + extra >= text.size()) return std::nullopt;
    for (int i = 1; i <= extra; ++i) {
        const auto b = static_cast<unsigned char>(text[pos + i]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    used = static_cast<std::size_t>(extra) + 1;
    return c;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using File = std::unique_ptr<std::FILE, FileCloser>;

enum class Kind { Missing, Regular, Other };

// What the path names; a path whose attributes cannot be read counts as Other, so that
// nothing is created or overwritten in its place.
Kind kindOf(const std::string& path) {
    std::error_code ec;
    const auto type = std::filesystem::status(path, ec).type();
    if (type == std::filesystem::file_type::not_found) return Kind::Missing;
    if (type == std::filesystem::file_type::regular) return Kind::Regular;
    return Kind::Other;
}

} // namespace

std::vector<int> offsets(std::span<const int> widths) {
    std::vector<int> result;
    result.reserve(widths.size());
    int at = 0;
    for (int w : widths) {
        result.push_back(at);
        at += w;
    }
    return result;
}

int length(std::span<const int> widths) {
    return std::accumulate(widths.begin(), widths.end(), 0);
}

std::string toCp1252(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t used = 1;
        const auto c = nextChar(utf8, pos, used);
        const auto b = c ? byteOfChar(*c) : std::nullopt;
        out += b ? static_cast<char>(*b) : '?';
        pos += used;
    }
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char b : bytes)
        appendUtf8(out, charOfByte(static_cast<unsigned char>(b)));
    return out;
}

std::string encodeField(std::string_view utf8, int width) {
    if (width <= 0) return {};
    std::string bytes = toCp1252(utf8);
    bytes.resize(static_cast<std::size_t>(width), ' ');
    return bytes;
}

void putField(std::string& record, int offset, int width, std::string_view utf8) {
    record.replace(static_cast<std::size_t>(offset), static_cast<std::size_t>(width),
                   encodeField(utf8, width));
}

std::string_view trimSpaces(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::string decodeField(std::string_view bytes) {
    const auto nul = bytes.find('\0');
    if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
    return fromCp1252(trimSpaces(bytes));
}

std::string fieldText(std::string_view bytes) {
    return fromCp1252(trimSpaces(bytes));
}

std::optional<bool> toTruth(std::string_view text) {
    const std::string_view t = trimSpaces(text);
    auto equalsNoCase = [t](std::string_view word) {
        if (t.size() != word.size()) return false;
        for (std::size_t i = 0; i < t.size(); ++i) {
            char c = t[i];
            if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
            if (c != word[i]) return false;
        }
        return true;
    };
    if (equalsNoCase("true")) return true;
    if (equalsNoCase("false")) return false;
    if (const auto number = num::parseDouble(t)) return *number != 0.0;
    return std::nullopt;
}

std::optional<int> toWhole(std::string_view text) {
    if (const auto value = num::parseInt32(trimSpaces(text))) return static_cast<int>(*value);
    return std::nullopt;
}

std::optional<std::string> readRecord(const std::string& path, int length) {
    if (length < 0 || kindOf(path) != Kind::Regular) return std::nullopt;
    File file(std::fopen(path.c_str(), "rb"));
    if (!file) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    const std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
    if (got < bytes.size() && std::ferror(file.get())) return std::nullopt;
    return bytes; // beyond a short file's end the bytes stay NUL
}

bool writeRecord(const std::string& path, std::string_view bytes) {
    const Kind kind = kindOf(path);
    if (kind == Kind::Other) return false; // a folder, device or pipe is no data file
    // "r+b" keeps an existing file's length and tail; "wbx" only ever creates a new file,
    // so a file that appears meanwhile is never emptied.
    std::FILE* raw = std::fopen(path.c_str(), kind == Kind::Regular ? "r+b" : "wbx");
    if (!raw) return false;
    const std::size_t put = std::fwrite(bytes.data(), 1, bytes.size(), raw);
    const bool flushed = std::fflush(raw) == 0;
    const bool closed = std::fclose(raw) == 0;
    return put == bytes.size() && flushed && closed;
}

} // namespace record
