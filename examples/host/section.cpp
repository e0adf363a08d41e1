/*
 * Builds a Section from a TOML file, refusing input that the calculation could not take as meant.
 * Geometry comes first, since the later readers need the ground, the strata and the extent; then
 * the case, the slip or search grid, and the optional rainfall, anchors and cut, each checked
 * against what was read before it. Shapes go into the section's conditions, and the case is told
 * which of them it uses. Faults are raised through the table they occur in, so that the message
 * can point at the entry. A few settings go into static members of the library and not into the
 * section.
 */
#include "examples/host/section.h"

#include <unistd.h>

#include <algorithm>

#include "examples/host/cut_limits.h"
#include "examples/host/strata_top.h"
#include "examples/host/toml_table.h"
#include "model/shapes/shapes.h"
#include "model/shapes/soil_body.h"
#include "model/values/units.h"
#include "orucalc/calc_driver.h"
#include "orucalc/slice_list.h"

namespace oru::host {
namespace {

// Stops short of 90 degrees, where the tangent has no finite value.
constexpr Limits kFrictionAngle{0, 89.999, "an angle of at least 0 and under 90 degrees"};
// What readSearch reckons for each circle when it compares a grid with the machine's memory: a
// million circles count as about 1.5 GB.
constexpr double kBytesPerCircle = 1536;
// Taken in turn, so with six colours the seventh stratum has the first one again.
constexpr COLORREF kSoilColours[] = {RGB(240, 228, 196), RGB(214, 222, 190), RGB(226, 204, 180),
                                     RGB(204, 214, 222), RGB(232, 212, 208), RGB(218, 216, 204)};

/// Adds a shape to the conditions and makes the case use it.
template <class Shape>
void use(Section& section, Shape shape) {
    // Read before the shape is moved from in the next statement.
    const ShapeKind layer = shape.WhatKind();
    section.analysisCase.SetActive(layer,
                                   section.conditions.addShape(std::make_unique<Shape>(std::move(shape))));
}

std::vector<CDPoint> readLine(const Table& table, std::string_view key) {
    auto points = table.points(key, 2);
    // Equal neighbours in x are allowed, so a line may have a vertical step: x = 0, 5, 5, 10
    // passes and 0, 6, 5 does not. The second test refuses a line that is vertical throughout.
    if (!std::ranges::is_sorted(points, {}, &CDPoint::x) || points.front().x == points.back().x) {
        table.refuse(key, "must run from left to right");
    }
    return points;
}

// Serves the section's own strata and those of earlier grounds alike. The soil is an index into
// soils counted from 0, whereas the stratum's id counts from 1.
CSpStratum readStratum(const Table& table, const StratumPropArray& soils, int soil) {
    CSpStratum stratum(table.points("polygon", 3));
    // Catches corners that all lie on one line, which the count of points lets through.
    if (stratum.GetArea() == 0) table.refuse("polygon", "encloses no area");
    stratum.id = soil + 1;
    stratum.setProp(soils[soil], soil);
    return stratum;
}

void addStratum(const Table& table, Section& section) {
    StratumPropArray& soils = section.conditions.stratumProps;
    // Taken before the new soil is added, so it is that soil's own index: the third stratum gets
    // index 2 and id 3.
    const int index = countOf(soils);
    // Refers to the soil that the shared pointer owns and not to the array's element, so it would
    // stay valid if the array moved its elements.
    CStratumProp& soil = *soils.emplace_back(std::make_shared<CStratumProp>());
    soil.name = table.text("name");
    soil.colour = kSoilColours[index % countOf(kSoilColours)];
    soil.wetUnitWeight = table.number("unit_weight", kPositive);
    // Without a weight of its own the saturated soil weighs as much as the wet one.
    soil.saturatedUnitWeight = table.numberOr("saturated_unit_weight", soil.wetUnitWeight, kPositive);
    soil.cohesion = table.number("c", kNotNegative);
    soil.frictionAngle = table.number("phi", kFrictionAngle);
    section.ground().addStratum(readStratum(table, soils, index));
}

/// Refuses strata that are not one soil body, naming the stratum, the other one, if any, and a point of the
/// fault, and makes those that miss each other, or cross, by a hairline meet. The strata are checked as
/// drawn first, so that a fault is told where the user drew it, not where closing the joints moved it.
void requireOneSoilBody(CSpTopograph& ground, const std::vector<Table>& strata) {
    // The ground must already have a stratum, as the array is dereferenced unchecked, and strata
    // must list the tables in the order in which the polygons were added, because a fault gives
    // its stratum by index.
    CShapeArray& polygons = *ground.GetPolyArray();
    auto fault = findSoilBodyFault(ground, polygons);
    // closeHairlineJoints changes the polygons in place. When it returns true they are examined
    // again, since the moved corners could bring a fault that the drawn ones did not have.
    if (!fault && closeHairlineJoints(polygons)) fault = findSoilBodyFault(ground, polygons);
    if (!fault) return;
    const auto name = [&](int index) { return format("\"%s\"", strata[index].text("name")); };
    const CString at = format("(%g, %g)", fault->at.x, fault->at.y);
    const CString stratum = name(fault->stratum);
    CString problem;
    switch (fault->kind) {
        case SoilBodyFault::Kind::CrossesItself: problem = stratum + " crosses itself at " + at; break;
        case SoilBodyFault::Kind::Gap:
            // A negative index stands for no second stratum; the gap then lies between this one
            // and no named neighbour.
            problem = fault->other < 0
                          ? stratum + " leaves a gap in the ground at " + at
                          : "a gap between " + name(fault->other) + " and " + stratum + " at " + at;
            break;
        case SoilBodyFault::Kind::Overlap:
            problem = stratum + " overlaps " + name(fault->other) + " at " + at +
                      ", and neither lies within the other";
            break;
        case SoilBodyFault::Kind::LensAtTop:
            problem = stratum + " lies within " + name(fault->other) + " and runs along its top at " + at +
                      ", where the order of the strata would choose between them";
            break;
        case SoilBodyFault::Kind::Thin:
            problem =
                stratum + " is nowhere wider than 0.01, as at " + at +
                ", and would be lost where the strata that miss each other by a hairline are made to meet";
            break;
        case SoilBodyFault::Kind::SameSoil:
            problem = stratum + " covers the same ground as " + name(fault->other) + ", as at " + at;
            break;
    }
    // Raised on the stratum's own table, so the message belongs to the polygon at fault and not to
    // the file as a whole.
    strata[fault->stratum].refuse("polygon", problem);
}

/// Refuses strata whose top is not the ground, naming the stratum that rises above it, or else the ground.
void requireStrataUnder(const CSpTopograph& ground, const Table& table, const std::vector<Table>& strata) {
    // Gives nothing where the strata's top follows the ground. Otherwise a negative stratum means
    // that the ground itself runs too high.
    const auto parting = whereStrataLeaveTheGround(ground);
    if (!parting) return;
    const CString where = format("from x = %g", parting->x);
    // refuse has to leave the function here, as the next line would index strata with the negative
    // number.
    if (parting->stratum < 0) table.refuse("ground", "runs above every stratum " + where);
    const Table& stratum = strata[parting->stratum];
    stratum.refuse("polygon", format("\"%s\" rises above the ground %s", stratum.text("name"), where));
}

// The order matters. The ground must be in use before strata can be added to it, and the extent is
// taken after the soil body check, which may have moved corners.
void readGeometry(const Table& file, Section& section) {
    use(section, CSpTopograph(readLine(file, "ground")));

    const auto strata =
        file.tables("stratum", {"name", "polygon", "unit_weight", "saturated_unit_weight", "c", "phi"});
    if (strata.empty()) file.refuse("stratum", "missing");
    for (const Table& stratum : strata) addStratum(stratum, section);
    requireOneSoilBody(section.ground(), strata);
    requireStrataUnder(section.ground(), file, strata);

    const CShapeArray& polygons = *section.ground().GetPolyArray();
    // The top comes from the ground alone, because strata that rise above it have just been
    // refused. The other sides take whichever reaches further: a ground down to 0 over polygons
    // down to -10 gives a ymin of -10.
    section.conditions.extent = {.xmin = std::min(polygons.Left().x, section.ground().Left().x),
                                 .xmax = std::max(polygons.Right().x, section.ground().Right().x),
                                 .ymin = std::min(polygons.Bottom().y, section.ground().Bottom().y),
                                 .ymax = section.ground().Top().y};

    // Optional here; readRainfall is the one that insists on a water line.
    if (file.has("water")) use(section, CSpWaterLevel(readLine(file, "water")));
    // Static, so the value holds for the whole process and not just for this section's case.
    CCase::SetGanmaW(file.numberOr("water_unit_weight", 9.8, kPositive));

    for (const Table& load : file.tables("load", {"from_x", "to_x", "intensity"})) {
        use(section,
            CSpOverLoad::distributed(load.number("from_x"), load.number("to_x"), load.number("intensity")));
    }
}

/// The inverse of CCalcDriver::GetCalcTotalID. Of the three sub-codes, a formula type reads at most one.
FormulaCodes codesOf(int method) {
    // Tries type after type until the library's own numbering gives the method back. The loop has
    // no end of its own, so the method must lie between 0 and kLastMethod; both the file's reader
    // and the command line hold it there. The same number is passed for all three sub-codes, since
    // a type reads at most one of them.
    for (int type = 0;; ++type) {
        for (int sub = 0; sub <= static_cast<int>(ImpoundingSubType::RoadFillDam); ++sub) {
            if (CCalcDriver::GetCalcTotalID(type, sub, sub, sub) != method) continue;
            const auto formula = static_cast<FormulaType>(type);
            // Only these three types keep their sub-code. The others give the same number whatever
            // the sub-code, so they match at 0 and need the type alone.
            if (formula == FormulaType::Impounded)
                return FormulaCodes::of(static_cast<ImpoundingSubType>(sub));
            if (formula == FormulaType::Janbu) return FormulaCodes::of(static_cast<JanbuVariant>(sub));
            if (formula == FormulaType::ShinJanbu)
                return FormulaCodes::of(static_cast<ShinJanbuVariant>(sub));
            return FormulaCodes::of(formula);
        }
    }
}

// Must follow readGeometry, whose extent gives the impounded level its default.
void readCase(const Table& file, std::optional<int> method, Section& section) {
    const Table table =
        file.table("case", {"method", "kh", "planned_fs", "slice_width", "rounding", "impounded_level"});
    CCase& analysisCase = section.analysisCase;

    // --method stands in for the file's, which is then neither needed nor read.
    section.method = method ? *method : table.integer("method", 0, kLastMethod);
    analysisCase.formula = codesOf(section.method);
    // The presence of kh decides and not its value: "kh = 0" still asks for both loadings.
    analysisCase.loadingMode = table.has("kh") ? LoadingMode::Both : LoadingMode::Normal;
    analysisCase.kh = table.numberOr("kh", 0, kNotNegative);
    // One planned factor serves both loadings.
    analysisCase.plannedFs = analysisCase.plannedFsSeismic = table.numberOr("planned_fs", 1.2, kPositive);

    // Only these two types take an impounded level. For the others a given level is refused below,
    // so that it is not silently left out of the calculation.
    if (const FormulaType type = analysisCase.formula.type;
        type == FormulaType::Impounded || type == FormulaType::Chebotarioff) {
        analysisCase.impounding.levelSet = true;
        // A section gives no reference value to derive a seismic correction from, so that stays at 1.
        analysisCase.impounding.useStoredCorrection = true;
        // Without a level in the file the water stands at the lowest point of the section.
        analysisCase.impounding.setLevel(table.numberOr("impounded_level", section.conditions.extent.ymin));
    } else if (table.has("impounded_level")) {
        table.refuse("impounded_level", format("counts only in methods 1, 2, 11 and 14 to 17, not in %s %d",
                                               method ? "--method" : "method", section.method));
    }

    // This switch and the slice width are static in the library. Reading another section would set
    // them anew, also for calculations on this one.
    CUnitFilter::EnableRoundValue(table.flagOr("rounding", true));
    CSliceList::m_regDist = table.numberOr("slice_width", 5.0, kPositive);
}

CSpSlideFace readSlip(const Table& file) {
    const Table slip = file.table("slip", {"circle", "points"});
    // Equal answers mean that both are given or neither is.
    if (slip.has("circle") == slip.has("points")) file.refuse("slip", "needs either a circle or points");
    if (slip.has("circle")) {
        const Table circle = slip.table("circle", {"x", "y", "r"});
        return CSpSlideFace::lowerHalfCircle({circle.number("x"), circle.number("y")},
                                             circle.number("r", kPositive));
    }
    const auto points = slip.points("points", 2);
    // The points may run either way, and vertical pieces are allowed: x = 10, 5, 5, 0 passes,
    // while 0, 5, 3 turns back and is refused.
    if (!std::ranges::is_sorted(points, std::less(), &CDPoint::x) &&
        !std::ranges::is_sorted(points, std::greater(), &CDPoint::x)) {
        slip.refuse("points", "must not turn back in x");
    }
    CSpSlideFace face(points);
    face.setStrengthTypes(StrengthType::Stratum);
    return face;
}

/// The library slices the leftmost part below the ground, which may be a mere lens in front of the toe.
CSpSlideFace mainPart(const CSpSlideFace& face, const CShape& ground) {
    // Of a lens 2 long and a main part 30 long, the main part is returned as a surface of its own.
    // With a single part, or none, the face comes back as it was given, including what lies above
    // the ground.
    const auto parts = face.surface().partsBelow(ground, SlideFit::Given);
    return parts.size() > 1 ? *std::ranges::max(parts, {}, &CSlideDrawObj::GetTotalLength).TransSpSlide()
                            : face;
}

GridAxis readAxis(const Table& search, std::string_view key) {
    const auto values = search.numbers(key, 3);
    const GridAxis axis{values[0], values[1], values[2]};
    // An end equal to the start is allowed and gives an axis of one value, though the pitch must
    // still be above 0, as readSearch divides by it.
    if (axis.end < axis.start || axis.pitch <= 0) {
        search.refuse(key,
                      "must be [start, end, pitch], with the end not before the start and a pitch above 0");
    }
    return axis;
}

SearchGrid readSearch(const Table& file) {
    const Table search = file.table("search", {"x", "y", "radius"});
    const SearchGrid grid{readAxis(search, "x"), readAxis(search, "y"), readAxis(search, "radius")};
    // A radius may start at 0 if it ends above it: [0, 10, 1] passes. As the end is not before the
    // start, an end of 0 would leave no circle with a size.
    if (grid.radius.start < 0 || grid.radius.end == 0)
        search.refuse("radius", "must not start below 0, or end at 0");

    const auto count = [](const GridAxis& axis) {
        // A last, shorter step to the end counts as well: [0, 10, 5] gives 3 values, and [0, 10,
        // 3] gives 4 + 1 = 5. The result stays a double, so the products below cannot overflow an
        // integer.
        return std::ceil((axis.end - axis.start) / axis.pitch) + 1;
    };
    const double circles = count(grid.x) * count(grid.y) * count(grid.radius);
    // All the physical memory of the machine, not just what is free at the moment.
    const auto memory = static_cast<double>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE));
    if (const double nodes = count(grid.x) * count(grid.y); nodes > CCenterMesh::kMaxNodes) {
        file.refuse("search", format("%.3g centres are too many: a grid has at most %d", nodes,
                                     CCenterMesh::kMaxNodes));
    }
    // A grid of 101 by 101 centres with 50 radii has 510,050 circles and is reckoned at about 783
    // MB.
    if (circles * kBytesPerCircle > memory) {
        file.refuse("search", format("%.3g circles are too many for this machine's memory", circles));
    }
    return grid;
}

