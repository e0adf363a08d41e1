#pragma once

namespace oru {

class CAnchorData;
class CSliceList;

/// Has the anchors work out their forces at the trial safety factor and write into the list what they
/// add to the resisting force and take off the driving force. Defined by the countermeasures.
void applyAnchorForces(CAnchorData& anchors, double trialFactor, CSliceList& list);

}  // namespace oru
