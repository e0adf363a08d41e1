/*
 * Records drawing calls, exported entities and message boxes in plain vectors for a test to
 * inspect. The two drawing recorders copy the current pen, layer or colour along with each item,
 * so later changes of state do not alter what was kept. The message recorder works for its
 * lifetime only, and then puts back the handler it replaced.
 */
#pragma once

// Stand-ins for the host that keep what the library hands them.

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/base/cp932.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/export_writer.h"
#include "platform/windows/message_box.h"

namespace oru::test {

// Sorts the figures by kind, so the order between a line and a polygon, say, is not kept; within a
// kind it is the order of drawing.
class RecordingDC : public CDC {
public:
    struct Figure {
        std::vector<CPoint> points;  ///< of an ellipse or a rectangle, two opposite corners
        Pen pen;
        Brush brush;
        DrawMode mode;
    };
    struct Text {
        CString text;
        CPoint at;
        COLORREF colour;
        Font font;
        TextAlign align;
        int width;  ///< as GetTextExtent gives it
    };

    std::vector<Figure> lines, polygons, ellipses, rectangles;
    std::vector<Text> texts;

    bool wrote(std::string_view text) const {
        return std::ranges::any_of(texts, [&](const Text& drawn) { return drawn.text == text; });
    }

    void Polyline(std::span<const CPoint> points) override { lines.push_back(figure(points)); }
    void Polygon(std::span<const CPoint> points) override { polygons.push_back(figure(points)); }
    void Ellipse(const CRect& bounds) override { ellipses.push_back(figure(bounds)); }
    void RoundRect(const CRect& bounds, CSize) override { rectangles.push_back(figure(bounds)); }
    void TextOut(CPoint at, std::string_view text) override {
        texts.push_back({CString(text), at, textColour(), font(), textAlign(), GetTextExtent(text).cx});
    }
    CSize GetTextExtent(std::string_view text) const override {
        // A made-up measure that depends on no installed font: half the font's height for each
        // unit of cp932Length. A length of 5 at height 12 is 5 × 12 / 2 = 30 wide.
        return {static_cast<int>(cp932Length(text)) * font().height / 2, font().height};
    }

private:
    Figure figure(std::span<const CPoint> points) const {
        return {{points.begin(), points.end()}, pen(), brush(), drawMode()};
    }
    Figure figure(const CRect& bounds) const {
        const CPoint corners[] = {{bounds.left, bounds.top}, {bounds.right, bounds.bottom}};
        return figure(corners);
    }
};

// Vertices and text gather in points_ and text_ until WriteEntity closes the entity.
class RecordingDxf : public CDxfSave {
public:
    struct Entity {
        ExportEntity kind;
        ExportLayer layer;
        COLORREF colour;
        ExportLineStyle style;
        std::vector<std::pair<double, double>> points;  ///< of a text, its insertion point
        CString text;
    };

    std::vector<Entity> entities;
    // Makes WriteEntity report failure; the entity is recorded all the same.
    bool fails = false;

    void SetTextPoint(double x, double y) override { AddVertex(x, y); }
    void AddVertex(double x, double y) override { points_.emplace_back(x, y); }
    void SetTextFrame() override {}
    void SetTextSize(double, double) override {}
    void SetTextJustify(Justify, Justify) override {}
    void SetTextString(CString text) override { text_ = std::move(text); }
    bool WriteEntity(ExportEntity kind) override {
        // The exchange empties both members, so the next entity starts without points or text of
        // this one.
        entities.push_back(
            {kind, layer(), lineColour(), lineStyle(), std::exchange(points_, {}), std::exchange(text_, {})});
        return !fails;
    }

private:
    std::vector<std::pair<double, double>> points_;
    CString text_;
};

/// Takes the message boxes of its scope and gives each question the same answer.
class RecordedMessages {
public:
    explicit RecordedMessages(DialogResult firstAnswer = IDOK)
        : answer(firstAnswer), previous_(setMessageBoxHandler([this](const MessageBox& box) {
              shown.push_back(box);
              // The answer is read when the box appears, so a test may change it between
              // questions. A box with only OK ignores it.
              return box.buttons == MessageBox::Buttons::Ok ? IDOK : answer;
          })) {}
    // The installed handler holds this object's address, so a copy would not receive anything and
    // would restore the handler twice.
    RecordedMessages(const RecordedMessages&) = delete;
    RecordedMessages& operator=(const RecordedMessages&) = delete;
    ~RecordedMessages() { setMessageBoxHandler(std::move(previous_)); }

    CString lastText() const { return shown.empty() ? CString() : shown.back().text; }

    DialogResult answer;
    std::vector<MessageBox> shown;

private:
    // Declared last, so that answer and shown exist before the handler that uses them is
    // installed.
    MessageBoxHandler previous_;
};

}  // namespace oru::test
