// Cutting a case into slices.

#include <algorithm>

#include "model/cases/case.h"
#include "model/cases/condition_list.h"
#include "model/shapes/boring.h"
#include "model/shapes/load.h"
#include "model/shapes/slide_face.h"
#include "model/shapes/topograph.h"
#include "model/shapes/water_level.h"
#include "orucalc/slice_list.h"
#include "slices/levels.h"

namespace oru {
namespace {

// Turns a case into slices. SetSliceArray settles the sources, then the surface with its
// direction, the impounding state and the crack, and only then cuts a strip between each two
// neighbouring boundaries. Each strip gathers its records from the strata, closes them with the
// base chord and takes up the water; one without soil or layers is discarded. The crack block,
// strengths, loads and borings are then set on the slices that remain. CheckFsCalculatable runs
// the same cut after checking the input, so it leaves the list filled.
constexpr double kOnBase = 1e-11;  // m

// A shape with fewer than two points counts as absent, so later code need only test for null.
template <class Shape>
const Shape* asLine(const Shape* shape) {
    return shape && shape->GetSize() >= 2 ? shape : nullptr;
}

bool hasNoLayer(const CSlice& slice) {
    return slice.GetTisoCount() < 1;
}

// Overlapping loads add up and the edges are excluded: with 10 from x 2 to 6 and 4 from 5 to 8,
// the answer is 14 at 5.5 but 4 at 6.
double intensityAt(double x, const CPtrArray<CSpOverLoad>& loads) {
    double intensity = 0;
    for (const CSpOverLoad* load : loads) {
        if (load->IsValidSettings() && load->leftX() < x && x < load->rightX()) intensity += load->intensity;
    }
    return intensity;
}

}  // namespace

// The room for the slices, their records and the boundaries stays, since a search cuts one list again for
// every circle.
void CSliceList::Init() {
    // The slices hand over their record vectors before everything is moved aside, because the
    // assignment below resets the whole list, settings included.
    keepRoom();
    std::vector<CSlice> room = std::move(slices_);
    std::vector<std::vector<DEVY>> spare = std::move(spareRooms_);
    std::vector<double> xs = std::move(boundaries_);
    xs.clear();
    *this = CSliceList();
    slices_ = std::move(room);
    spareRooms_ = std::move(spare);
    boundaries_ = std::move(xs);
}

void CSliceList::keepRoom() {
    // Clearing the slices would free their record vectors, so these are taken out first.
    for (CSlice& slice : slices_) spareRooms_.push_back(slice.releaseRoom());
    slices_.clear();
}

std::vector<DEVY> CSliceList::spareRoom() {
    if (spareRooms_.empty()) return {};
    std::vector<DEVY> room = std::move(spareRooms_.back());
    spareRooms_.pop_back();
    return room;
}

void CSliceList::SetDefault() {
    m_regDist = kDefaultSpacing;
    m_bEnRegDist = 1;
    // This width also decides in SetJanbu when a steep crack is made vertical.
    m_regMinimumDist = kDefaultMinimumWidth;
}

// Answers the number of slices, or 0 when the case can't be cut. Without a ground or slip face it
// returns before changing any member; with too few boundaries the surface, direction and crack
// have already been replaced.
int CSliceList::SetSliceArray(CConditionList* conditions, CCase* analysisCase, const CShapeArray* strata,
                              const CSpWaterLevel* water, const CSpSlideFace* slipFace) {
    const std::optional<Sources> sources = sourcesOf(conditions, analysisCase, strata, water, slipFace);
    if (!sources) return 0;
    conditions_ = conditions;
    case_ = analysisCase;
    hasSoillessGap_ = false;

    // Given strata may lie under another ground than the case's, so the surface is then taken as it is.
    takeSurface(*sources, strata == nullptr);
    // The impounding flags must be known before the cut, since addWater chooses by them how a
    // slice takes its water.
    SetTansui2();
    SetJanbu(sources->water);
    const bool hasStrips = SetXArray(conditions, analysisCase, strata, water, slipFace) >= 2;
    if (hasStrips) cutStrips(*sources);
    // Runs on both paths, and only after cutStrips has read the boundaries.
    InitXArray();
    if (!hasStrips) return 0;

    // Comes first because it may drop slices, so the lookups below and the count returned concern
    // only those that stay.
    SetCrackPosition();
    findStrengthsAndLoads();
    SetBoring();
    return GetSize();
}

// A shape passed in goes before the case's own. Ground and slip face are required, while strata
// and water may be missing.
std::optional<CSliceList::Sources> CSliceList::sourcesOf(const CConditionList* conditions,
                                                         const CCase* analysisCase, const CShapeArray* strata,
                                                         const CSpWaterLevel* water,
                                                         const CSpSlideFace* slipFace) {
    if (!conditions || !analysisCase) return std::nullopt;
    Sources sources;
    sources.ground = asLine(analysisCase->ground(conditions));
    sources.slipFace = asLine(slipFace ? slipFace : analysisCase->slipFace(conditions));
    if (!sources.ground || !sources.slipFace) return std::nullopt;

    // Stands in for missing strata so that the pointer in the sources is never null; fillSlice
    // dereferences it untested.
    static const CShapeArray kNoStrata;
    if (!strata) strata = sources.ground->GetPolyArray();
    sources.strata = strata ? strata : &kNoStrata;
    sources.water = asLine(water ? water : analysisCase->waterLevel(conditions));
    return sources;
}

void CSliceList::takeSurface(const Sources& sources, bool fit) {
    surface_ = sources.slipFace->surface();
    CShapeArray parts;
    if (fit) CorrectSlideObj(&*surface_, sources.ground, &parts);
    // Only the first fitted part becomes the surface. If fitting yields none, the surface taken
    // from the slip face stays.
    if (CSlideDrawObj* first = parts.at<CSlideDrawObj>(0)) surface_ = std::move(*first);
    findDirection();
}

// Answers true without touching the parts when correction is switched off.
bool CSliceList::CorrectSlideObj(const CSlideDrawObj* surface, const CSpTopograph* ground,
                                 CShapeArray* parts) const {
    return !correctsSlipSurface || surface->CorrectSlideObj(*ground, *parts, SlideFit::Given) >= 1;
}

void CSliceList::findDirection() {
    const bool caseDecides = conditions_->GetNorimenProperty() != 0;
    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): called once the surface is taken
    risesRight_ = caseDecides ? case_->IsRightUpper(conditions_) : surface_->IsRightUpper();
}

