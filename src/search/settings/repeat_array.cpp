/*
 * Creates search settings and lines by kind, and stores and loads lists of them. The kind is
 * written ahead of each element, so that loading can build the right class before reading its
 * data. The array holds plain pointers and the elements must be deleted by its owner, as
 * DeleteChildGrids does for child settings along with their result grids.
 */
#include "orucalc/repeat_array.h"

#include "orucalc/arc_not_line.h"
#include "orucalc/arc_set_pass.h"
#include "orucalc/result_grid.h"
#include "platform/base/archive.h"

namespace oru {

// Returns null for a kind it does not know. Lines come out black; CRepeatList gives them their
// colour afterwards.
std::unique_ptr<CArcSet> createSetting(SettingKind kind) {
    if (typeOf(kind) == SettingType::PassLine) return std::make_unique<CArcNotLine>(true, kBlack);
    if (typeOf(kind) == SettingType::NotPassLine) return std::make_unique<CArcNotLine>(false, kBlack);
    switch (kind) {
        case SettingKind::Radius: return std::make_unique<CArcSetRadius>();
        case SettingKind::Depth: return std::make_unique<CArcSetDepth>();
        case SettingKind::PassPoint: return std::make_unique<CArcSetPass1>();
        case SettingKind::TwoPassPoints: return std::make_unique<CArcSetPass2>();
        case SettingKind::PassSegment: return std::make_unique<CArcSetPass3>();
        default: return nullptr;
    }
}

CArcSet* CRepeatArray::CreateRepSet(SettingKind kind) {
    std::unique_ptr<CArcSet> element = createSetting(kind);
    return element ? emplace_back(element.release()) : nullptr;
}

void CRepeatArray::Draw(CDC* dc, ViewInf* view) {
    for (CArcSet* element : *this) element->Draw(dc, view);
}

// One loop serves both directions. When a type is given, an element of another type is refused, so
// that a list holds what its users expect.
void CRepeatArray::serializeAs(CArchive& ar, std::optional<SettingType> type) {
    const int count = ar.count(size(), sizeof(std::int32_t));
    for (int i = 0; i < count; ++i) {
        const SettingKind kind = ar.value(ar.IsStoring() ? at(i)->WhatKind2() : SettingKind::None);
        ar.require(!type || typeOf(kind) == *type, "kind of a search setting");
        // A loaded element joins the array before its data is read, so the array's owner can still
        // delete it if reading fails.
        CArcSet* element = ar.IsStoring() ? at(i) : CreateRepSet(kind);
        if (!element) ar.fail("kind of a search setting");
        element->SetName(ar.value(element->GetName()));
        element->Serialize(ar);
    }
}

// Leaves out settings without a result mesh; null gives an empty list.
CPtrArray<CArcSetRadius> holdersOf(const CRepeatArray* children) {
    CPtrArray<CArcSetRadius> holders;
    if (!children) return holders;
    for (CArcSet* element : *children) {
        auto* holder = dynamic_cast<CArcSetRadius*>(element);
        if (holder && holder->resultMesh()) holders.push_back(holder);
    }
    return holders;
}

void DeleteChildGrids::operator()(CRepeatArray* children) const {
    // The grids go first, because they are reached through the elements deleted next.
    for (const CArcSetRadius* holder : holdersOf(children)) delete holder->resultMesh();
    for (const CArcSet* element : *children) delete element;
    delete children;
}

}  // namespace oru
