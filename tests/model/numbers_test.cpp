/*
 * Checks rounding, unit conversion, range tests and number parsing, mostly by exact comparison,
 * because a result must be the very double nearest to its decimal. Decimals per quantity and the
 * rounding switch are shared settings, so a test that changes them has to put them back. Undefined
 * and huge values act as markers that have to come through each function unchanged.
 */
#include "model/values/numbers.h"

#include <gtest/gtest.h>

#include <limits>

#include "model/values/text_values.h"
#include "model/values/units.h"

namespace oru {
namespace {

TEST(Rounding, EveryDecimalHalfGoesAwayFromZero) {
    for (const long base : {0L, 100'000'000L}) {  // thousandths; the second is a survey coordinate
        for (long n = base; n < base + 5000; ++n) {
            // For n = 1 this is 0.0015, which must give 0.002 although few such halves are exact
            // in binary. The third check keeps the correction for that from lifting values truly
            // below the half.
            const double half = static_cast<double>(10 * n + 5) / 10000;
            const double up = static_cast<double>(n + 1) / 1000;
            ASSERT_EQ(round(half, Quantity::Length), up);
            ASSERT_EQ(round(-half, Quantity::Length), -up);
            ASSERT_EQ(round(half - 1e-8, Quantity::Length), static_cast<double>(n) / 1000);
        }
    }
}

TEST(Rounding, UpAndDownLeaveAMultipleAlone) {
    for (int n = -3000; n <= 3000; ++n) {
        const double multiple = n / 1000.0;
        ASSERT_EQ(CUnitFilter::RoundUnitUp(multiple, Quantity::Cohesion), multiple);
        ASSERT_EQ(CUnitFilter::RoundUnitDown(multiple, Quantity::DesignForce), multiple);
        // Up and down mean towards plus and minus infinity: −3 + 1e-9 is raised to −2.999.
        ASSERT_EQ(RaiseValue(multiple + 1e-9, 3), (n + 1) / 1000.0);
        ASSERT_EQ(CutDownValue(multiple - 1e-9, 3), (n - 1) / 1000.0);
    }
}

TEST(Rounding, ToAStep) {
    EXPECT_EQ(RoundValuePerAny(0.26, 0.1), 0.3);
    // −7.5 / 5 = −1.5, and the half goes away from zero to −2 steps.
    EXPECT_EQ(RoundValuePerAny(-7.5, 5), -10);
    EXPECT_EQ(raiseToStep(4.01, 0.5), 4.5);
    // In doubles 0.3 / 0.1 comes out just below 3 and must still count as three steps.
    EXPECT_EQ(cutDownToStep(0.3, 0.1), 0.3);
    EXPECT_EQ(cutDownToStep(5.9, 1.5), 4.5);
    // A step of zero leaves the value alone.
    EXPECT_EQ(raiseToStep(4.01, 0), 4.01);
    EXPECT_EQ(f8_45(12.00000004, 1e-7), 12);
}

TEST(Rounding, SentinelsPassThroughEverything) {
    for (const double sentinel : {kUndefined, kHuge}) {
        for (const double result :
             {round(sentinel, Quantity::MAlpha), CUnitFilter::RoundUnitUp(sentinel, Quantity::Cohesion),
              CUnitFilter::RoundUnitDown(sentinel, Quantity::Weight), RoundValue(sentinel, 2),
              RoundValuePerAny(sentinel, 0.3), f8_45(sentinel, 1e-7),
              CUnitFilter::CnvSi(sentinel, Quantity::RestrainingForce)}) {
            EXPECT_EQ(result, sentinel);
        }
        EXPECT_EQ(CUnitFilter::ValidValStr(sentinel, Quantity::X), "");
    }
    EXPECT_FALSE(isvalids(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_FALSE(isvalids(std::numeric_limits<double>::infinity()));
}

TEST(Units, DecimalsAndTheRoundingSwitch) {
    EXPECT_EQ(round(0.5773503, Quantity::TanFriction), 0.57735);
    {
        // Holds until the end of the block. Text is still rounded while the switch is off.
        const ScopedRounding exact(false);
        EXPECT_EQ(round(1.23456, Quantity::SafetyFactor), 1.23456);
        EXPECT_EQ(CUnitFilter::RoundUnitUp(1.23456, Quantity::Cohesion), 1.23456);
        EXPECT_EQ(CUnitFilter::ValidValStr(1.0005, Quantity::SafetyFactor), "1.001");
    }
    // Returns the earlier number of decimals, needed to restore the setting for other tests.
    const int decimals = CUnitFilter::setDecimals(Quantity::SafetyFactor, 2);
    EXPECT_EQ(round(1.23456, Quantity::SafetyFactor), 1.23);
    // A value that rounds to zero loses its minus sign.
    EXPECT_EQ(CUnitFilter::ValidValStr(-0.001, Quantity::SafetyFactor), "0.00");
    CUnitFilter::setDecimals(Quantity::SafetyFactor, decimals);
    EXPECT_EQ(round(1.23456, Quantity::SafetyFactor), 1.235);
}

TEST(Units, OnlyForcesAreConverted) {
    EXPECT_DOUBLE_EQ(CUnitFilter::CnvSi(10, Quantity::RestrainingForce), 98.0665);
    EXPECT_EQ(CUnitFilter::CnvSi(10, Quantity::FrictionAngle), 10);
}

TEST(Ranges, BoundsComeInEitherOrder) {
    EXPECT_EQ(RangeValue(5, 1, 7), 5);
    EXPECT_EQ(RangeValue(1, 5, -7), 1);
    // The tolerance widens the range at both ends: 5.0005 is within 0.001 of 5, while 0.998 is
    // 0.002 below 1.
    EXPECT_TRUE(IsRangeValue(5, 1, 5.0005, 0.001));
    EXPECT_FALSE(IsRangeValue(5, 1, 0.998, 0.001));
    EXPECT_FALSE(IsRangeValue(1, 5, kUndefined, 0.001));
}

TEST(TextValues, OnlyAWholeFiniteNumberIsANumber) {
    EXPECT_EQ(CUnitFilter::StrToDbl(" +1.5e1\r\n"), 15);
    for (const char* text : {"", " ", "1,5", "12m", "+-1", "nan", "inf", "1e999"}) {
        EXPECT_EQ(CUnitFilter::StrToDbl(text), kUndefined) << text;
    }
    // The second argument is the number of decimals, the third the result for text that is no
    // number.
    EXPECT_EQ(ConvDbl("-2.345", 2, 9), -2.35);
    EXPECT_EQ(ConvDbl("x", 2, 9), 9);
    // ConvInt cuts the fraction off towards zero, and a number too large for an int gives 0.
    EXPECT_EQ(ConvInt(" -12.7"), -12);
    EXPECT_EQ(ConvInt("99999999999"), 0);
    EXPECT_EQ(TrimString("\t地層 1 \n"), "地層 1");
}

}  // namespace
}  // namespace oru
