/*
 * Checks that CXmlNode decodes files, searches elements by name and turns down extreme nesting.
 */
#include "model/files/xml_node.h"

#include <gtest/gtest.h>

#include "platform/base/cp932.h"
#include "support/test_files.h"

namespace oru {
namespace {

TEST(XmlNode, ReadsUtf8AndCodePage932) {
    const CString body = "<a><b>表①～ &amp;</b></a>";
    const CString declared = R"(<?xml version="1.0" encoding="Shift_JIS"?>)" + body;
    const test::TemporaryFolder folder;
    // The bytes come as plain UTF-8, UTF-8 with a byte order mark, code page 932 without a
    // declaration, and the same declared as Shift_JIS. All must give the same text.
    for (const std::string& bytes : {body, "\xEF\xBB\xBF" + body, toCp932(body), toCp932(declared)}) {
        CXmlNode document;
        ASSERT_TRUE(document.OpenXml(folder.write("file.xml", bytes)));
        CString text;
        document.FindData("b", &text);
        EXPECT_EQ(text, "表①～ &");
    }
}

TEST(XmlNode, FindsTheNearestElementOfAName) {
    const test::TemporaryFolder folder;
    CXmlNode document;
    // The deeper element comes first in the file, so a search in document order would return
    // "deep".
    ASSERT_TRUE(document.OpenXml(folder.write("file.xml", "<a><b><c>deep</c></b><c>near</c></a>")));
    CString text;
    CXmlNode* found = document.FindData("c", &text);
    EXPECT_EQ(text, "near");
    EXPECT_EQ(found->FindTag("c"), found);
    EXPECT_EQ(document.FindData("C", &text), nullptr);
    // A failed search, here by case alone, clears the text left from the last one.
    EXPECT_EQ(text, "");
}

TEST(XmlNode, RefusesNestingThatWouldExhaustTheStack) {
    CString opening;
    for (int i = 0; i < 100000; ++i) opening += "<a>";
    const test::TemporaryFolder folder;
    CXmlNode document;
    // The closing tags match the opening ones, so depth is the one reason to refuse. Nothing of
    // the tree may remain.
    EXPECT_FALSE(document.OpenXml(folder.write("file.xml", opening + replaceAll(opening, "<", "</"))));
    EXPECT_EQ(document.GetFirstChild(), nullptr);
}

}  // namespace
}  // namespace oru
