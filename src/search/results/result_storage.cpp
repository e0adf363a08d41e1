// The archive layouts of a result grid and its trial circles.

#include "model/files/document_version.h"
#include "model/shapes/shape_array.h"
#include "model/shapes/slide_face.h"
#include "orucalc/result_grid.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

// The same code writes and reads, so the order of the arguments is the file layout and must not
// change.
void transfer(CArchive& ar, CountermeasureSums& sums) {
    ar(sums.addedResistance, sums.drivingChange, sums.restraining, sums.tightening);
}

void transfer(CArchive& ar, BackAnalysisResult& back) {
    // The reserved values are transferred like the others, because leaving one out would shift
    // everything after it.
    ar(back.c0, back.phi0, back.tanPhi0, back.c, back.phi, back.tanPhi, back.fs, back.reserved[0]);
    ar(back.knownResistance, back.driving, back.unknownLength, back.unknownNormal);
    ar(back.unknownResistance, back.reserved[1]);
}

/// Before version 393 every place holds a node, so a blank one stands in for one that is missing.
void transferPlace(CArchive& ar, std::unique_ptr<CRepMeshPoint>& node) {
    // From version 393 on, a 32-bit flag precedes the node, and 0 means that nothing follows for
    // this place.
    if (DazaGetDocVer() >= 393 && ar.value<std::int32_t>(node != nullptr) == 0) return;
    if (ar.IsLoading()) node = std::make_unique<CRepMeshPoint>();
    if (node) {
        node->Serialize(ar);
    } else {
        CRepMeshPoint().Serialize(ar);
    }
}

}  // namespace

void CRepMeshPoint::serializeSlipLine(CArchive& ar) {
    if (ar.value<std::int32_t>(slipLine() != nullptr) == 0) return;
    // The archive holds the line as a slide face: storing converts the line into one, while
    // loading fills a blank face and builds the line from it.
    const auto face = ar.IsStoring() ? slipLine()->TransSpSlide() : std::make_unique<CSpSlideFace>();
    face->Serialize(ar);
    if (ar.IsLoading()) setSlipLine(face->CreateDrawObj());
}

void CRepMeshPoint::serializeOwnFields(CArchive& ar) {
    const int version = DazaGetDocVer();
    // Fields that an older layout lacks are not read below, so they keep what Init gives them.
    if (ar.IsLoading()) Init();
    ar.as<std::int32_t>(shown, accepted);
    ar(centre.x, centre.y, radius, normal.fs, normal.pr, seismic.fs, seismic.pr, depth);
    serializeSlipLine(ar);
    transfer(ar, back);
    ar(seismicCorrection, ky, kyResidual);
    // The version decides the layout when storing too. In version 421, for example, `t` is
    // transferred but `s` is not.
    if (version >= 420) {
        ar(normal.t, seismic.t);
    } else if (ar.IsLoading()) {
        normal.t = seismic.t = normal.s = seismic.s = kUndefined;
    }
    if (version >= 423) ar(normal.s, seismic.s);
    if (version >= 424) {
        ar(normal.ancFs, seismic.ancFs);
        transfer(ar, normal.sums);
    }
    if (version >= 456) ar(correctionFactor, bareResistance);
    if (version >= 460) transfer(ar, seismic.sums);
}

void CRepMeshPoint::Serialize(CArchive& ar) {
    serializeOwnFields(ar);
    ar.list(children_, [&](std::unique_ptr<CRepMeshPoint>& trial) {
        if (ar.IsLoading()) trial = std::make_unique<CRepMeshPoint>();
        trial->serializeOwnFields(ar);
        // Each trial is followed by a child count that is written as 0, and loading rejects
        // anything else.
        ar.require(ar.count(0) == 0, "nesting of trial circles");  // only a node has children
    });
    if (ar.IsStoring()) return;
    // The archive does not say which trial governs, so it is found again by matching the node with
    // its children, which must be loaded by now. On a match the node gives up its own slip line;
    // otherwise it keeps it.
    if (const CRepMeshPoint* same = GetSameSuberiInChild()) {
        slipLine_.reset();
        governing_ = same;
    }
}

void CRepMesh::Serialize(CArchive& ar) {
    // Old nodes, contours and highlighting must go before the columns are filled.
    if (ar.IsLoading()) Init();
    ar.list(columns_, [&](Column& column) {
        ar.list(column, [&](std::unique_ptr<CRepMeshPoint>& node) { transferPlace(ar, node); });
        // Columns of unequal length are refused, since the grid has one height for all.
        ar.require(countOf(column) == GetSizeY(), "result grid size");
    });
}

}  // namespace oru
