// Required forces, back-calculated strengths, yield coefficients and the residual force.

#include "methods/calc_base.h"
#include "methods/calculation.h"

namespace oru::test {
namespace {

class Inversions : public ExactMethods {
protected:
    /// A section that every method can calculate, with some of everything.
    static TestSection busy(StrengthType strength = StrengthType::Stratum) {
        auto section = arcAndPlane({}, strength).water(waterTable()).impounded(3);
        section.crownCrack(48, 60).collapseWall(42, 60).strengthSet(5, 20);
        return section.load(CSpOverLoad::distributed(41, 45, 20)).load(arbitraryForce(30, 40, 25));
    }

    // Puts a strength back into the section and recalculates its factor. The section is a copy, so
    // the caller's strength set stays as it was. The strength set takes an angle, so tan φ = 0.2
    // goes in as 11.3°.
    static double fsWithStrength(TestSection section, int method, double c, double tanPhi) {
        return fsOf(section.strengthSet(c, toDegrees(std::atan(tanPhi))), method);
    }
};

TEST_F(Inversions, TheRequiredForceActsOnTheSideThatTheCaseChooses) {
    auto section = wedge({18, 9, 0});
    // With φ = 0 only cohesion resists: 9 · 41.23 = 371.1 against 436.6, a factor of 0.85, so a
    // planned factor of 1.2 needs a force.
    const double resisting = 9 * std::hypot(40, 10), driving = 1800 * 10 / std::hypot(40, 10);
    for (const int method : {0, 5}) {
        // Here the force adds to the resistance: 1.2 · 436.6 − 371.1 = 152.8.
        section.theCase.SetIsBunbo(false);
        EXPECT_NEAR(Calculation(section, method).driver.KeisanPr(1.2, nullptr), 1.2 * driving - resisting,
                    0.002);
        // Here it is taken off the driving force, and the resistance is divided by the factor:
        // 436.6 − 371.1 / 1.2 = 127.3.
        section.theCase.SetIsBunbo(true);
        EXPECT_NEAR(Calculation(section, method).driver.KeisanPr(1.2, nullptr), driving - resisting / 1.2,
                    0.002);
        EXPECT_EQ(Calculation(section, method).driver.KeisanPr(0, nullptr), kUndefined);
    }
}

TEST_F(Inversions, NoForceIsRequiredForTheComputedFactor) {
    for (int method = 0; method <= 18; ++method) {
        SCOPED_TRACE(method);
        Calculation calc(busy().seismic(0.1), method);
        double normal = 0, seismic = 0, prNormal = 0, prSeismic = 0;
        calc.driver.KeisanFs(&normal, &seismic, nullptr);
        calc.driver.KeisanPr(&prNormal, &prSeismic, normal, seismic, nullptr);
        // The tolerance is a force. An error of 1e-5 in the factor becomes 0.01 at a driving force
        // of 1000.
        EXPECT_NEAR(prNormal, 0, 0.02);
        EXPECT_NEAR(prSeismic, 0, 0.02);
    }
}

TEST_F(Inversions, BishopsRequiredForcePutBackGivesThePlannedFactor) {
    // The force is solved with Bishop's mα at the planned factor of 3, not at the factor without
    // the force. Applied as a purely resisting force, it must make the iteration settle at that
    // same 3.
    const double force = Calculation(circle(), 5).driver.KeisanPr(3, nullptr);
    EXPECT_NEAR(fsOf(circle().load(arbitraryForce(30, force, 0)), 5), 3, kIterated);
}

TEST_F(Inversions, ABackCalculatedStrengthPutBackGivesTheTarget) {
    auto section = busy(StrengthType::CaseSet);
    // The arc's first half has a known strength, and its second half no cohesion.
    CSpSlideFace& face = *section.theCase.slipFace(&section.list);
    // The plane keeps both unknowns. The cohesion sought thus acts on the plane alone, and the
    // friction on the plane and the arc's second half. The types must be set before Calculation
    // copies the section.
    face.SetStrengthType(0, StrengthType::Stratum);
    face.SetStrengthType(1, StrengthType::CaseFriction);
    for (int method = 0; method <= 18; ++method) {
        if (method == 4) continue;  // The R/a method needs its arc in one piece.
        SCOPED_TRACE(method);
        Calculation calc(section, method);
        // The same driver serves both inversions, so the second must not depend on what the first
        // one leaves behind.
        EXPECT_NEAR(fsWithStrength(section, method, 6, calc.driver.KeisanTFFromC(nullptr, 6, 1.1)), 1.1,
                    kIterated);
        EXPECT_NEAR(fsWithStrength(section, method, calc.driver.KeisanCFromTF(nullptr, 0.2, 1.1), 0.2), 1.1,
                    kIterated);
    }
}

TEST_F(Inversions, ASteepToeDoesNotLeadTheFrictionToAFalseRoot) {
    // The toe dips at 56°, so mα is negative there at the tan φ of about 1 where the search for it starts.
    const auto section =
        TestSection::slope().circle({32, 11}, 19.5, StrengthType::CaseSet).water(waterTable());
    for (const double width : {5.0, 0.5}) {
        CSliceList::m_regDist = width;
        // At a target of 1, mα has the sign of 1 − 1.46 tan φ at the toe, which changes at tan φ =
        // 0.68. Narrow slices come closest to the steep dip, and wide ones average it out.
        const double tanPhi = Calculation(section, 5).driver.KeisanTFFromC(nullptr, 5, 1);
        EXPECT_NEAR(fsWithStrength(section, 5, 5, tanPhi), 1, kIterated);
    }
}

TEST_F(Inversions, ABackCalculatedStrengthIsOneThatGivesItsTarget) {
    // Fredlund and Krahn's slope and circle, in feet and pounds. Under so much friction mα turns negative
    // at the toe, and the strength that solves the equation at the target leads the iteration elsewhere.
    CSliceList::m_regDist = 2;
    const auto section = TestSection({{0, 60}, {60, 60}, {140, 20}, {180, 20}}, {120, 600, 20}, 60)
                             .circle({120, 90}, 80, StrengthType::CaseSet);
    constexpr double kShown = 5e-4;  // a factor is given to three decimals
    for (const int method : {0, 5, 6}) {
        for (const double tanPhi : {0.5, 1.0, 1.5, 2.0, 5.0}) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", tan φ " << tanPhi);
            const double c = Calculation(section, method).driver.KeisanCFromTF(nullptr, tanPhi, 1.2);
            if (c == kUndefined) {
                // So a cohesion must be found for tan φ = 0.5 and 1.0. Above that, no answer is
                // accepted, but a wrong one is not.
                EXPECT_GT(tanPhi, 1);  // which every method answers
                continue;
            }
            EXPECT_NEAR(fsWithStrength(section, method, c, tanPhi), 1.2, kShown);
        }
        for (const double fs : {1.2, 2.0}) {
            for (const double c : {-3000.0, 0.0, 3000.0}) {
                SCOPED_TRACE(testing::Message() << "method " << method << ", Fs " << fs << ", c " << c);
                const double tanPhi = Calculation(section, method).driver.KeisanTFFromC(nullptr, c, fs);
                if (tanPhi == kUndefined) {
                    // Without cohesion a friction must be found for both targets. Only the
                    // cohesions of −3000 and 3000 may have no answer.
                    EXPECT_NE(c, 0);
                    continue;
                }
                EXPECT_NEAR(fsWithStrength(section, method, c, tanPhi), fs, kShown);
            }
        }
    }
}

