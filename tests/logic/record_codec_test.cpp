/*
 * Tests the fixed-width record codec: field offsets and record length from a width list, UTF-8 to
 * code page 1252 text and back, padding, cutting and trimming of fields, truth and whole-number
 * parsing of field text, and reading and writing a record at the start of a file. Each file test
 * makes its own temporary folder. It writes inputs with spit and reads results back with slurp, so
 * every check sees the bytes as they are on disk.
 */
#include "logic/record_codec.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <unistd.h>

using namespace record;
using namespace std::string_literals;

namespace {

// A fresh folder per test, removed with everything in it.
class TempDir {
  public:
    // mkdtemp needs a writable buffer ending in XXXXXX and fills those in place, so on success the
    // buffer itself is the new folder's path; on failure path_ stays empty.
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "recordXXXXXX").string();
        path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor, and the
    // empty check stops a failed mkdtemp from leading to any removal.
    ~TempDir() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Binary mode and istreambuf_iterator keep every byte, NULs included; a file that cannot be opened
// reads as an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The ofstream is a temporary that truncates the file and closes at the end of the statement, so
// the bytes are on disk before the next call reads or writes it.
void spit(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace

// Each offset is the running sum of the widths before it: 18 is 5+5+8, and the length 88 is the
// last offset 28 plus the last width 60.
TEST(RecordLayout, OffsetsAreSumsOfTheWidthsBefore) {
    const int widths[] = {5, 5, 8, 10, 60};
    EXPECT_EQ(offsets(widths), (std::vector<int>{0, 5, 10, 18, 28}));
    EXPECT_EQ(length(widths), 88);
    EXPECT_TRUE(offsets({}).empty());
    EXPECT_EQ(length({}), 0);
}

TEST(RecordText, Cp1252WithQuestionMarkForTheRest) {
    struct Case {
        std::string utf8;
        std::string bytes;
    } cases[] = {
        {"Plain 1/2\"", "Plain 1/2\""},
        {"caf\u00e9 \u00bd \u00ff", "caf\xe9 \xbd \xff"},                   // Latin-1 range
        {"\u20ac \u2013 \u201cq\u201d \u0178", "\x80 \x96 \x93q\x94 \x9f"}, // the 0x80-0x9F table
        {"\u0141\u00f3d\u017a", "?\xf3\x64?"}, // Polish letters outside the code page
        {"\u6f22\U0001F600x", "??x"},          // one "?" per character
        {"\u0081\u0080", "\x81?"}, // an undefined byte stands for itself; other controls do not
        {"a\xffz", "a?z"},         // not UTF-8
        {"\xe2\x82", "??"},        // cut short
        {"\xc0\xaf", "??"},        // overlong
        {"\xed\xa0\x80", "???"},   // surrogate
    };
    for (const auto& c : cases)
        EXPECT_EQ(toCp1252(c.utf8), c.bytes) << c.utf8;
    // Every byte reads back to the character it was written from.
    std::string all;
    // Starting at 1 leaves NUL out; bytes that stand for themselves, such as 0x81, must also come
    // back unchanged.
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(toCp1252(fromCp1252(all)), all);
    EXPECT_EQ(fromCp1252("\x80\xe9"), "\u20ac\u00e9");
}

TEST(RecordText, FieldIsCutOrSpacePaddedLeftJustified) {
    EXPECT_EQ(encodeField("12.5", 8), "12.5    ");
    EXPECT_EQ(encodeField("", 3), "   ");
    EXPECT_EQ(encodeField("abcdefghij", 4), "abcd");
    // Each é is two UTF-8 bytes, but the width of 2 counts characters, so two whole ones are kept
    // as two single bytes.
    EXPECT_EQ(encodeField("\u00e9\u00e9\u00e9", 2), "\xe9\xe9"); // cut counts characters
    EXPECT_EQ(encodeField("\u6f22abc", 2), "?a");
    EXPECT_EQ(encodeField("  x ", 6), "  x   "); // spaces kept as typed

    // putField writes five bytes at offset 4, so bytes 0-3 and 9-11 keep their NULs.
    std::string recordBytes(12, '\0');
    putField(recordBytes, 4, 5, "True");
    EXPECT_EQ(recordBytes, "\0\0\0\0True \0\0\0"s);
}

TEST(RecordText, DecodeCutsAtNulThenTrimsSpacesOnly) {
    struct Case {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"  12.5  ", "12.5"}, {"        ", ""},
        {"\0\0\0\0"s, ""},    {"AB\0 CD"s, "AB"},
        {"  A \0  "s, "A"},   {"\tx\t", "\tx\t"}, // tabs are not spaces
        {" a b ", "a b"},     {"\xe9t\xe9", "\u00e9t\u00e9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeField(c.bytes), c.text) << c.bytes;
    // Unlike decodeField, fieldText does not cut at the NUL: it trims the two leading spaces and
    // the one trailing space and keeps the NUL inside.
    EXPECT_EQ(fieldText("  True\0 "s), "True\0"s); // conversions see the NUL
}

TEST(RecordValues, TruthValues) {
    struct Case {
        std::string text;
        std::optional<bool> value;
    } cases[] = {
        {"True", true}, {"False", false}, {"TRUE", true}, {"fAlSe", false}, {"  True    ", true},
        {"0", false},   {"-1", true},     {"1", true},    {"2.5", true},    {"0.0", false},
        {"-0", false},  {"", {}},         {"     ", {}},  {"\0\0\0"s, {}},  {"True\0\0"s, {}},
        {"Yes", {}},    {"Tru", {}},      {"T", {}},      {"1e3", {}},      {"\tTrue", {}},
    };
    // Presence is compared first; the values are compared only where both the result and the
    // expectation have one.
    for (const auto& c : cases) {
        const auto v = toTruth(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
    EXPECT_STREQ(truthText(true), "True");
    EXPECT_STREQ(truthText(false), "False");
}

// 2.5 gives 2, while text with an inner space, a truth word or a value past int's range gives no
// number.
TEST(RecordValues, WholeNumbers) {
    struct Case {
        std::string text;
        std::optional<int> value;
    } cases[] = {{"0", 0},   {"1", 1},     {" 1  ", 1}, {"-7", -7},
                 {"2.5", 2}, {"", {}},     {"   ", {}}, {"\0"s, {}},
                 {"x", {}},  {"True", {}}, {"1 1", {}}, {"99999999999", {}}};
    for (const auto& c : cases) {
        const auto v = toWhole(c.text);
        EXPECT_EQ(v.has_value(), c.value.has_value()) << '"' << c.text << '"';
        if (v && c.value) {
            EXPECT_EQ(*v, *c.value) << c.text;
        }
    }
}

// The bytes beyond the six written stay: ten x's and TAIL become ABCDEF, four x's and TAIL, while
// a two-byte file grows to six.
TEST(RecordFile, WriteCreatesAndNeverShortens) {
    TempDir dir;
    const std::string fresh = dir.file("job"); // no extension added
    ASSERT_TRUE(writeRecord(fresh, "ABCDEF"));
    EXPECT_EQ(slurp(fresh), "ABCDEF");
    EXPECT_FALSE(std::filesystem::exists(dir.file("job.dat")));

    const std::string longer = dir.file("longer.dat");
    spit(longer, std::string(10, 'x') + "TAIL");
    ASSERT_TRUE(writeRecord(longer, "ABCDEF"));
    EXPECT_EQ(slurp(longer), "ABCDEFxxxxTAIL");

    const std::string shorter = dir.file("shorter.dat");
    spit(shorter, "xy");
    ASSERT_TRUE(writeRecord(shorter, "ABCDEF"));
    EXPECT_EQ(slurp(shorter), "ABCDEF");

    // dir.file("") ends in a slash and so names the folder itself.
    EXPECT_FALSE(writeRecord(dir.file(""), "AB"));            // the folder itself
    EXPECT_FALSE(writeRecord(dir.file("no/such/dir"), "AB")); // a missing folder
}

TEST(RecordFile, ReadGivesTheFirstBytesAndNulBeyondTheEnd) {
    TempDir dir;
    const std::string path = dir.file("r.dat");
    spit(path, "ABCDEFGH");
    // readRecord gives the first n bytes and pads with NUL past the end of the file, so an empty
    // file reads as n NULs.
    EXPECT_EQ(readRecord(path, 5), "ABCDE");
    EXPECT_EQ(readRecord(path, 10), "ABCDEFGH\0\0"s);
    spit(path, "");
    EXPECT_EQ(readRecord(path, 3), "\0\0\0"s);

    // A missing file gives no value, and the read does not create it.
    EXPECT_FALSE(readRecord(dir.file("missing.dat"), 3).has_value());
    EXPECT_FALSE(std::filesystem::exists(dir.file("missing.dat"))); // nothing created
    EXPECT_FALSE(readRecord(dir.file(""), 3).has_value());          // a folder
}