// Must run after the search has been read, or the first test would have nothing to see, and after
// the geometry. The hourly heads are taken from the water line across the whole ground, hence the
// demand that it reach both ends; ends that coincide are enough.
void readRainfall(const Table& file, Section& section) {
    if (section.search) file.refuse("rainfall", "needs a [slip]");
    const CShape* water = section.analysisCase.waterLevel(&section.conditions);
    const auto [left, right] = section.ground().GetShapeRange();
    if (!water || water->Left().x > left || water->Right().x < right) {
        file.refuse("water", "must reach both ends of the ground for [rainfall]");
    }
    section.storm = Storm::read(file);
}

/// A ground from which the cut may start. Its strata name the section's soils.
CSpTopograph readEarlierGround(const Table& table, const Section& section) {
    CSpTopograph ground(readLine(table, "ground"));
    ground.SetName(table.text("name"));
    if (ground.GetName().empty() || ground.GetName() == section.title)
        table.refuse("name", "must be given, and differ from the title");
    // The ends must be exactly equal. The last test needs a place where the two grounds part, so a
    // copy of the section's own ground is refused too: nothing would be cut from it.
    if (ground.GetShapeRange() != section.ground().GetShapeRange() ||
        !section.ground().IsShapeInclusiveRelation(ground, Earthwork::Cut) ||
        !section.ground().GetShapeNotOverlapRange(ground).first.IsValidPoint()) {
        table.refuse("ground",
                     "must span the section's ground, and lie above it somewhere and nowhere below");
    }

    const StratumPropArray& soils = section.conditions.stratumProps;
    const auto strata = table.tables("stratum", {"name", "polygon"});
    for (const Table& stratum : strata) {
        // Soils are matched by name, and the first match counts if two share one. The stratum
        // takes over that soil's properties and index, which is why its table has no weights or
        // strengths.
        const auto soil = std::ranges::find(soils, stratum.text("name"), &CStratumProp::name);
        if (soil == soils.end()) stratum.refuse("name", "must be that of one of the section's strata");
        ground.addStratum(readStratum(stratum, soils, static_cast<int>(soil - soils.begin())));
    }
    // The array is null until a stratum has been added, and the next check dereferences it, so
    // this test must stay ahead.
    if (!ground.GetPolyArray()) table.refuse("stratum", "missing");
    requireOneSoilBody(ground, strata);
    requireStrataUnder(ground, table, strata);
    return ground;
}

