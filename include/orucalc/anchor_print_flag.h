#pragma once

#include <array>

namespace oru {

/// The switches with which the host prints the countermeasure report.
class CAnchorPrintFlag {
public:
    /// The first and the last cross-section page to print; -1 when not chosen.
    struct PageRange {
        int first = -1;
        int last = -1;

        friend bool operator==(const PageRange&, const PageRange&) = default;
    };

    CAnchorPrintFlag() = default;
    CAnchorPrintFlag(const CAnchorPrintFlag&) = default;
    CAnchorPrintFlag& operator=(const CAnchorPrintFlag&) = default;
    virtual ~CAnchorPrintFlag() = default;

    /// Switches 1 and 2 on, the others off, and no pages chosen.
    void Init() { *this = {}; }
    /// Whether any slice information (switches 10 to 12) is to be printed.
    bool IsPrintSliceInfo() const { return switches[9] || switches[10] || switches[11]; }
    /// Forgets the pages of the anchor-by-anchor flow.
    void ResetDanmenB() { orderPages = {}; }
    /// Forgets the pages of the construction flow.
    void ResetDanmenM() { constructionPages = {}; }

    friend bool operator==(const CAnchorPrintFlag&, const CAnchorPrintFlag&) = default;

    std::array<int, 15> switches{1, 1};  ///< switches 1 to 15; their meaning is the host's
    PageRange orderPages;                ///< of the anchor-by-anchor flow
    PageRange constructionPages;         ///< of the construction flow
};

}  // namespace oru
