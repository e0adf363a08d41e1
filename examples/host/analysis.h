#pragma once

#include <memory>

#include "examples/host/section.h"

namespace oru::host {

/// The results as TOML, one `key = value` a line.
class Report {
public:
    void add(std::string_view key, int count) { text_ += format("%s = %d\n", key, count); }
    /// Raises a Failure for an undefined value, so that no report holds one.
    void add(std::string_view key, double value) {
        text_ += format("%s = %s\n", key, numberText(key, value));
    }
    void add(std::string_view key, const std::vector<double>& values);

    const CString& text() const { return text_; }

private:
    static CString numberText(std::string_view key, double value);

    CString text_;
};

/// One way to run the library on a section, which must outlive it.
class Analysis {
public:
    explicit Analysis(Section& section) : section_(section) {}
    virtual ~Analysis() = default;

    const Section& section() const { return section_; }

    /// Computes and adds the results to the report; raises a Failure when it cannot.
    virtual void run(Report& report) = 0;
    /// Forgets the results, whose input has changed.
    virtual void discardResult() {}

    // These show the bare section; an analysis adds its own results.

    /// The part of the model that a drawing has to show.
    virtual Extent extent() const { return section_.conditions.extent; }
    virtual void draw(CDC& dc, ViewInf& view);
    /// False when the writer fails.
    virtual bool exportTo(CDxfSave& writer, ViewInf& view);
    /// The room that a picture leaves under the drawing for a graph, in device units.
    virtual int graphHeight() const { return 0; }
    virtual void drawGraph(CDC&, const CRect& /*area*/) {}
    /// What a picture adds beside the drawing to read it by, such as the key of its colours.
    virtual void drawKey(CDC&, ViewInf&) const {}

protected:
    /// Widens an extent to hold the point.
    static void include(Extent& extent, const CDPoint& point);

    Section& section_;
};

/// The safety factors of the section's slip surface.
std::unique_ptr<Analysis> givenSurface(Section& section);

/// Its safety factor after each of the section's anchors.
std::unique_ptr<Analysis> anchoredSurface(Section& section);
/// Those, and its safety factor at each hour of the section's storm.
std::unique_ptr<Analysis> rainfall(Section& section);

}  // namespace oru::host
