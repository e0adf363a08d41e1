/*
 * Sets up a circle search over a test section: the constructor ties the list to the ground,
 * switchOn() adds settings, run() calculates and results() collects the admitted trials.
 */
#include "support/test_search.h"

#include <algorithm>

namespace oru::test {

TestSearch::TestSearch(TestSection searched) : section(std::move(searched)) {
    section.theCase.searchesCircles = true;
    list.SetTopographPtr(section.ground().GetPolyArray());
    arcCase.Init(&list);
}

CArcSet& TestSearch::switchOn(std::unique_ptr<CArcSet> element) {
    // Read before release() empties the pointer; the list's array then takes the element.
    const SettingType type = typeOf(element->WhatKind2());
    arcCase.SetActive(type, arcCase.Add(type), true);
    arcCase.SetCurRepsetID();
    return *list.GetRepeatArray(type)->emplace_back(element.release());
}

CArcNotLine& TestSearch::line(SettingKind kind, const CShape& points) {
    auto& added = static_cast<CArcNotLine&>(switchOn(createSetting(kind)));
    added.polyline = points;
    return added;
}

CArcSetRadius& TestSearch::setting() {
    CArcSetRadius& active = *list.GetActiveArcset(&arcCase);
    // Connected anew on each call, as switching a setting may change which one is active.
    active.SetDataPtr(&section.theCase, &section.list, &arcCase, &list);
    return active;
}

CRepMesh* TestSearch::run(CDC* dc, ViewInf* view) {
    return setting().CalcRepeate(dc, view, false, nullptr, nullptr);
}

CPtrArray<CRepMeshPoint> TestSearch::results() {
    CPtrArray<CRepMeshPoint> admitted;
    arcCase.SerialResult(&admitted);
    return admitted;
}

CRepMeshPoint* TestSearch::governing() {
    const CPtrArray<CRepMeshPoint> admitted = results();
    // std::ranges::min must not be given an empty range. Of equal factors the first trial wins.
    if (admitted.empty()) return nullptr;
    return std::ranges::min(admitted, {}, [](const CRepMeshPoint* trial) { return trial->normal.fs; });
}

}  // namespace oru::test