TEST_F(Inversions, AStrengthWhoseIterationConvergesSlowlyIsStillAnAnswer) {
    // On Fredlund and Krahn's circle at tan φ / Fs = 1.22 a pass takes only some 1 % off the distance to
    // the root, and the iteration of the factor, which stops at a step of 1e-5, ends 0.001 short of it.
    CSliceList::m_regDist = 2;
    const auto section = TestSection({{0, 60}, {60, 60}, {140, 20}, {180, 20}}, {120, 600, 20}, 60)
                             .circle({120, 90}, 80, StrengthType::CaseSet);
    // tan φ / Fs is 2.44 / 2 = 1.22. When a pass covers 1 % of the distance left, a step of 1e-5
    // means that 0.001 remains, hence the tolerance of 0.002 below.
    const double c = Calculation(section, 5).driver.KeisanCFromTF(nullptr, 2.44, 2);
    ASSERT_NE(c, kUndefined);
    EXPECT_NEAR(fsWithStrength(section, 5, c, 2.44), 2, 0.002);
}

TEST_F(Inversions, ABackCalculationLeavesItsSumsInTheList) {
    // Bishop's f is 1: tan φ = (Fs T − S − c Σl) / Σ(N − U), over the list's totals and unknown sums.
    Calculation calc(busy(StrengthType::CaseSet), 5);
    const double tanPhi = calc.driver.KeisanTFFromC(nullptr, 6, 1.1);
    ASSERT_NE(tanPhi, kUndefined);
    const UnknownStrengthSums& sums = calc.list->unknownSums;
    // This is Fs T = S + c Σl + tan φ Σ(N − U) solved for tan φ. S must hold only the resistance
    // that does not come from the unknown strength, or that part would count twice.
    EXPECT_NEAR(
        (1.1 * calc.list->GetTotalT() - calc.list->GetTotalS() - 6 * sums.length) / sums.effectiveNormal,
        tanPhi, kExact);
}

