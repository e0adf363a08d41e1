/*
 * The basic search setting, a grid of circle centres with a range of radii, and the variant that
 * counts the range from a ground distance. CreateResultPoint lays out one node for each pair of x
 * and y values. For each centre GetInitialRad then gives a seed and GetNextRad steps through the
 * range until it returns false. Copying is split so that other kinds can share it: CopyInput takes
 * the axes, CopyExcept what belongs to the kind, and CopyProps the name, the tracking and the
 * links to the case.
 */
#include "orucalc/arc_set_radius.h"

#include <utility>

#include "model/files/document_version.h"
#include "model/values/units.h"
#include "orucalc/arc_case.h"
#include "orucalc/result_grid.h"
#include "orucalc/setting_dialog.h"
#include "platform/base/archive.h"
#include "search/settings/radius_steps.h"

namespace oru {
namespace {

void order(double& start, double& end) {
    if (start > end) std::swap(start, end);
}

}  // namespace

void SteppedRange::Serialize(CArchive& ar) {
    ar(minimum, maximum, pitch);
}

void SecondaryTracking::Serialize(CArchive& ar) {
    ar.as<std::int32_t>(halfPitch, perimeterGrids);
}

CArcSetRadius::CArcSetRadius() = default;
CArcSetRadius::~CArcSetRadius() = default;

void CArcSetRadius::InitData() {
    centres.InitData();
    range = {};
    interrupted = false;
    // These pointers are only let go, not deleted, so whoever owns the result mesh must still free
    // it.
    resultMesh_ = nullptr;
    case_ = nullptr;
    arcCase_ = nullptr;
    conditions_ = nullptr;
    list_ = nullptr;
}

void CArcSetRadius::Serialize(CArchive& ar) {
    ar(centres, range, tracking);
    serializeArea(ar, 395);
}

// The first version with an area differs by kind, so the caller passes it. An older document
// leaves the area and its switch unchanged.
void CArcSetRadius::serializeArea(CArchive& ar, int firstVersion) {
    if (DazaGetDocVer() < firstVersion) return;
    ar.as<std::int32_t>(restrictsToArea);
    // The area loads whatever vertices it was stored with, so that it enables the same nodes again.
    area.SerializeAnyVertex(ar);
    // The enabled nodes are worked out from the area again, which needs the centres; callers
    // therefore serialize those first.
    if (ar.IsLoading()) set_flag_by_poly();
}

void CArcSetRadius::CopyInput(const CArcSetRadius* source) {
    if (!source) return;
    centres.x = source->centres.x;
    centres.y = source->centres.y;
}

// Another kind gives the range another meaning, a depth in place of a radius for example, so it is
// copied only within the same kind.
void CArcSetRadius::CopyExcept(const CArcSetRadius* source) {
    if (source && source->WhatKind2() == WhatKind2()) range = source->range;
}

// The pointers are shared with the source, not duplicated; both settings then refer to the same
// case and key.
void CArcSetRadius::CopyProps(const CArcSetRadius* source) {
    if (!source) return;
    SetName(source->GetName());
    tracking = source->tracking;
    key_ = source->key_;
    case_ = source->case_;
    arcCase_ = source->arcCase_;
    conditions_ = source->conditions_;
    list_ = source->list_;
}

CArcSetRadius* CArcSetRadius::NewChild() const {
    return new CArcSetRadius;
}

bool CArcSetRadius::hasSameCentres(const CArcSetRadius& other) const {
    return centres.x == other.centres.x && centres.y == other.centres.y && tracking == other.tracking &&
           restrictsToArea == other.restrictsToArea && area.IsSamePoints(other.area);
}

bool CArcSetRadius::IsSameMesh(const CArcSetRadius* other) const {
    return other && hasSameCentres(*other) && range == other->range;
}

// The order of the tests decides which fault is reported. With no pitch, ends of 1 and 5 give
// RadiusPitch, but 5 and 5 give Range.
SettingCheck CArcSetRadius::IsSettingNormal() const {
    const bool steps = range.pitch > 0;
    // The ends as they stand: a maximum of 0 is refused even when the minimum lies above it.
    if (!steps && range.minimum != range.maximum) return SettingCheck::RadiusPitch;
    if (!steps || range.minimum < 0 || range.maximum <= 0) return SettingCheck::Range;
    // checkSteps divides by the pitch, which is known to be positive by now.
    if (const SettingCheck check = checkSteps(range); check != SettingCheck::Ok) return check;
    return centres.IsSettingNormal();
}

// Swaps ends entered the wrong way round; steppedValues would return no values for them.
void CArcSetRadius::NormalizeMesh() {
    order(centres.x.start, centres.x.end);
    order(centres.y.start, centres.y.end);
    order(range.minimum, range.maximum);
}

void CArcSetRadius::set_flag_by_poly() {
    centres.reset_flag();  // in any case: an area of under three vertices would leave the old counts
    if (restrictsToArea) centres.set_flag_by_poly(&area);
}

void CArcSetRadius::RoundMesh(CDPoint* point) {
    point->SetPoint(round(point->x, Quantity::GridCoordinate), round(point->y, Quantity::GridCoordinate));
}

// With both kinds of tracking on, the text reads ２次追跡：内側にピッチ1/2のメッシュ+外周追跡; the plus sign appears
// only then.
CString CArcSetRadius::GetExtMeshCaption() const {
    CString caption = "２次追跡：";
    if (!tracking.isOn()) caption += "なし";
    if (tracking.halfPitch) caption += "内側にピッチ1/2のメッシュ";
    if (tracking.perimeterGrids != 0) caption += tracking.halfPitch ? "+外周追跡" : "外周追跡";
    return caption;
}

void CArcSetRadius::SetDataPtr(CCase* analysisCase, CConditionList* conditions, CArcCase* arcCase,
                               CRepeatList* list) {
    case_ = analysisCase;
    conditions_ = conditions;
    arcCase_ = arcCase;
    list_ = list;
    // Points into the case itself, so the case must outlive this setting or SetDataPtr must be
    // called again. Without a case, DesideKey falls back on the safety factor.
    key_ = arcCase ? &arcCase->resultKey : nullptr;
}

ResultItem CArcSetRadius::DesideKey() const {
    return key_ ? key_->display.item : ResultItem::SafetyFactor;
}

// The last value of an axis is drawn in to its end: x from 0 to 10 at a pitch of 4 gives 0, 4, 8
// and 10, and with three y values 12 nodes. The ends are not put in order here, so an axis with
// start beyond end yields no nodes.
void CArcSetRadius::CreateResultPoint(CRepMesh* grid) {
    std::vector<double> xs = steppedValues(centres.x.start, centres.x.end, centres.x.pitch);
    const std::vector<double> ys = steppedValues(centres.y.start, centres.y.end, centres.y.pitch);
    // Like an axis of more values than a grid can hold, a grid too fine to search has no nodes.
    if (centres.IsSettingNormal() != SettingCheck::Ok) xs.clear();
    grid->SetSize(countOf(xs), countOf(ys));
    for (int i = 0; i < countOf(xs); ++i) {
        for (int j = 0; j < countOf(ys); ++j) grid->SetPoint(i, j, nodeAt({xs[i], ys[j]}));
    }
}

std::unique_ptr<CRepMeshPoint> CArcSetRadius::nodeAt(const CDPoint& centre) {
    auto node = std::make_unique<CRepMeshPoint>();
    node->centre = centre;
    return node;
}

// One pitch below the smaller end, or 0 if that end is 0. A range of 10 to 12.5 at a pitch of 1
// starts from 9, and GetNextRad then gives 10, 11, 12 and 12.5.
double CArcSetRadius::GetInitialRad(const CDPoint*, double) const {
    return seedOf(range, 0);
}

bool CArcSetRadius::GetNextRad(double* radius, const CDPoint*, double) const {
    return stepThrough(range, 0, *radius);
}

void CArcSetDepth::InitData() {
    centres.InitData();
}

CArcSetRadius* CArcSetDepth::NewChild() const {
    return new CArcSetDepth;
}

// The range is added to toGround: with 20 to the ground, a smaller end of 5 and a pitch of 1, the
// seed is 24 and the first radius 25. Both methods need the same toGround for a given centre.
double CArcSetDepth::GetInitialRad(const CDPoint*, double toGround) const {
    return seedOf(range, toGround);
}

bool CArcSetDepth::GetNextRad(double* radius, const CDPoint*, double toGround) const {
    return stepThrough(range, toGround, *radius);
}

}  // namespace oru
