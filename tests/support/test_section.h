#pragma once

#include <vector>

#include "model/cases/condition_list.h"
#include "model/shapes/shapes.h"

namespace oru::test {

struct Soil {
    double unitWeight = 18;                   ///< kN/m³
    double cohesion = 10;                     ///< kN/m²
    double frictionAngle = 30;                ///< degrees
    double saturatedUnitWeight = kUndefined;  ///< `unitWeight` unless it is given
};

/// A condition list and one case that uses all of it:
///
///     auto section = TestSection::slope().circle({25, 22}, 23).method(FormulaType::Bishop);
///     driver.SetDataPtr(&section.theCase, &section.list);
class TestSection {
public:
    CConditionList list;
    CCase theCase;

    /// A ground without strata.
    explicit TestSection(std::vector<CDPoint> groundLine);
    /// A ground over one soil, which reaches `depth` below the ground's lowest point.
    TestSection(std::vector<CDPoint> groundLine, const Soil& soil, double depth = 30);
    /// A slope 10 high at 1:2 that rises to the right: (0, 0), (20, 0), (40, 10), (70, 10).
    static TestSection slope(const Soil& soil = {});

    TestSection& stratum(std::vector<CDPoint> outline, const Soil& soil);
    TestSection& water(std::vector<CDPoint> line);
    TestSection& load(const CSpOverLoad& added);
    // A later slip face, like a later water line, becomes the active one.
    TestSection& circle(const CDPoint& centre, double radius, StrengthType strength = StrengthType::Stratum);
    TestSection& polyline(std::vector<CDPoint> line, StrengthType strength = StrengthType::Stratum);
    TestSection& slip(const CSpSlideFace& face);

    /// Chooses the method by its codes, or by a formula type, an impounding sub-type or a variant.
    TestSection& method(const FormulaCodes& codes);
    template <class Code>
    TestSection& method(Code code) {
        return method(FormulaCodes::of(code));
    }
    TestSection& seismic(double kh, LoadingMode mode = LoadingMode::Both);
    /// Gives the case a strength set of its own.
    TestSection& strengthSet(double cohesion, double frictionAngle);
    /// Sets the impounded level, and the level before a drawdown if there was one.
    TestSection& impounded(double level, double before = kUndefined);
    TestSection& crownCrack(double x, double angle);
    TestSection& collapseWall(double x, double angle, const Soil& collapsed = {});

    /// The mirror image in x = 0.
    TestSection mirrored() const;

    CSpTopograph& ground() const { return *theCase.ground(&list); }
    /// The soil of a stratum, counted in the order in which they were added.
    CStratumProp& soil(int index = 0) const { return *list.stratumProps.at(index); }

private:
    TestSection& use(const CShape& shape);
};

}  // namespace oru::test
