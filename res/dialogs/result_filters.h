#pragma once

namespace oru::res::result_filter {

enum : int {
    kSearchTemplate = 9037,
    kBackAnalysisTemplate = 9038,
    kCountermeasureTemplate = 9042,

    kExcludeOverhang = 9247,
    kListAll = 9271,
    kListMinFs = 9272,
    kListMaxPr = 9273,
    kListMinFsAndMaxPr = 9274,
    kCohesionUnit = 9285,
    kExcludeAbnormal = 9405,
    kNote = 9407,
};

/// The controls of one filter, which read "lower ≦ value ≦ upper".
struct RowIds {
    int check;
    int comparison;
    int lower;
    int upper;
    int lowerSign;  ///< in the back-analysis template, both signs and the value's name
    int upperSign = 0;
};

inline constexpr RowIds kFs{9243, 9248, 9252, 9253, 9260, 9261};
inline constexpr RowIds kAncFs{9264, 9269, 9400, 9401, 9402, 9403};
inline constexpr RowIds kPr{9244, 9249, 9254, 9255, 9262, 9263};
inline constexpr RowIds kT{9245, 9250, 9256, 9257, 9265, 9266};
inline constexpr RowIds kDepth{9246, 9251, 9258, 9259, 9267, 9268};
inline constexpr RowIds kC0{9275, 9277, 9281, 9282, 9279};
inline constexpr RowIds kPhi0{9276, 9278, 9283, 9284, 9280};

}  // namespace oru::res::result_filter
