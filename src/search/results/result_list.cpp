// The flat list of a grid's results.

#include <algorithm>

#include "orucalc/result_grid.h"
#include "orucalc/result_key.h"

namespace oru {
namespace {

using ResultList = CPtrArray<CRepMeshPoint>;

/// The values whose worst trial each node lists, in the order of the list.
std::vector<ValueCode> listedExtremes(const CRepeateKey& key) {
    const ResultsPerNode choice = key.filters.perNode;
    // This choice yields one value whether or not there is seismic loading.
    if (choice == ResultsPerNode::MinKy) return {ValueCode::Ky};

    // Seismic values are listed only under seismic loading. The combined choice then gives four
    // codes, so a node can add up to four trials.
    const bool seismic = hasSeismic(key.GetQuake());
    std::vector<ValueCode> codes;
    if (choice == ResultsPerNode::MinFs || choice == ResultsPerNode::MinFsAndMaxPr) {
        codes.push_back(key.fsCode(false));
        if (seismic) codes.push_back(key.fsCode(true));
    }
    if (choice == ResultsPerNode::MaxPr || choice == ResultsPerNode::MinFsAndMaxPr) {
        codes.push_back(ValueCode::Pr);
        if (seismic) codes.push_back(ValueCode::PrSeismic);
    }
    return codes;
}

void appendSelectedTrials(const CRepMeshPoint& node, const CRepeateKey* key, ResultList& list) {
    // Without a key there is nothing to rank by, so every trial passing IsValid is listed, as for
    // All.
    if (!key || key->filters.perNode == ResultsPerNode::All) {
        for (const auto& trial : node.children()) {
            if (trial->IsValid(key)) list.push_back(trial.get());
        }
        return;
    }
    // One trial may be worst in several values but is listed once. Only this node's entries need
    // searching: if the list already holds 10, the search starts at index 10.
    const int firstOfNode = countOf(list);
    for (const ValueCode code : listedExtremes(*key)) {
        CRepMeshPoint* worst = node.worstTrial(*key, code);
        if (worst && std::find(list.begin() + firstOfNode, list.end(), worst) == list.end()) {
            list.push_back(worst);
        }
    }
}

}  // namespace

int CRepMesh::SerialCopy(ResultList* out, const CRepeateKey* resultKey) {
    if (!out) return 0;
    out->clear();
    // Counts all trials of the grid, including those the key keeps off the list, so it can exceed
    // the returned size.
    trialCount_ = 0;
    for (int j = 0; j < GetSizeY(); ++j) {
        for (int i = 0; i < GetSizeX(); ++i) {
            const CRepMeshPoint* node = GetPoint(i, j);
            if (!node) continue;
            trialCount_ += node->GetChildSize();
            appendSelectedTrials(*node, resultKey, *out);
        }
    }
    // Building the list has a side effect: a trial that is not on it loses its shown mark.
    CheckOffHideRes(out);
    return countOf(*out);
}

void CRepMesh::CheckOffHideRes(const ResultList* list) {
    if (!list) return;
    // Hiding all and showing some again spares a search of the list for each trial.
    ResultList stayShown;
    // The marks must be gathered before the next loop wipes them. If A is listed and shown, B
    // listed but hidden and C shown but unlisted, only A is shown afterwards.
    for (CRepMeshPoint* result : *list) {
        if (result && result->shown) stayShown.push_back(result);
    }
    for (const CRepMeshPoint* node : nodes()) {
        for (const auto& trial : node->children()) trial->shown = false;
    }
    for (CRepMeshPoint* result : stayShown) result->shown = true;
}

void CRepMesh::SortSerial(ResultList* list, ValueCode code, bool descending) {
    // A code without a value leaves the list in its present order.
    if (!list || code <= ValueCode::None) return;

    // Each value is read once: some need the slip line, and the circles lie all over the heap.
    struct Entry {
        // Pairs compare by value first and by the unique key only when the values are equal.
        std::pair<double, double> rank;
        CRepMeshPoint* result;
    };
    // Negating both parts reverses ties as well. Two results of 1.2 with unique keys 3 and 5 come
    // out as 3, 5 ascending and 5, 3 descending.
    const double sign = descending ? -1 : 1;
    std::vector<Entry> entries;
    entries.reserve(list->size());
    for (CRepMeshPoint* result : *list) {
        entries.push_back({{sign * result->GetKeyValue(code), sign * result->GetUniqueKey()}, result});
    }
    std::ranges::stable_sort(entries, {}, &Entry::rank);
    // The list keeps its length, so the sorted pointers go back into the same places.
    std::ranges::transform(entries, list->begin(), &Entry::result);
}

}  // namespace oru
