/*
 * Asks the library whether a case can be calculated on its slip surface, and turns a refusal into
 * a Failure that says in words what to change.
 */
#include "examples/host/calculable.h"

#include "examples/host/failure.h"
#include "orucalc/slice_list.h"

namespace oru::host {
namespace {

CString inWords(CaseCheck check) {
    switch (check) {
        case CaseCheck::NoUnitWeight: return "slip: part of the sliding mass has no unit weight";
        case CaseCheck::NoStrength: return "slip: part of the surface lies in no stratum";
        // Both outcomes mean to the user that there is no sliding mass, so they share a message.
        case CaseCheck::NoSlipFace:
        case CaseCheck::CannotSlice: return "slip: the surface cuts no mass from the ground";
        case CaseCheck::InvalidLoad: return "load: cannot be placed on the slices";
        default: return "case: incomplete";
    }
}

}  // namespace

void requireCalculable(CCase& analysisCase, CConditionList& conditions, const CString& where) {
    CSliceList slices;
    const CaseCheck check = slices.CheckFsCalculatable(&conditions, &analysisCase);
    // The place follows the cause directly and so brings its own leading space: "slip: the surface
    // cuts no mass from the ground in stage 2 of the cut".
    if (check != CaseCheck::Ok) throw Failure(inWords(check) + where);
}

}  // namespace oru::host