TEST_F(Inversions, NoInversionAimsAtAFactorNotAboveZero) {
    for (const int method : {0, 5}) {
        for (const double fs : {0.0, -1.0}) {
            SCOPED_TRACE(testing::Message() << "method " << method << ", Fs " << fs);
            // The strength set is given, so that the target is the only reason to refuse.
            Calculation calc(busy(StrengthType::CaseSet).strengthSet(5, 20), method);
            // Starting from zero shows that a refusal writes the undefined value to both outputs.
            double c0 = 0, tanPhi0 = 0;
            EXPECT_FALSE(calc.driver.KeisanReverse(nullptr, &c0, &tanPhi0, fs));
            EXPECT_EQ(c0, kUndefined);
            EXPECT_EQ(tanPhi0, kUndefined);
            EXPECT_EQ(calc.driver.KeisanCFromTF(nullptr, 0.3, fs), kUndefined);
            EXPECT_EQ(calc.driver.KeisanTFFromC(nullptr, 5, fs), kUndefined);
            EXPECT_EQ(calc.driver.KeisanKhReverse(nullptr, fs, false), kUndefined);
            // yieldAfterFsPr builds on this evaluation, so it must come first. Its own targets of
            // 1.2 and 1 are valid, which leaves fs as the cause of the undefined result.
            calc.driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, 1.2, 1, nullptr);
            EXPECT_EQ(calc.driver.yieldAfterFsPr(nullptr, fs, false), kUndefined);
        }
    }
}

TEST_F(Inversions, BothInterceptsGiveTheTargetUnderTheCasesLoading) {
    const auto normal = busy(StrengthType::CaseSet);
    // KeisanReverse is not told which loading to use. The second section is calculated for the
    // earthquake only, and the intercepts must follow it.
    for (const auto& section : {normal, TestSection(normal).seismic(0.15, LoadingMode::Seismic)}) {
        for (const int method : {0, 3, 4, 5, 6, 9, 11, 13, 18}) {
            SCOPED_TRACE(method);
            double c0 = 0, tanPhi0 = 0;
            ASSERT_TRUE(Calculation(section, method).driver.KeisanReverse(nullptr, &c0, &tanPhi0, 0.98));
            // Each intercept is a strength with the other part at zero: cohesion alone, then
            // friction alone.
            EXPECT_NEAR(fsWithStrength(section, method, c0, 0), 0.98, kIterated);
            EXPECT_NEAR(fsWithStrength(section, method, 0, tanPhi0), 0.98, kIterated);
        }
    }
}

