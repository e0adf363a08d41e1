/*
 * Looks up a soil's values and texts by property number, and passes the whole record through an
 * archive. The two lookups split the enumeration between them, so a property of one gets the
 * other's fallback: kUndefined or an empty string. A field added to the record must also be listed
 * in the archive code, or it is not stored.
 */
#include "model/shapes/stratum_properties.h"

#include "platform/base/archive.h"
#include "platform/base/arrays.h"

namespace oru {

double CStratumProp::GetPropValue(StratumProperty property) const {
    using enum StratumProperty;
    switch (property) {
        case SaturatedUnitWeight: return saturatedUnitWeight;
        case WetUnitWeight: return wetUnitWeight;
        case FrictionAngle: return frictionAngle;
        case Cohesion: return cohesion;
        case CohesionGradient: return cohesionGradient;
        case ReferenceElevation: return referenceElevation;
        case ReferenceCohesion: return referenceCohesion;
        case ResidualWaterPercent: return residualWaterPercent;
        case PeakCohesion: return peakCohesion;
        case PeakFrictionAngle: return peakFrictionAngle;
        case ResidualCohesion: return residualCohesion;
        case ResidualFrictionAngle: return residualFrictionAngle;
        case PermeabilityX: return permeabilityX;
        case PermeabilityY: return permeabilityY;
        case SpecificStorage: return specificStorage;
        case MeshSizeX: return meshSizeX;
        case MeshSizeY: return meshSizeY;
        // Texts end here. A value never set is kUndefined too, so the answer does not tell a wrong
        // property from a missing value.
        default: return kUndefined;
    }
}

CString CStratumProp::GetPropString(StratumProperty property) const {
    using enum StratumProperty;
    switch (property) {
        case Name: return name;
        case Geology: return geology;
        case UnsaturatedFile: return unsaturatedFile;
        case UnsaturatedSet: return unsaturatedSet;
        default: return {};
    }
}

const Point2DArray& CStratumProp::GetNuvTokuseiData(int table) const {
    // Static, because the caller gets a reference that must outlive this call.
    static const Point2DArray kNoTable;
    return hasIndex(unsaturatedTables, table) ? unsaturatedTables[table] : kNoTable;
}

void CStratumProp::Serialize(CArchive& ar) {
    // The order of the fields here and below is the layout in the archive; moving one would
    // misread records already stored.
    ar(name, geology, colour, saturatedUnitWeight, wetUnitWeight, frictionAngle, cohesion);
    ar.as<std::uint8_t>(cohesionGrowsWithDepth, usesBackCalculatedStrength);
    ar(cohesionGradient, referenceElevation, referenceCohesion, residualWaterPercent);
    ar(peakCohesion, peakFrictionAngle, residualCohesion, residualFrictionAngle);
    ar(permeabilityX, permeabilityY, specificStorage, meshSizeX, meshSizeY);
    ar(unsaturatedSet, unsaturatedFile, unsaturatedTables);
}

}  // namespace oru