void CSliceList::cutStrips(const Sources& sources) {
    DeleteAll();
    // The caller makes sure of at least two boundaries; with none, this subtraction would wrap
    // round.
    slices_.reserve(boundaries_.size() - 1);
    std::vector<DEVY> records;
    SliceBase base;
    bool soillessSinceLastSlice = false;
    for (int i = 1; i < countOf(boundaries_); ++i) {
        // NOLINTNEXTLINE(bugprone-unchecked-optional-access): strips are cut from a surface
        base = surface_->baseOf(boundaries_[i - 1], boundaries_[i], base);
        if (base.segment < 0) continue;
        CSlice& slice = slices_.emplace_back(spareRoom());
        slice.SetLeftRightX(boundaries_[i - 1], boundaries_[i]);
        const StripFill fill = fillSlice(slice, base, sources, records);
        if (fill == StripFill::Filled) {
            // A gap is recorded only once a filled slice follows it: filled, soilless, filled sets
            // the flag, while soilless strips at either end do not.
            hasSoillessGap_ = hasSoillessGap_ || soillessSinceLastSlice;
            soillessSinceLastSlice = false;
            continue;
        }
        slices_.pop_back();
        // A strip without soil at an end of the surface is no part of the mass; one between slices is a gap.
        if (fill == StripFill::NoSoil && !slices_.empty()) soillessSinceLastSlice = true;
    }
}

// `records` is scratch space, which the slices of a cut share.
CSliceList::StripFill CSliceList::fillSlice(CSlice& slice, const SliceBase& base, const Sources& sources,
                                            std::vector<DEVY>& records) const {
    const double left = slice.GetLeftX();
    const double right = slice.GetRightX();
    // The strength comes from the surface's section, where joinCrackToSurface may already have put
    // that of the crack face.
    slice.strengthType = base.strength;

    records.clear();
    for (const CShape* stratum : *sources.strata) {
        if (stratum) stratum->GetDEVYArray(records, left, right, base.centreY);
    }
    // A collapse wall parts the soil like a stratum line does.
    if (crack_.isCollapseWall) crack_.line.GetDEVYArray(records, left, right, base.centreY);
    // Tested before the chord is added, which would leave no strip empty.
    if (records.empty()) return StripFill::NoSoil;
    slice.AppendDEVYArray(records);
    slice.SortDEVY();
    slice.DelSameDEVY();

    const DEVY chord{base.leftY, base.rightY, sources.slipFace};
    slice.setBaseArc(base.arc);
    // A stratum that runs along a straight base would leave a layer of no thickness above the
    // chord. The last record's index equals the layer count: three records bound two layers, so
    // record 2 goes. Over an arc the chord isn't the base, and the record stays.
    if (!base.arc && coincide(*slice.GetLastDEVY(), chord, kOnBase)) slice.removeRecord(slice.GetTisoCount());
    slice.AddDEVY(chord);
    if (hasNoLayer(slice)) return StripFill::NoLayer;
    // Before the water parts a layer, so that both parts inherit what it is made of.
    slice.SetHang(sources.strata);

    records.clear();
    // Without a water line the records stay empty, but addWater still runs, since an impounded
    // level needs no line.
    if (sources.water) sources.water->GetDEVYArray(records, left, right, base.centreY);
    addWater(slice, records);
    return StripFill::Filled;
}

