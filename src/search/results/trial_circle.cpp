/*
 * Holds the results of one node of the search grid, or of one trial circle beneath it, in a tree
 * where a node owns its trials. Results are read by code through GetKeyValue, which works out
 * those that depend on the slip line at each call. Copying, clearing the accept flag and
 * converting units run down through the children. setSlipLine and Init also keep the pointer to
 * the governing trial in step with the line and the children.
 */
#include "orucalc/trial_circle.h"

#include "model/shapes/slide_face.h"
#include "orucalc/result_key.h"
#include "search/results/si_units.h"

namespace oru {
namespace {

/// Heights and widths up to this count as none in the shape of a slip line (m).
constexpr double kShapeTolerance = 0.001;

// Takes the chord from the first point to the last, not the steps between them. The absolute
// values keep the angle within 0 to 90 degrees whichever way the line runs: 10 across and 10 down
// gives 45. The size is tested first because the end points are dereferenced.
double meanGradient(const CSlideDrawObj* line) {
    if (!line || line->GetSize() == 0) return kUndefined;
    const CDPoint chord = *line->GetEndPoint() - *line->GetStartPoint();
    return toDegrees(std::atan2(std::abs(chord.y), std::abs(chord.x)));
}

// The factors fs and ancFs are left alone, being ratios without a unit.
void convertToSi(LoadingResult& result) {
    CountermeasureSums& sums = result.sums;
    convertInPlace(Quantity::RestrainingForce, {&result.pr});
    convertInPlace(Quantity::DrivingForce, {&result.t, &sums.drivingChange});
    convertInPlace(Quantity::ResistingForce,
                   {&result.s, &sums.addedResistance, &sums.restraining, &sums.tightening});
}

void convertToSi(BackAnalysisResult& back) {
    convertInPlace(Quantity::Cohesion, {&back.c0, &back.c});
    convertInPlace(Quantity::DrivingForce, {&back.driving});
    convertInPlace(Quantity::NormalForce, {&back.unknownNormal});
    convertInPlace(Quantity::ResistingForce, {&back.knownResistance, &back.unknownResistance});
}

}  // namespace

CRepMeshPoint::CRepMeshPoint() = default;
CRepMeshPoint::~CRepMeshPoint() = default;

// Resets the results but keeps the centre, the radius and back.tanPhi, which are carried over into
// the fresh values first.
void CRepMeshPoint::Init() {
    TrialValues fresh;
    fresh.centre = centre;
    fresh.radius = radius;
    fresh.back.tanPhi = back.tanPhi;
    fresh.seismic.sums = {};
    // The qualified assignment replaces just the base part, so the slip line and the children have
    // to be cleared separately below.
    TrialValues::operator=(fresh);
    // Also clears governing_, which points into children_ and would dangle once they are gone.
    setSlipLine(nullptr);
    children_.clear();
}

// Copies the whole tree below the node; the caller owns the returned pointer. A node with children
// gets copies of them but not of its own slip line.
CRepMeshPoint* CRepMeshPoint::Copy() const {
    auto copy = std::make_unique<CRepMeshPoint>();
    copy->TrialValues::operator=(*this);
    if (slipLine_ && children_.empty()) copy->slipLine_ = std::make_unique<CSlideDrawObj>(*slipLine_);
    copy->children_.reserve(children_.size());
    for (const auto& trial : children_) copy->AddChild(trial->Copy());
    return copy.release();
}

// Takes ownership of the line, which may be null. A line of the node's own and a governing trial
// exclude each other, so the latter is dropped.
void CRepMeshPoint::setSlipLine(std::unique_ptr<CSlideDrawObj> line) {
    slipLine_ = std::move(line);
    governing_ = nullptr;
}

// Returns the index of the new trial, or -1 for null, which is not stored. Growing the vector
// moves the owning pointers and not the trials, so governing_ stays valid.
int CRepMeshPoint::AddChild(std::unique_ptr<CRepMeshPoint> trial) {
    if (!trial) return -1;
    children_.push_back(std::move(trial));
    return GetChildSize() - 1;
}

// None gives 0, while a length or gradient without a slip line gives kUndefined; callers must tell
// the two apart. Having no default label lets a compiler warn of a code that is not handled.
double CRepMeshPoint::GetKeyValue(ValueCode code) const {
    using enum ValueCode;
    switch (code) {
        case None: break;
        case Shown: return shown ? 1 : 0;
        case CentreX: return centre.x;
        case CentreY: return centre.y;
        case Radius: return radius;
        case Fs: return normal.fs;
        case Pr: return normal.pr;
        case Depth: return depth;
        case FsSeismic: return seismic.fs;
        case PrSeismic: return seismic.pr;
        case C0: return back.c0;
        case Phi0: return back.phi0;
        case TanPhi0: return back.tanPhi0;
        case C: return back.c;
        case Phi: return back.phi;
        case TanPhi: return back.tanPhi;
        case BackAnalysisFs: return back.fs;
        case Ky: return ky;
        case SlipLength: return slipLine() ? slipLine()->GetTotalLength() : kUndefined;
        case MeanGradient: return meanGradient(slipLine());
        case KyResidual: return kyResidual;
        case T: return normal.t;
        case TSeismic: return seismic.t;
        case S: return normal.s;
        case SSeismic: return seismic.s;
        case AncFs: return normal.ancFs;
        case AncFsSeismic: return seismic.ancFs;
        case Restraining: return normal.sums.restraining;
        case Tightening: return normal.sums.tightening;
        case RestrainingSeismic: return seismic.sums.restraining;
        case TighteningSeismic: return seismic.sums.tightening;
    }
    return 0;
}

// Codes without a label here, such as Ky or T, give an empty string.
CString CRepMeshPoint::GetKeyName(ValueCode code) {
    using enum ValueCode;
    switch (code) {
        case Shown: return "表示";
        case CentreX: return "中心ｘ";
        case CentreY: return "中心ｙ";
        case Radius: return "半径";
        case Fs: return "安全率Fs";
        case Pr: return "必要抑止力Pr";
        case Depth: return "深度";
        case FsSeismic: return "安全率（地震時）";
        case PrSeismic: return "必要抑止力（地震時）";
        case SlipLength: return "地すべり長";
        case MeanGradient: return "平均勾配(°)";
        default: return {};
    }
}

// A circle is vertical at the height of its centre, so a line that rises above the centre leans
// back over itself. With the centre at 20, a top at 20.002 counts and one at 20.0005 does not.
// Without a line or an arc the answer is false.
bool CRepMeshPoint::IsOverhung() const {
    const CSlideDrawObj* line = slipLine();
    const std::optional<CArc> arc = line ? line->GetFirstArc() : std::nullopt;
    return arc && line->Top().y - arc->centre.y > kShapeTolerance;
}

// Looks for two neighbouring points at the same x but at different heights. The height test keeps
// two coincident points from passing as a vertical piece.
bool CRepMeshPoint::IsLineZoneExist() const {
    if (!slipLine()) return false;
    const auto face = slipLine()->TransSpSlide();
    const auto isVertical = [](const CDPoint& a, const CDPoint& b) {
        return std::abs(a.x - b.x) < kShapeTolerance && std::abs(a.y - b.y) > kShapeTolerance;
    };
    return std::ranges::adjacent_find(face->points(), isVertical) != face->points().end();
}

// A factor equal to the planned one counts as reached: with 1.2 planned, 1.2 takes the reached
// colour and 1.19 the other.
COLORREF CRepMeshPoint::GetArcDrawColor(const CRepeateKey* key) const {
    if (!key || key->backAnalysis) return kRed;
    const bool quake = key->display.seismic;
    const double planned = quake ? key->conditions.plannedFsSeismic : key->conditions.plannedFs;
    return GetFs(quake) >= planned ? key->arcColouring.reached : key->arcColouring.below;
}

void CRepMeshPoint::ClearAcceptFlag() {
    accepted = false;
    for (const auto& trial : children_) trial->ClearAcceptFlag();
}

// Converts whatever the fields hold and keeps no record of having done so, so it must run once per
// tree. Values a node has taken from its governing trial are its own copies and are converted
// here, the trial's in the recursion.
void CRepMeshPoint::ConvertSiUnit() {
    convertToSi(normal);
    convertToSi(seismic);
    convertToSi(back);
    convertInPlace(Quantity::ResistingForce, {&bareResistance});
    for (const auto& trial : children_) trial->ConvertSiUnit();
}

}  // namespace oru
