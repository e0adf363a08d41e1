// The dialog of a pass or not-pass line.

#include "dialogs/settings/setting_helpers.h"
#include "orucalc/arc_not_line.h"
#include "orucalc/live_dialog.h"
#include "orucalc/point_grid.h"
#include "platform/windows/desktop.h"
#include "res/dialogs/search_barriers.h"
#include "res/menus.h"

namespace oru {
namespace {

namespace ids = res::pass_line;

/// Clicks and inserted or deleted rows reach the line at once, for the view to show. OK replaces its points
/// with those of the sheet, typed and pasted ones included.
class CRepeatNotLineDlg : public LiveDialog<CArcNotLine, LineDialog> {
public:
    explicit CRepeatNotLineDlg(CWnd* parent = nullptr);

    void SetSpreadData() override;
    void SetPoint(CDPoint* point) override;
    void OnOK() override;

private:
    void OnInitDialog() override;
    void OnShowWindow(bool shown) override;
    void OnContextMenu(CPoint at);
    void OnLeaveCellFpspread(Cell next);
    void store() override;
    void GetSpreadData() { setting().polyline.CopyPoints(points_.points()); }
    void captureActiveRow() { setting().SetCapturePoint(points_.activeCell().row - 1); }

    void InsertRow(int row);
    void DeleteRow(int row);
    void repeatForSelectedRows(void (CRepeatNotLineDlg::*operation)(int row));
    void InsertSelectedRows() { repeatForSelectedRows(&CRepeatNotLineDlg::InsertRow); }
    void DeleteSelectedRows() { repeatForSelectedRows(&CRepeatNotLineDlg::DeleteRow); }
    void CutRows();
    void CopyRows() { points_.copy(); }
    void PasteRows();

    CEdit name_{*this, ids::kName};
    PointGrid points_{*this, ids::kPoints};
};

CRepeatNotLineDlg::CRepeatNotLineDlg(CWnd* parent) : LiveDialog(ids::kTemplate, parent) {
    points_.onLeaveCell = [this](Cell, Cell next) { OnLeaveCellFpspread(next); };
    points_.onContextMenu = [this](CPoint at) { OnContextMenu(at); };
    // The shortcuts that the menu names.
    points_.onInsertKey = [this] { InsertSelectedRows(); };
    points_.onDeleteKey = [this] { DeleteSelectedRows(); };
    points_.onCutKey = [this] { CutRows(); };
    points_.onPasteKey = [this] { PasteRows(); };
}

void CRepeatNotLineDlg::OnInitDialog() {
    const CString type = setting().GetTypeName();
    setCaption(type);
    item(ids::kNameLabel).setText(type + "名");
    item(ids::kPointsLabel).setText("円弧" + type + "の範囲　（ﾏｳｽ入力できます）");
}

void CRepeatNotLineDlg::OnShowWindow(bool shown) {
    if (shown) SetSpreadData();
}

void CRepeatNotLineDlg::SetSpreadData() {
    const CArcNotLine& line = setting();
    name_.setText(line.GetName());
    points_.setPoints(line.polyline);
    points_.setActiveCell({1, line.polyline.GetSize() + 1});
    captureActiveRow();
}

void CRepeatNotLineDlg::SetPoint(CDPoint* point) {
    const int row = points_.activeCell().row;
    if (row < 1) return;
    CShape& polyline = setting().polyline;
    polyline.SetAtGrow(std::min(row - 1, polyline.GetSize()), *point);
    points_.enterPoint(row, *point);
    captureActiveRow();
}

void CRepeatNotLineDlg::OnLeaveCellFpspread(Cell next) {
    if (next.row > 0) captureActiveRow();
    sendToMainWindow(kRedrawMessage);
}

void CRepeatNotLineDlg::OnOK() {
    if (name_.fits(name_.text())) return LiveDialog::OnOK();
    name_.setFocus();
    showMessageBox({format("半角 %d 文字以内で入力してください。", name_.description().byteLimit)});
}

void CRepeatNotLineDlg::store() {
    GetSpreadData();
    setting().SetName(name_.text());
}

// Rows

void CRepeatNotLineDlg::OnContextMenu(CPoint at) {
    const Watch alive(*this);
    const int command = chooseFromMenu(res::line_menu::kMenu, at);
    if (!alive || !isShown()) return;
    switch (command) {
        case res::line_menu::kInsert: return InsertSelectedRows();
        case res::line_menu::kDelete: return DeleteSelectedRows();
        case res::line_menu::kCut: return CutRows();
        case res::line_menu::kCopy: return CopyRows();
        case res::line_menu::kPaste: return PasteRows();
        default: return;
    }
}

void CRepeatNotLineDlg::InsertRow(int row) {
    points_.insertRows(row);
    std::vector<CDPoint> vertices = setting().polyline.points();
    if (row - 1 <= countOf(vertices)) vertices.emplace(vertices.begin() + row - 1);
    setting().polyline.CopyPoints(CShape(std::move(vertices)));
    sendToMainWindow(kRedrawMessage);
}

void CRepeatNotLineDlg::DeleteRow(int row) {
    points_.deleteRows(row);
    std::vector<CDPoint> vertices = setting().polyline.points();
    if (hasIndex(vertices, row - 1)) vertices.erase(vertices.begin() + row - 1);
    setting().polyline.CopyPoints(CShape(std::move(vertices)));
    sendToMainWindow(kRedrawMessage);
}

/// Applies the operation to the first selected row, once for each row that is selected.
void CRepeatNotLineDlg::repeatForSelectedRows(void (CRepeatNotLineDlg::*operation)(int row)) {
    const auto [first, last] = points_.selection();
    if (first.row < 1) return;
    const Watch alive(*this);
    for (int row = first.row; row <= last.row; ++row) {
        (this->*operation)(first.row);
        if (!alive) return;
    }
    if (last.row > first.row) {
        points_.setActiveCell(first);
        captureActiveRow();
    }
    sendToMainWindow(kRedrawMessage);
}

void CRepeatNotLineDlg::CutRows() {
    points_.cut();
    DeleteSelectedRows();
}

void CRepeatNotLineDlg::PasteRows() {
    const Watch alive(*this);
    sendToMainWindow({WM_PASTE_REPEAT_LINE, 0});
    if (alive) points_.paste();
    sendToMainWindow({WM_PASTE_REPEAT_LINE, 1});
}

}  // namespace

std::unique_ptr<LineDialog> createLineDialog(CArcNotLine& line) {
    return createFor<CRepeatNotLineDlg>(line);
}

}  // namespace oru
