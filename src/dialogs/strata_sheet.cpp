#include "dialogs/strata_sheet.h"

#include "model/shapes/shape_array.h"
#include "model/shapes/stratum.h"
#include "model/values/grid_cells.h"
#include "model/values/units.h"

namespace oru {

void showStrata(CSpreadSheet7& sheet, const CShapeArray* strata, const StrataColumns& columns) {
    sheet.setRowCount(strata ? strata->GetSize() : 0);
    for (int row = 1; row <= sheet.rowCount(); ++row) {
        const CSpStratum* stratum = asStratum(strata->GetAt(row - 1));
        if (!stratum) continue;
        const auto show = [&](int column, StratumProperty property, Quantity quantity) {
            SetText(sheet, column, row, CUnitFilter::ValidValStr(stratum->GetPropValue(property), quantity));
        };
        SetBackColor(sheet, columns.colour, row, stratum->GetPropColor());
        SetText(sheet, columns.name, row, stratum->GetPropString(StratumProperty::Name));
        show(columns.cohesion, StratumProperty::Cohesion, Quantity::Cohesion);
        show(columns.frictionAngle, StratumProperty::FrictionAngle, Quantity::FrictionAngle);
        show(columns.wetUnitWeight, StratumProperty::WetUnitWeight, Quantity::WetUnitWeight);
    }
}

}  // namespace oru