TEST_F(Inversions, ABackCalculationNeedsAnUnknownCohesionAndFriction) {
    for (const int method : {0, 5}) {
        double c0 = 0, tanPhi0 = 0;
        // The first type has no unknown strength at all, and the second has an unknown friction
        // but no cohesion. Neither leaves a pair of intercepts to find.
        for (const auto strength : {StrengthType::Stratum, StrengthType::CaseFriction}) {
            EXPECT_FALSE(
                Calculation(circle({}, strength), method).driver.KeisanReverse(nullptr, &c0, &tanPhi0, 1));
            EXPECT_EQ(c0, kUndefined);
        }
        // The slip takes its strength from the case, which has none yet. Whatever needs that
        // strength is undefined, while KeisanReverse succeeds because the strength is what it
        // looks for.
        Calculation unset(circle({}, StrengthType::CaseSet), method);
        EXPECT_EQ(unset.fs(), kUndefined);
        EXPECT_EQ(unset.driver.KeisanKhReverse(nullptr, 1, false), kUndefined);
        EXPECT_EQ(unset.driver.KeisanTFFromC(nullptr, kUndefined, 1), kUndefined);
        EXPECT_TRUE(unset.driver.KeisanReverse(nullptr, &c0, &tanPhi0, 1));
    }
}

TEST_F(Inversions, TheYieldCoefficientPutBackGivesTheTarget) {
    const auto expectYield = [](TestSection section, int method) {
        SCOPED_TRACE(method);
        // The case has no residual strength mode yet, so a residual coefficient cannot be given.
        EXPECT_EQ(Calculation(section, method).driver.KeisanKhReverse(nullptr, 1.05, true), kUndefined);
        const double peak = Calculation(section, method).driver.KeisanKhReverse(nullptr, 1.05, false);
        EXPECT_GT(peak, 0);
        EXPECT_NEAR(fsOf(TestSection(section).seismic(peak), method), 1.05, kIterated);

        section.theCase.residualStrengthMode = ResidualStrengthMode::Stratum;
        section.soil().residualCohesion = 4;
        section.soil().residualFrictionAngle = 28;
        const double residual = Calculation(section, method).driver.KeisanKhReverse(nullptr, 1.05, true);
        // The residual values now become the ordinary strength. The plain factor under the
        // residual coefficient must then come back to 1.05, which shows that the coefficient was
        // found with 4 and 28°.
        section.soil().cohesion = 4;
        section.soil().frictionAngle = 28;
        EXPECT_NEAR(fsOf(section.seismic(residual), method), 1.05, kIterated);
    };
    const auto loaded = circle()
                            .water(waterTable())
                            .load(CSpOverLoad::distributed(41, 45, 20))
                            .load(arbitraryForce(30, 40, 25));
    for (const int method : {0, 3, 5, 6, 12}) expectYield(loaded.mirrored(), method);
    for (const int method : {4, 5, 6, 7, 9, 10, 18}) expectYield(busy(), method);

    // For a plane slip, method 0 is expected to give no coefficient, although it gives one for the
    // circle above.
    EXPECT_EQ(Calculation(wedge(), 0).driver.KeisanKhReverse(nullptr, 1, false), kUndefined);
}

TEST_F(Inversions, AYieldCoefficientIsTheSameWhenItBuildsOnTheLastEvaluation) {
    for (int method = 0; method < countOf(methodTable()); ++method) {
        for (const LoadingMode mode : {LoadingMode::Normal, LoadingMode::Both}) {
            const TestSection section = busy().seismic(0.15, mode);
            Calculation continued(section, method);
            continued.driver.KeisanFsPr(nullptr, nullptr, nullptr, nullptr, 1.2, 1, nullptr);
            // The comparison is exact: continuing from the last evaluation must give the very
            // number that a fresh calculation gives, also where both are undefined.
            EXPECT_EQ(continued.driver.yieldAfterFsPr(nullptr, 1, false),
                      Calculation(section, method).driver.KeisanKhReverse(nullptr, 1, false))
                << method;
        }
    }
}

