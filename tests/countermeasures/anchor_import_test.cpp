/*
 * Checks how an anchor arrangement is read from XML into a design: first the figures of a complete
 * file, then gaps, excessive counts and files of another kind. Imported edits the text of the
 * wedge file and reads it within its constructor, so a test starts from the finished import and
 * asks it for anchors, areas and the factor. Tests that read into an existing design call
 * ReadAnchorXML themselves.
 */
#include <gtest/gtest.h>

#include "anchor_design.h"
#include "support/archives.h"
#include "support/recorders.h"
#include "support/test_files.h"
#include "wedge_file.h"

namespace oru::test {
namespace {

struct Imported : AnchorDesign {
    /// The file above, with pieces of it replaced.
    explicit Imported(std::initializer_list<std::pair<CString, CString>> edits = {}) {
        CString text = kWedgeFile;
        // Edits run in the order given, each on the text the one before has left, so an earlier
        // replacement can create or remove what a later one looks for.
        for (const auto& [from, to] : edits) text = replaceAll(text, from, to);
        const TemporaryFolder folder;
        data.ReadAnchorXML(folder.write("anchors.xml", toCp932(text)), &section.ground());
    }

    const CAnchor& common() const { return data.m_templateAnchor; }
};

TEST(AnchorImport, AFileGivesADesignThatCanBeCalculated) {
    Imported design;
    ASSERT_EQ(design.data.GetSizeValidAnchor(), 2);
    const CAnchor& upper = design.arranged(0);
    EXPECT_NEAR(upper.m_headPt.y, 7, 0.005);
    EXPECT_NEAR(upper.GetLengthFree(), 6, 1e-9);
    EXPECT_NEAR(design.arranged(1).GetLengthFree(), 4, 1e-9);
    EXPECT_EQ(upper.m_element.name, "鋼より線①");
    EXPECT_EQ(upper.m_element.ultimateForce, 261);
    EXPECT_EQ(upper.m_ancPhi, 30);
    EXPECT_EQ(upper.m_geoPullFs, 2.5);
    EXPECT_FALSE(upper.m_ancNoTys);
    EXPECT_EQ(design.common().m_hanryokuAtu, 150);
    EXPECT_EQ(design.data.m_areaArray.GetAt(0)->m_startPt, CDPoint(10, 10));
    EXPECT_EQ(design.data.m_areaArray.GetAt(1)->m_ancCount, 0);
    EXPECT_NEAR(design.factor(), 1.222, 0.002);
}

TEST(AnchorImport, TheVersionAndTheBookTypeChooseWhatIsRead) {
    const Imported unversioned({{"FILE_VERSION", "Other"}});
    EXPECT_EQ(unversioned.common().m_ancInputTd, 10);

    const Imported noTendon({{"<BookType>0", "<BookType>1"}});
    EXPECT_EQ(noTendon.common().m_element.name, "");
    EXPECT_EQ(noTendon.data.m_pullFs, kUndefined);
}

TEST(AnchorImport, AMissingRealIsUndefined) {
    // The edits cover a renamed element, an emptied one and one whose text is not a number. The
    // gaps show up as kUndefined or as a set flag, so a missing value cannot pass for a zero.
    Imported design({{"JyogaiBottom", "Other"}, {">222<", "><"}, {">1.6<", ">none<"}, {"Tanphi", "Other"}});
    EXPECT_EQ(design.data.m_areaArray.GetAt(0)->m_offset, 3.743);
    EXPECT_TRUE(design.common().m_ancNoTys);
    EXPECT_TRUE(design.common().m_ancNoTauTendon);
    EXPECT_EQ(design.common().m_ancPhi, kUndefined);

    const RecordedMessages messages;
    EXPECT_FALSE(design.data.IsHaitiDataCheck());
}

TEST(AnchorImport, ANegativeLengthSkipsItsAnchor) {
    Imported design({{"<Length>6", "<Length>-1"}});
    EXPECT_EQ(design.arranged(0).GetLengthFree(), kUndefined);
    EXPECT_NEAR(design.arranged(1).GetLengthFree(), 4, 1e-9);
}

TEST(AnchorImport, SurvivesTooManyAreasAndLinesWithoutGround) {
    CString areas;
    for (int i = 0; i < 30; ++i) {
        areas +=
            "<AncArea><AncNum>2000000000</AncNum><LineType>1</LineType><TateKankaku>1</TateKankaku></"
            "AncArea>";
    }
    // The count claims 99 areas and 30 more follow it, yet the array must stay at 20.
    Imported design({{"1</SlopeRangeCount>", "99</SlopeRangeCount>" + areas}});
    EXPECT_EQ(design.data.m_areaArray.GetSize(), 20);
    EXPECT_EQ(design.data.GetSizeValidAnchor(), 0);

    const TemporaryFolder folder;
    design.data.ReadAnchorXML(folder.write("anchors.xml", toCp932(kWedgeFile)), nullptr);
    EXPECT_EQ(design.data.GetSizeValidAnchor(), 0);
}

TEST(AnchorImport, AnAreaHasAtMostAThousandRows) {
    const struct {
        const char *top, *offset;
        int rows;
    } cases[] = {{">1e15, 1e15<", ">3.743<", 1000}, {">10, 12<", ">-1e15<", 0}};
    // Two billion rows are asked for in both cases. The far-off top leaves room for them, so the
    // limit of 1000 decides; the huge negative offset leaves no row at all.
    for (const auto& [top, offset, rows] : cases) {
        Imported design({{"<AncNum>2<", "<AncNum>2000000000<"},
                         {"<LineType>1", "<LineType>0"},
                         {">10, 12<", top},
                         {">3.743<", offset}});
        EXPECT_EQ(design.data.GetSizeValidAnchor(), rows);
    }
}

TEST(AnchorImport, AnotherKindOfFileChangesNothing) {
    AnchorDesign design;
    const std::string before = storedBytes(design.withTwoAnchors().data);
    const TemporaryFolder folder;
    // A foreign root element, a file that does not exist, and the wedge file broken off after 400
    // characters.
    for (const CString& path : {folder.write("other.xml", "<Other/>"), folder.path("missing.xml"),
                                folder.write("cut.xml", CString(kWedgeFile, 400))}) {
        // A new recorder for each path, so that the text checked below cannot stem from the path
        // before.
        const RecordedMessages messages;
        design.data.ReadAnchorXML(path, &design.section.ground());
        EXPECT_EQ(messages.lastText(), "配置情報を取り込むことができないデータ様式です。");
        EXPECT_EQ(storedBytes(design.data), before);
    }
}

}  // namespace
}  // namespace oru::test