void readCut(const Table& file, Section& section) {
    if (!section.anchors) file.refuse("cut", "needs [anchors]");
    const Table table = file.table("cut", {"levels", "from"});
    // The plan is created inside the section and filled in place through this reference.
    CutPlan& cut = section.cut.emplace();
    cut.levels = table.numbers("levels");
    if (!std::ranges::is_sorted(cut.levels, std::greater())) table.refuse("levels", "must descend");

    for (const Table& from : table.tables("from", {"name", "ground", "stratum"})) {
        const CSpTopograph ground = readEarlierGround(from, section);
        // An earlier ground lies above the present one, so the extent has to grow with it: a top
        // at 12 becomes 15 when such a ground reaches 15.
        section.conditions.extent.ymax = std::max(section.conditions.extent.ymax, ground.Top().y);
        // Stored in the conditions without being made active, unlike in use, so section.ground()
        // remains the ground after the cut while the next ones are compared with it.
        cut.earlierGrounds.push_back(section.conditions.addShape(ground.Copy()));
    }
    if (cut.earlierGrounds.empty()) table.refuse("from", "missing");
    // The first ground listed is the base, which is why an empty list must be refused before this.
    cut.baseGround = cut.earlierGrounds.front();
}

}  // namespace

// A method given here replaces the file's. The keys listed are those that the top level of a file
// may have.
Section readSection(const CString& path, std::optional<int> method) {
    const Table file = Table::read(path, {"title", "ground", "water", "water_unit_weight", "stratum", "load",
                                          "case", "slip", "search", "rainfall", "anchors", "cut"});

    Section section;
    // The title is optional, and names the case as well as the section.
    if (file.has("title")) section.title = section.analysisCase.name = file.text("title");
    readGeometry(file, section);
    readCase(file, method, section);

    // Exactly one of the two must be there; both together are refused just as neither is.
    if (file.has("slip") == file.has("search"))
        file.refuse("slip", "a section needs either [slip] or [search]");
    if (file.has("slip")) {
        // Each stage of a cut chooses its own part.
        use(section, file.has("cut") ? readSlip(file) : mainPart(readSlip(file), section.ground()));
    } else {
        section.search = readSearch(file);
        section.analysisCase.searchesCircles = true;
    }
    if (file.has("rainfall")) readRainfall(file, section);
    // Follows the search and the rainfall because it tests for both, and comes before the cut,
    // which tests for the anchors.
    if (file.has("anchors")) {
        if (section.search || section.storm) file.refuse("anchors", "needs a [slip], and no [rainfall]");
        section.anchors = AnchorPlan::read(file);
    }
    if (file.has("cut")) readCut(file, section);
    // Left until last, when the shapes, the case and any cut are all in place.
    requireCuttable(section);
    return section;
}

}  // namespace oru::host
