/*
 * Checks the base layer's text formatting, code page conversion, file replacement and binary
 * archives, mostly by comparing exact bytes.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include <unistd.h>

#include "platform/base/cp932.h"
#include "support/archives.h"
#include "support/test_files.h"

namespace oru::test {
namespace {

using namespace std::string_literals;

TEST(Text, FormatsLikePrintf) {
    EXPECT_EQ(format("%5d|%-4s|%10.3lf|%10.3E|%+.0f%%", 42, "ab", -1.5, 12345.678, 3.0),
              "   42|ab  |    -1.500| 1.235E+04|+3%");
    EXPECT_EQ(format("%d %ld", -7, std::size_t{8}), "-7 8");
    EXPECT_THROW(format("%d", 1.5), std::runtime_error);
}

TEST(Cp932, ConvertsBothWaysWithTheVendorCharacters) {
    // The circled digit is in code page 932 but not in Shift JIS; the backslash stays a backslash.
    const std::string bytes = "\x88\xC0\x91\x53\xB1\x87\x40\\~";
    EXPECT_EQ(toCp932("安全ｱ①\\~"), bytes);
    EXPECT_EQ(fromCp932(bytes), "安全ｱ①\\~");
    // A character that the code page lacks and a lead byte without its second byte each become a
    // question mark.
    EXPECT_EQ(toCp932("a😀b"), "a?b");
    EXPECT_EQ(fromCp932("a\x88"), "a?");
}

TEST(File, ReplacesItsTargetWholeOrNotAtAll) {
    const TemporaryFolder folder;
    const CString path = folder.write("a.txt", "old");
    CFile file;
    file.appendText("安\n\nb\n");
    ASSERT_TRUE(file.write(path));
    // Writing turns line feeds into CR LF and the text into code page 932. Reading undoes both,
    // keeps the empty line and adds none after the last break.
    EXPECT_EQ(readFile(path), "\x88\xC0\r\n\r\nb\r\n");
    EXPECT_THAT(CFile::read(path)->lines(), testing::ElementsAre("安", "", "b"));
    EXPECT_THAT(CFile("a\nb").lines(), testing::ElementsAre("a", "b"));

    folder.write("taken/inside", "");
    EXPECT_FALSE(file.write(folder.path("taken")));
    EXPECT_FALSE(CFile::read(folder.path("taken")));
    // Just a.txt and the folder "taken" remain, so the failed write left no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2);
}

TEST(File, PassesOverATemporaryFileThatADeadProcessLeft) {
    const TemporaryFolder folder;
    const CString path = folder.write("a.txt", "old");
    // The name carries this process's own id, as when the system gives out a dead process's id
    // again. The writer must pick another name and leave this file alone.
    const CString stale = folder.write(format("a.txt.%d.0.tmp", getpid()), "stale");
    ASSERT_TRUE(CFile("new").write(path));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_EQ(readFile(stale), "stale");
}

struct Record {
    enum class Kind { First, Second };

    CString name;
    Kind kind = Kind::First;
    bool enabled = false;
    std::vector<double> values;

    // The same calls load and store, so their order is the file's layout.
    void Serialize(CArchive& ar) {
        ar(name, kind);
        ar.as<std::uint8_t>(enabled);
        ar.list(values);
    }
};

TEST(Archive, LaysOutFieldsLittleEndianAndUnpadded) {
    Record record{"安", Record::Kind::Second, true, {1.0}};
    // The rows are a length byte with the text, a four-byte enum, the flag in one byte, a
    // four-byte count and the double. The s suffix keeps the zero bytes in the string.
    EXPECT_EQ(storedBytes(record),
              "\2\x88\xC0"
              "\1\0\0\0"
              "\1"
              "\1\0\0\0"
              "\0\0\0\0\0\0\xF0\x3F"s);
    expectStableBytes(record);
    expectErrorWhenCutShort(record);
}

TEST(Archive, WidensTheLengthOfLongStrings) {
    // One byte holds lengths up to 254. FF announces two more bytes, and FFFF in those announces
    // four, so 255 and 65535 are the first lengths to need the wider forms.
    const std::pair<std::size_t, std::string> cases[] = {
        {254, "\xFE"}, {255, "\xFF\xFF\0"s}, {65534, "\xFF\xFE\xFF"}, {65535, "\xFF\xFF\xFF\xFF\xFF\0\0"s}};
    for (const auto& [length, prefix] : cases) {
        Record record{CString(length, 'x')};
        EXPECT_TRUE(storedBytes(record).starts_with(prefix + 'x')) << length;
        expectStableBytes(record);
    }
}

TEST(Archive, RefusesImpossibleCounts) {
    for (const int count : {-1, INT32_MAX}) {
        Record record;
        // Six zero bytes make an empty name, the enum and the flag, so the count comes next. One
        // double follows, far too little for INT32_MAX entries.
        EXPECT_THROW(loadFrom(std::string(6, '\0') + bytesOf(count, 1.0), record), CArchiveException);
    }
}

}  // namespace
}  // namespace oru::test
