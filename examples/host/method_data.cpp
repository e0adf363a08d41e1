/*
 * Turns the driver's yes-or-no answer about a case into a Failure that says what is missing. The
 * driver decides first; only after it refuses does the code repeat the tests by formula type, to
 * find words for the lack. An empty text from these tests means that the cause was not found, and
 * the message then stays general. The messages give the method as its number, rebuilt from the
 * case's formula codes.
 */
#include "examples/host/method_data.h"

#include "examples/host/failure.h"

namespace oru::host {
namespace {

// The case keeps only the codes, so the number that the user knows is computed back from them;
// codesOf in section.cpp goes the other way.
int methodOf(const CCase& analysisCase) {
    const FormulaCodes& codes = analysisCase.formula;
    return CCalcDriver::GetCalcTotalID(static_cast<int>(codes.type), static_cast<int>(codes.impounding),
                                       static_cast<int>(codes.janbu), static_cast<int>(codes.shinJanbu));
}

bool hasCollapseSoil(const CollapseWall& wall) {
    return isvalids(wall.frictionAngle) && isvalids(wall.wetUnitWeight) && isvalids(wall.saturatedUnitWeight);
}

/// What the SHIN-Janbu forms look for, in the order in which they look.
CString whatShinJanbuLacks(const CCase& analysisCase, const CConditionList& conditions) {
    const FormulaCodes& codes = analysisCase.formula;
    CDPoint top, bottom;
    // Only the success counts here; the two points are dropped.
    if (!analysisCase.GetCrackCoordinates(&conditions, &top, &bottom)) {
        return codes.hasCollapseBelt() ? "the wall of a collapse belt, which a section file cannot give"
                                       : "a crack at the head of the slip, which a section file cannot give";
    }
    // Just the irregular variant is asked about its crack face, and just when that face takes
    // specified strength 1 or 2. With another face strength the test is passed over.
    if (const StrengthType face = analysisCase.crownCrack.faceStrength;
        codes.is(ShinJanbuVariant::Irregular) &&
        (face == StrengthType::Specified1 || face == StrengthType::Specified2) &&
        !conditions.specifiedStrength(face)->isDefined()) {
        return format("the c and φ of specified strength %d, for the crack face",
                      face == StrengthType::Specified1 ? 1 : 2);
    }
    if (codes.is(ShinJanbuVariant::Single) && !hasCollapseSoil(analysisCase.collapseWall)) {
        return "the φ and unit weights of the collapse belt's soil, which a section file cannot give";
    }
    // Empty when none of these tests explains the refusal.
    return {};
}

CString whatTheMethodLacks(const CCase& analysisCase, const CConditionList& conditions) {
    // Every method asks for kh under seismic loading first, and only then for its own data.
    if (hasSeismic(analysisCase.GetQuake()) && !isvalids(analysisCase.kh)) return {};
    // Types without a case of their own give an empty text, and so the general message.
    switch (analysisCase.formula.type) {
        case FormulaType::FelleniusRa: return format("%s, which a section file cannot give", kArcAndStraight);
        case FormulaType::ShinJanbu: return whatShinJanbuLacks(analysisCase, conditions);
        default: return {};
    }
}

}  // namespace

void requireMethodData(const CCalcDriver& driver, const CCase& analysisCase,
                       const CConditionList& conditions) {
    if (driver.CheckCaseParams()) return;
    const CString lacking = whatTheMethodLacks(analysisCase, conditions);
    if (lacking.empty()) throw Failure("case.method: needs data that this section lacks");
    throw Failure(format("case.method: method %d needs %s", methodOf(analysisCase), lacking));
}

// The driver must have its data before CreateCalc and its calculation before the check, so the
// order of these calls matters. It lives only for this question and leaves no driver behind for
// the caller.
void requireMethodData(CCase& analysisCase, CConditionList& conditions) {
    CCalcDriver driver;
    driver.SetDataPtr(&analysisCase, &conditions);
    driver.CreateCalc(nullptr);
    requireMethodData(driver, analysisCase, conditions);
}

void requireOwnCentre(const CCase& analysisCase, const char* calculation) {
    if (!analysisCase.IsTakuchiSiki()) return;
    throw Failure(format("case.method: method %d needs the centre of its moments, which %s does not give",
                         methodOf(analysisCase), calculation));
}

}  // namespace oru::host
