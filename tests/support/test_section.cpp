#include "support/test_section.h"

#include <utility>

namespace oru::test {
namespace {

double mirror(double x) {
    return isvalids(x) ? -x : x;
}

void mirror(CShape& shape) {
    for (int i = 0; i < shape.GetSize(); ++i) shape.SetAt(i, {mirror(shape.GetAt(i).x), shape.GetAt(i).y});
    if (shape.WhatKind() != ShapeKind::Boring) shape.Reverse();

    if (auto* load = dynamic_cast<CSpOverLoad*>(&shape)) {
        load->startX = mirror(load->startX);
        load->endX = mirror(load->endX);
        load->horizontalIntensity = mirror(load->horizontalIntensity);
    } else if (auto* ground = dynamic_cast<CSpTopograph*>(&shape); ground && ground->GetPolyArray()) {
        for (CShape* stratum : *ground->GetPolyArray()) mirror(*stratum);
    }
}

double saturatedUnitWeightOf(const Soil& soil) {
    return isvalids(soil.saturatedUnitWeight) ? soil.saturatedUnitWeight : soil.unitWeight;
}

}  // namespace

TestSection::TestSection(std::vector<CDPoint> groundLine) {
    const CSpTopograph line(std::move(groundLine));
    list.extent = {line.Left().x, line.Right().x, line.Bottom().y - 30, line.Top().y + 30};
    use(line);
}

TestSection::TestSection(std::vector<CDPoint> groundLine, const Soil& soil, double depth)
    : TestSection(groundLine) {
    const double bottom = ground().Bottom().y - depth;
    groundLine.insert(groundLine.end(), {{groundLine.back().x, bottom}, {groundLine.front().x, bottom}});
    stratum(std::move(groundLine), soil);
}

TestSection TestSection::slope(const Soil& soil) {
    return TestSection({{0, 0}, {20, 0}, {40, 10}, {70, 10}}, soil);
}

TestSection& TestSection::use(const CShape& shape) {
    theCase.SetActive(shape.WhatKind(), list.addShape(shape.Copy()));
    return *this;
}

TestSection& TestSection::stratum(std::vector<CDPoint> outline, const Soil& soil) {
    const int index = countOf(list.stratumProps);
    const auto& record = list.stratumProps.emplace_back(std::make_shared<CStratumProp>());
    record->name = format("Soil %d", index + 1);
    record->wetUnitWeight = soil.unitWeight;
    record->saturatedUnitWeight = saturatedUnitWeightOf(soil);
    record->cohesion = soil.cohesion;
    record->frictionAngle = soil.frictionAngle;

    CSpStratum& added = ground().addStratum(CSpStratum(std::move(outline)));
    added.id = static_cast<unsigned>(index + 1);
    added.setProp(record, index);
    return *this;
}

TestSection& TestSection::water(std::vector<CDPoint> line) {
    return use(CSpWaterLevel(std::move(line)));
}

TestSection& TestSection::load(const CSpOverLoad& added) {
    return use(added);
}

TestSection& TestSection::circle(const CDPoint& centre, double radius, StrengthType strength) {
    return use(CSpSlideFace::lowerHalfCircle(centre, radius, strength));
}

TestSection& TestSection::polyline(std::vector<CDPoint> line, StrengthType strength) {
    CSpSlideFace face(std::move(line));
    face.setStrengthTypes(strength);
    return use(face);
}

TestSection& TestSection::slip(const CSpSlideFace& face) {
    return use(face);
}

TestSection& TestSection::method(const FormulaCodes& codes) {
    theCase.formula = codes;
    return *this;
}

TestSection& TestSection::seismic(double kh, LoadingMode mode) {
    theCase.kh = kh;
    theCase.loadingMode = mode;
    return *this;
}

TestSection& TestSection::strengthSet(double cohesion, double frictionAngle) {
    theCase.SetCFID(countOf(list.strengthSets));
    list.strengthSets.push_back({cohesion, frictionAngle});
    return *this;
}

TestSection& TestSection::impounded(double level, double before) {
    theCase.impounding.levelSet = true;
    theCase.impounding.setLevel(level);
    if (isvalids(before)) theCase.impounding.secondLevel = before;
    return *this;
}

TestSection& TestSection::crownCrack(double x, double angle) {
    static_cast<Crack&>(theCase.crownCrack) = {true, x, angle};
    return *this;
}

TestSection& TestSection::collapseWall(double x, double angle, const Soil& collapsed) {
    theCase.collapseWall = {
        {true, x, angle}, collapsed.frictionAngle, collapsed.unitWeight, saturatedUnitWeightOf(collapsed)};
    return *this;
}

TestSection TestSection::mirrored() const {
    TestSection image = *this;
    image.list.extent.xmin = -list.extent.xmax;
    image.list.extent.xmax = -list.extent.xmin;
    for (int layer = 0; layer < kLayerCount; ++layer) {
        for (CShape* shape : theCase.GetShapeList(static_cast<ShapeKind>(layer), &image.list)) mirror(*shape);
    }
    image.theCase.crownCrack.x = mirror(theCase.crownCrack.x);
    image.theCase.collapseWall.x = mirror(theCase.collapseWall.x);
    return image;
}

}  // namespace oru::test
