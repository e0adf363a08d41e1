#pragma once

#include "platform/windows/spreadsheet.h"

namespace oru {

class CShapeArray;

/// The columns in which a sheet shows the soil of a stratum; 0 for what it leaves out.
struct StrataColumns {
    int colour = 0;
    int name = 0;
    int cohesion = 0;
    int frictionAngle = 0;
    int wetUnitWeight = 0;
};

/// Gives the sheet one row for each stratum, none for null. An undefined value leaves its cell empty.
void showStrata(CSpreadSheet7& sheet, const CShapeArray* strata, const StrataColumns& columns);

}  // namespace oru
