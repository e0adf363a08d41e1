/*
 * Owns the outcome of a search: a main grid and, optionally, an array of holders with one child
 * grid each. Copying, storing and listing all walk the grids through gridsOf, which puts the main
 * grid first, and that order decides which grid wins when two share a centre. Either part may be
 * absent, and both copying and the archive keep an absent child array distinct from an empty one.
 */
#include "orucalc/arc_calc_result.h"

#include <algorithm>
#include <tuple>

#include "orucalc/arc_set_radius.h"
#include "orucalc/result_grid.h"
#include "platform/base/archive.h"

namespace oru {
namespace {

CPtrArray<CRepMesh> gridsOf(CRepMesh* grid, const CRepeatArray* children) {
    CPtrArray<CRepMesh> grids;
    if (grid) grids.push_back(grid);
    for (const CArcSetRadius* holder : holdersOf(children)) grids.push_back(holder->resultMesh());
    return grids;
}

/// Appends a plain holder of the grid.
CRepMesh& hold(CRepeatArray& children, std::unique_ptr<CRepMesh> grid) {
    // The holder is created inside the array, and the grid's ownership passes to the holder.
    auto* holder = static_cast<CArcSetRadius*>(children.CreateRepSet(SettingKind::Radius));
    holder->SetResultMesh(grid.release());
    return *holder->resultMesh();
}

std::unique_ptr<CRepMesh> copyOf(const CRepMesh* grid, const CRepeateKey* ownKey) {
    if (!grid) return nullptr;
    // A grid without a key, such as an unfinished one, must not be given governing values by its copy.
    return grid->copyWithKey(ownKey && grid->key ? ownKey : grid->key);
}

ChildGrids copyOf(const CRepeatArray* children, const CRepeateKey* ownKey) {
    if (!children) return nullptr;
    ChildGrids copy(new CRepeatArray);
    for (const CRepMesh* grid : gridsOf(nullptr, children)) hold(*copy, copyOf(grid, ownKey));
    return copy;
}

/// Lets an owner take an object over, and delete or give up its previous one.
template <class Owner>
void replace(Owner& owner, typename Owner::pointer object, bool deletePrevious) {
    // Resetting a unique_ptr to the pointer it already holds would delete the object, so ownership
    // is released first in that case too.
    if (!deletePrevious || owner.get() == object) std::ignore = owner.release();
    owner.reset(object);
}

// On loading, the stored flag overwrites the parameter, so the returned value steers reading and
// writing alike.
bool serializePresence(CArchive& ar, bool present) {
    ar.as<std::int32_t>(present);
    return present;
}

}  // namespace

CArcCalcResult::CArcCalcResult() = default;
CArcCalcResult::CArcCalcResult(CArcCalcResult&&) noexcept = default;
CArcCalcResult& CArcCalcResult::operator=(CArcCalcResult&&) noexcept = default;
CArcCalcResult::~CArcCalcResult() = default;

CPtrArray<CRepMesh> CArcCalcResult::grids() const {
    return gridsOf(mesh(), children());
}

void CArcCalcResult::ClearOldResult() {
    *this = {};
}

void CArcCalcResult::SetRepMesh(CRepMesh* grid, CRepeatArray* childGrids, bool clearFirst) {
    replace(mesh_, grid, clearFirst);
    replace(children_, childGrids, clearFirst);
}

void CArcCalcResult::Copy(const CArcCalcResult* other, const CRepeateKey* ownKey) {
    if (other && other != this) Copy(other->mesh(), other->children(), ownKey);
}

void CArcCalcResult::Copy(const CRepMesh* grid, const CRepeatArray* childGrids, const CRepeateKey* ownKey) {
    mesh_ = copyOf(grid, ownKey);
    children_ = copyOf(childGrids, ownKey);
}

// The caller owns the returned copy, which is null when there is no main grid.
CRepMesh* CArcCalcResult::GetCopyMesh() const {
    return copyOf(mesh(), nullptr).release();
}

CRepeatArray* CArcCalcResult::GetCopyChildren() const {
    return copyOf(children(), nullptr).release();
}

void CArcCalcResult::Serialize(CArchive& ar) {
    // Clearing first matters because a part whose flag reads as absent is skipped and would
    // otherwise keep its old content.
    if (ar.IsLoading()) ClearOldResult();
    if (serializePresence(ar, mesh_ != nullptr)) {
        if (ar.IsLoading()) mesh_ = std::make_unique<CRepMesh>();
        ar(*mesh_);
    }
    if (!serializePresence(ar, children_ != nullptr)) return;

    if (ar.IsLoading()) children_.reset(new CRepeatArray);
    const CPtrArray<CRepMesh> stored = gridsOf(nullptr, children());
    const int count = ar.count(stored.size(), sizeof(std::int32_t));
    for (int i = 0; i < count; ++i) {
        // `stored` is indexed only when storing. On loading, each round appends an empty grid and
        // reads into it.
        ar(ar.IsStoring() ? *stored[i] : hold(*children_, std::make_unique<CRepMesh>()));
    }
}

CPtrArray<CRepMeshPoint> admittedResults(CRepMesh* grid, const CRepeatArray* children,
                                         const CRepeateKey& key) {
    CPtrArray<CRepMeshPoint> results;
    CPtrArray<CRepMesh> earlier;
    for (CRepMesh* next : gridsOf(grid, children)) {
        CPtrArray<CRepMeshPoint> admitted;
        next->SerialCopy(&admitted, &key);
        for (CRepMeshPoint* trial : admitted) {
            const auto hasCentre = [&](const CRepMesh* other) {
                return other->Find(trial->centre, nullptr, nullptr, nullptr);
            };
            // The centre is looked up in the whole earlier grid, so a trial is dropped even if the
            // key did not admit the earlier one at that centre.
            if (std::ranges::none_of(earlier, hasCentre)) results.push_back(trial);
        }
        // Added only after its own trials are checked, or each of them would find its own centre
        // and drop out.
        earlier.push_back(next);
    }
    return results;
}

}  // namespace oru