TEST_F(Inversions, TheResidualForceGrowsFromTheToe) {
    // Two slices, each of 50 m² on 20.6 m of base.
    const double length = std::hypot(20, 5);
    // Resistance less driving force of one slice at a factor of 1: 206.2 from cohesion, and 900 ·
    // (11.55 − 5) / 20.6 = 285.8 from friction less weight, 492 in all. The curve therefore reads
    // 0, 492 and 984 from the toe.
    const double surplus = 10 * length + 900 * (20 * tanOf(30) - 5) / length;
    for (const double side : {1.0, -1.0}) {
        Calculation calc(side > 0 ? wedge() : wedge().mirrored(), 0);
        Point2DArray curve;
        calc.driver.GetFullRu(nullptr, false, 1, &curve);
        ASSERT_EQ(curve.size(), 3U);
        for (int i = 0; i < 3; ++i) {
            // The points run from left to right whichever way the slope faces, so the mirrored
            // curve is read from its end.
            const Point2D point = curve[side > 0 ? i : 2 - i];
            EXPECT_NEAR(point.x, side * (20 + 20 * i), kExact);
            EXPECT_NEAR(point.y, i * surplus, 1e-6);
        }
        double least = 1, most = 0;
        calc.driver.GetMinMaxRu(nullptr, false, 1, least, most);
        EXPECT_EQ(least, 0);
        EXPECT_NEAR(most, 2 * surplus, 1e-6);

        CCalcInfo info;
        info.analysisCase = &calc.section.theCase;
        const auto method = methodTable()[0].create(methodTable()[0], true);
        // An index outside the list is brought back to its first or last slice. The value belongs
        // to the slice's uphill end, so the first slice gives one surplus, but two in the mirror
        // image, where it lies at the top.
        EXPECT_NEAR(method->GetRu(-5, *calc.list, info, 1), (side > 0 ? 1 : 2) * surplus, 1e-6);
        EXPECT_NEAR(method->GetRu(9, *calc.list, info, 1), (side > 0 ? 2 : 1) * surplus, 1e-6);
        CSliceList empty;
        // An empty list has no nearest slice to fall back on.
        EXPECT_EQ(method->GetRu(0, empty, info, 1), kUndefined);

        // An undefined factor keeps the curve's length and replaces all its points, so no values
        // of the earlier curve remain.
        calc.driver.GetFullRu(nullptr, false, kUndefined, &curve);
        EXPECT_EQ(curve, Point2DArray(3, {kUndefined, kUndefined}));
    }
}

TEST_F(Inversions, TheResidualForceEndsAtTheSurplusOfTheWholeMass) {
    for (const auto& section : {busy().seismic(0.1), busy().seismic(0.1).mirrored()}) {
        for (const int method : {0, 4, 5, 6, 7, 8, 9, 10, 18}) {
            for (const bool seismic : {false, true}) {
                SCOPED_TRACE(testing::Message() << method << (seismic ? " seismic" : ""));
                Calculation calc(section, method);
                double normalFs = 0, seismicFs = 0;
                calc.driver.KeisanFs(&normalFs, &seismicFs, nullptr);
                const double fs = seismic ? seismicFs : normalFs;
                // The totals are read after KeisanFs, which has to run first to fill them.
                const double driving = seismic ? calc.list->GetTotalTTe() : calc.list->GetTotalT();

                Point2DArray curve;
                calc.driver.GetFullRu(nullptr, seismic, fs, &curve);
                // One point for each slice boundary, which is one more than there are slices.
                ASSERT_EQ(countOf(curve), calc.list->GetSize() + 1);
                // The curve ends uphill, on the right if the slope rises that way and else on the
                // left. Resistance is fs times the driving force, so the surplus there is (fs − 1)
                // times it.
                EXPECT_NEAR((calc.list->IsRightUpper() ? curve.back() : curve.front()).y, (fs - 1) * driving,
                            0.02);
                EXPECT_TRUE(std::ranges::is_sorted(curve, {}, &Point2D::x));
            }
        }
    }
}

}  // namespace
}  // namespace oru::test
