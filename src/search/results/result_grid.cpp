/*
 * Holds the nodes of a result grid in columns and owns both them and the contours made from them.
 * A place may be empty, so work on the whole grid goes through nodes(), which skips the gaps.
 * MovTypicalFromResarray stores the key that contouring and labelling use later, and has the nodes
 * choose their governing trials by it.
 */
#include "orucalc/result_grid.h"

#include "model/shapes/shape_array.h"

namespace oru {

CRepMesh::CRepMesh() = default;
CRepMesh::~CRepMesh() = default;

CRepMesh::CRepMesh(int columns, int rows) {
    SetSize(columns, rows);
}

void CRepMesh::Init() {
    // Cleared together with the nodes, since it may point to one of them. The key stays as it is.
    highlighted = nullptr;
    trialCount_ = 0;
    columns_.clear();
    contours_.reset();
}

std::unique_ptr<CRepMesh> CRepMesh::copyWithKey(const CRepeateKey* ownKey) const {
    auto copy = std::make_unique<CRepMesh>(GetSizeX(), GetSizeY());
    // The contours are copied as they stand and are not made again for `ownKey`.
    if (contours_) copy->contours_ = contours_->Copy();
    for (int i = 0; i < GetSizeX(); ++i) {
        for (int j = 0; j < GetSizeY(); ++j) {
            const CRepMeshPoint* node = GetPoint(i, j);
            if (!node) continue;
            CRepMeshPoint* twin = node->Copy();
            copy->SetPoint(i, j, twin);
            // A loaded grid has no key to choose by, and its copy must not lose the governing trials.
            if (node->governing_) twin->governing_ = twin->trialWithSameValues();
        }
    }
    // This must follow the loop, because it reaches only nodes already in place.
    copy->MovTypicalFromResarray(ownKey);
    return copy;
}

void CRepMesh::SetSize(int columns, int rows) {
    // Nodes inside the new bounds survive, and those outside are destroyed. Going from 3 × 3 to 2
    // × 4 frees the third column and gives the other two an empty place each.
    columns_.resize(std::max(columns, 0));
    for (Column& column : columns_) column.resize(std::max(rows, 0));
}

void CRepMesh::SetPoint(int i, int j, std::unique_ptr<CRepMeshPoint> node) {
    // A node meant for a place outside the grid is destroyed on return, as this function has taken
    // ownership.
    if (contains(i, j)) columns_[i][j] = std::move(node);
}

// The pointers are borrowed and become invalid once a node is replaced or the grid is resized or
// cleared.
CPtrArray<CRepMeshPoint> CRepMesh::nodes() const {
    CPtrArray<CRepMeshPoint> present;
    for (const Column& column : columns_) {
        for (const auto& node : column) {
            if (node) present.push_back(node.get());
        }
    }
    return present;
}

bool CRepMesh::Find(CDPoint centre, int* i, int* j, CRepMeshPoint** node) const {
    for (int row = 0; row < GetSizeY(); ++row) {
        for (int column = 0; column < GetSizeX(); ++column) {
            CRepMeshPoint* candidate = GetPoint(column, row);
            // The search goes row by row and the first match wins. Without one, the outputs stay
            // untouched.
            if (!candidate || candidate->centre != centre) continue;
            if (i) *i = column;
            if (j) *j = row;
            if (node) *node = candidate;
            return true;
        }
    }
    return false;
}

bool CRepMesh::Succeed() const {
    return !nodes().empty();
}

void CRepMesh::MovTypicalFromResarray(const CRepeateKey* resultKey) {
    key = resultKey;
    for (CRepMeshPoint* node : nodes()) node->MovTypicalFromResarray(key);
}

double CRepMesh::GetMinVal(ValueCode code) const {
    // This is also the answer when no node has an ordinary value; GetMaxVal answers kUndefined
    // then.
    double least = kHuge;
    for (const CRepMeshPoint* node : nodes()) {
        if (const double value = node->GetKeyValue(code); isOrdinary(value)) least = std::min(least, value);
    }
    return least;
}

double CRepMesh::GetMaxVal(ValueCode code) const {
    double most = kUndefined;
    for (const CRepMeshPoint* node : nodes()) {
        if (const double value = node->GetKeyValue(code); isOrdinary(value)) most = std::max(most, value);
    }
    return most;
}

void CRepMesh::ClearAcceptFlag() {
    for (CRepMeshPoint* node : nodes()) node->ClearAcceptFlag();
}

void CRepMesh::ConvertSiUnit() {
    for (CRepMeshPoint* node : nodes()) node->ConvertSiUnit();
}

}  // namespace oru