void CSliceList::addWater(CSlice& slice, std::span<const DEVY> waterRecords) const {
    const Impounding& impounding = case_->impounding;
    // Impounding goes before water in the crack, so a case with both uses only the impounded level
    // here.
    if (impounded_) {
        slice.SetWaterLevStWL(waterRecords, impounding.level, fillDam_);
    } else if (crack_.hasWater()) {
        slice.SetWaterLevCrWL(waterRecords, &crack_.waterPoint);
    } else {
        slice.SetWaterLev(waterRecords);
    }
    if (drawdown_) slice.SetRemainArea(impounding.secondLevel, impounding.level);
}

void CSliceList::findStrengthsAndLoads() {
    const CPtrArray<CSpOverLoad> loads = case_->activeLoads(conditions_);
    for (CSlice& slice : slices_) {
        double c = kUndefined;
        double phi = kUndefined;
        // Strengths are stored only when the lookup succeeds, so values already lent to a crack
        // slice stand where it fails.
        if (slice.GetCF(conditions_, case_, &c, &phi)) {
            slice.ownC = c;
            slice.ownPhi = phi;
        }
        if (slice.GetCF_res(conditions_, case_, &c, &phi)) {
            slice.residualC = c;
            slice.residualPhi = phi;
        }
        // Judged at the centre alone, so a load counts for a slice as a whole or not at all.
        slice.loadIntensity = intensityAt(slice.GetCenterX(), loads);
    }
}

void CSliceList::SetTansui2() {
    impounded_ = fillDam_ = drawdown_ = false;
    if (!case_ || !isvalids(case_->impounding.level)) return;
    if (case_->formula.type == FormulaType::Impounded) {
        impounded_ = true;
        fillDam_ = case_->IsTansuiFilldam();
        // Levels of 8 and 12 make a drawdown, 12 and 8 do not.
        drawdown_ = case_->impounding.level < case_->impounding.secondLevel;
    } else {
        impounded_ = case_->formula.type == FormulaType::Chebotarioff;
    }
}

void CSliceList::SetBoring() {
    const CShapeArray* borings = conditions_ ? conditions_->GetShapeArrayPtr(ShapeKind::Boring) : nullptr;
    const auto boringAt = [borings](double x) -> const CSpBoring* {
        for (int i = 0; borings && i < borings->GetSize(); ++i) {
            const CSpBoring* boring = borings->at<CSpBoring>(i);
            // The position must equal the slice's left side exactly. Where several borings share
            // it, the first one is taken.
            if (boring && boring->GetAtXY() && boring->GetAtXY()->x == x) return boring;
        }
        return nullptr;
    };
    for (CSlice& slice : slices_) slice.SetBoringPtr(boringAt(slice.GetLeftX()));
}

CaseCheck CSliceList::CheckFsCalculatable(CConditionList* conditions, CCase* analysisCase) {
    // The input is checked before the cut, so a case that fails here leaves the slices as they
    // were.
    const CaseCheck check = analysisCase->CheckValidDataSetting(conditions);
    if (check != CaseCheck::Ok) return check;
    for (const CShape* shape : analysisCase->GetShapeList(ShapeKind::Load, conditions)) {
        const auto* load = dynamic_cast<const CSpOverLoad*>(shape);
        if (load && !load->IsValidWeight()) return CaseCheck::InvalidLoad;
    }
    if (SetSliceArray(conditions, analysisCase) == 0) return CaseCheck::CannotSlice;
    // Air can lie under soil, as under an overhang. The data check looks at the surface only between its
    // crossings with the strata, and can miss a base that runs there; the slices mark every layer in no
    // stratum.
    return hasBaseOutsideStrata() ? CaseCheck::NoStrength : CaseCheck::Ok;
}

void CSliceList::DelDevlineOutwordArc(const CArc* arc) {
    if (!arc) return;
    for (CSlice& slice : slices_) {
        // Goes backwards so that a removal doesn't shift the records still to be tested. It starts
        // one above the base record, which is therefore kept.
        for (int i = slice.GetTisoCount() - 1; i >= 0; --i) {
            const CDPoint middle(slice.GetCenterX(), slice.records()[i].mid());
            if (Hypot(arc->centre, middle) > arc->radius) slice.removeRecord(i);
        }
    }
    // The crack block goes on naming the same slices, as far as they are left.
    const auto leftOf = [this](int end) {
        return end - static_cast<int>(std::ranges::count_if(slices().first(end), hasNoLayer));
    };
    // Must be worked out while the emptied slices are still in place. For the block 3 to 4 with
    // slices 0 and 3 empty, it gives 2 to 2, which is where old slice 4 ends up.
    if (crackBlock_.exists()) crackBlock_ = {leftOf(crackBlock_.first), leftOf(crackBlock_.last + 1) - 1};
    // If the whole block has been emptied, its end falls before its start.
    if (crackBlock_.last < crackBlock_.first) crackBlock_ = {};
    std::erase_if(slices_, hasNoLayer);
}

}  // namespace oru
