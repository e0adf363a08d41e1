// Shapes in archives, on a device and in a drawing file.

#include "model/geometry/view.h"
#include "model/shapes/shapes.h"
#include "platform/qt/image.h"
#include "support/archives.h"
#include "support/recorders.h"

namespace oru {
namespace {

// The tests below use fixed positions in this list: 0 the ground, 1 the empty entry, 2 the active
// slide face, 3 the shape CorrectSlideObj adds, 4 the load and 8 the polygon. Adding a shape
// anywhere but at the end moves them.
CShapeArray oneOfEach() {
    CSpTopograph ground{{0, 0}, {10, 0}, {20, 10}, {40, 10}};
    CSpStratum& stratum = ground.addStratum({{0, 0}, {10, 0}, {20, 10}, {40, 10}, {40, -8}, {0, -8}});
    stratum.prop().name = "砂質土";
    stratum.prop().unsaturatedTables[3].push_back({0.4, -1.5});
    CSpOverLoad load = CSpOverLoad::distributed(17, 28, 10);
    load.SetDrawingData(&ground);
    // The circle meets the ground at about x = 3.28 on the lower level and x = 30.33 on the upper
    // one, so the face really cuts the slope.
    const CSpSlideFace face = CSpSlideFace::lowerHalfCircle({12, 18}, 20, StrengthType::Peak);

    CShapeArray shapes;
    shapes.Add(ground.Copy());
    shapes.Add(nullptr);
    shapes.SetActive(shapes.Add(face.Copy()));
    face.surface().CorrectSlideObj(ground, shapes);
    shapes.Add(load.Copy());
    shapes.Add(CSpWaterLevel{{0, -1}, {40, 5}}.Copy());
    shapes.Add(CSpBoring{{34, 10}, {34, 3}, {34, -4}}.Copy())->SetName("B-1");
    shapes.Add(CSpStratumLine{{0, -4}, {40, -3}}.Copy());
    shapes.Add(CPolygon{{1, 5}, {4, 5}, {4, 9}}.Copy());
    return shapes;
}

TEST(ShapeStorage, EveryKindComesBack) {
    CShapeArray shapes = oneOfEach();
    test::expectStableBytes(shapes);
    test::expectErrorWhenCutShort(shapes);

    // Starts out filled, so loading has to replace the contents; appending would double the size.
    CShapeArray loaded = oneOfEach();
    test::loadFrom(test::storedBytes(shapes), loaded);
    ASSERT_EQ(loaded.GetSize(), shapes.GetSize());
    const auto soilOf = [](const CShapeArray& list) {
        return list.at<CSpTopograph>(0)->GetPolyArray()->at<CSpStratum>(0)->prop();
    };
    EXPECT_EQ(soilOf(loaded), soilOf(shapes));
    EXPECT_EQ(loaded.GetActive(), loaded.GetAt(2));
    EXPECT_EQ(loaded.at<CSpOverLoad>(4)->endX, 28);
    EXPECT_TRUE(loaded.at<CPolygon>(8));
}

TEST(ShapeStorage, RefusesAnUnknownKindAndAGroundWithinAGround) {
    CShapeArray loaded;
    EXPECT_THROW(test::loadFrom(test::bytesOf(1, 99, -1), loaded), CArchiveException);

    CSpTopograph outer;
    // The list put in as the polygons of a ground has a ground of its own as first entry, which is
    // the nesting to be refused.
    outer.SetPolyArray(oneOfEach().Copy());
    CSpTopograph ground;
    EXPECT_THROW(test::loadFrom(test::storedBytes(outer), ground), CArchiveException);
}

TEST(ShapeStorage, AnArcTooLargeForNumbersIsStoredAsItsChords) {
    // 1e40 is beyond the range of a float, and 1e150 overflows a double once it is cubed. The
    // three vertices must come back all the same.
    for (const double far : {1e40, 1e150}) {
        CSpSlideFace face{{0, 10}, {5, 0}, {far, 0}};
        face.setArc(0);
        CSpSlideFace loaded;
        test::loadFrom(test::storedBytes(*face.surface().TransSpSlide()), loaded);
        EXPECT_EQ(loaded.points(), face.points());
    }
}

TEST(ShapeDrawing, UsesItsOwnPenOrTheSelectedOneAndPutsItBack) {
    test::RecordingDC dc;
    ViewInf view(&dc, {0, 40, -10, 20}, {400, 300});
    // No shape draws in this colour by itself, so a green line would mean that the selected pen
    // was used, and a different pen afterwards that it was not put back.
    const CShapeArray shapes = oneOfEach();
    const Pen green = Pen::solid(kGreen, 3);
    dc.SelectObject(green);
    shapes.Draw(&dc, &view);
    EXPECT_EQ(dc.pen(), green);
    EXPECT_TRUE(dc.wrote("B-1"));
    EXPECT_TRUE(std::ranges::none_of(dc.lines, [&](const auto& line) { return line.pen == green; }));

    dc.lines.clear();
    // Without its arms the slide shape is a single line, which makes the count below exact. The
    // switch is shared by all such shapes and is restored at once.
    const bool showedArms = CSlideDrawObj::SetShowArm(false);
    shapes.GetAt(3)->Draw(&dc, &view, DrawStyle::SelectedPen);
    CSlideDrawObj::SetShowArm(showedArms);
    ASSERT_EQ(dc.lines.size(), 1U);
    EXPECT_EQ(dc.lines[0].pen, green);
    // Without a device the call just has to return.
    shapes.Draw(nullptr, &view);
}

TEST(ShapeDrawing, TriangleBlendsTheColoursOfItsVertices) {
    CPolygon triangle;
    for (auto [point, colour] : {std::pair{CDPoint(0, 0), kRed}, {{90, 0}, kGreen}, {{0, 90}, kBlue}}) {
        // The vertex's flag carries its colour, which Draw blends across the triangle.
        point.SetFlag(static_cast<int>(colour));
        triangle.Add(point);
    }
    qt::Image image({100, 100});
    ViewInf view(nullptr, {0, 100, 0, 100}, {100, 100});
    image.paint([&](CDC& dc) { triangle.Draw(&dc, &view); });
    // With full channels of 255 the shares come to 85, 127.5 and 42.5.
    const COLORREF found = image.pixel(view.LPtoDP(45, 15));  // ⅓ red, ½ green, ⅙ blue
    EXPECT_NEAR(redOf(found), 85, 12);
    EXPECT_NEAR(greenOf(found), 128, 12);
    EXPECT_NEAR(blueOf(found), 43, 12);
}

TEST(ShapeExport, ArcFollowsItsCircleAndAPolygonIsClosed) {
    const CShapeArray shapes = oneOfEach();
    test::RecordingDxf dxf;
    ASSERT_TRUE(shapes.GetAt(3)->DXFSave(&dxf, nullptr));
    ASSERT_TRUE(shapes.GetAt(8)->DXFSave(&dxf, nullptr));
    ASSERT_EQ(dxf.entities.size(), 2U);
    EXPECT_GT(dxf.entities[0].points.size(), 20U);
    // Checking every point against the radius shows that the vertices lie on the circle itself;
    // the count above ensures that they are dense enough to look like an arc.
    for (const auto& [x, y] : dxf.entities[0].points) EXPECT_NEAR(Hypot({x, y}, {12, 18}), 20, 1e-9);
    EXPECT_EQ(dxf.entities[1].points.front(), dxf.entities[1].points.back());

    // A writer that fails must make the saving of the whole list report failure.
    dxf.fails = true;
    EXPECT_FALSE(shapes.DXFSave(&dxf, nullptr));
}

}  // namespace
}  // namespace oru
