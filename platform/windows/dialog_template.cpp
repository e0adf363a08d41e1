/*
 * Dialog templates are built here as trees of plain Item values. Functions such as row() and
 * edit() create a node, and the adjusting methods answer an altered copy, so calls can be chained
 * and the original stays as it was. Children are held by value, so a copy takes its whole subtree
 * along. find() then searches a finished tree by id.
 */
#include "platform/windows/dialog_template.h"

#include <utility>

namespace oru::ui {
namespace {

using Kind = Item::Kind;

// The by-value parameter is the copy that gets changed. Value is deduced from both the member and
// the argument, so the two must match exactly: an int for a double member does not compile.
template <class Value>
Item with(Item item, Value Item::*field, Value value) {
    item.*field = std::move(value);
    return item;
}

Item arrangement(Kind kind, std::vector<Item> items) {
    return {.kind = kind, .children = std::move(items)};
}

}  // namespace

// SheetColumn stores characters before decimals, the reverse of these parameters: numberColumn(h,
// 2, 8) gives characters 8 and decimals 2.
SheetColumn numberColumn(CString heading, int decimals, int characters) {
    return {SheetColumn::Kind::Number, std::move(heading), characters, decimals};
}

SheetColumn checkColumn(CString heading) {
    return {SheetColumn::Kind::Check, std::move(heading), 4};
}

// The final false is `editable`. It keeps the user's typing and pasting out of the column, while
// setCellText() can still write there.
SheetColumn displayColumn(CString heading, int characters) {
    return {SheetColumn::Kind::Text, std::move(heading), characters, 0, false};
}

SheetColumn displayNumberColumn(CString heading, int characters) {
    return {SheetColumn::Kind::Number, std::move(heading), characters, 0, false};
}

// Searches depth first, an item before its children, and the first match wins. Since arrangements
// are passed over, find(0) answers the first control without an id, not the enclosing column. The
// pointer leads into this tree and is good only while that item stays in place.
const Item* Item::find(int controlId) const {
    if (isControl() && id == controlId) return this;
    for (const Item& child : children) {
        if (const Item* found = child.find(controlId)) return found;
    }
    return nullptr;
}

Item Item::hidden() const {
    return with(*this, &Item::isHidden, true);
}

Item Item::disabled() const {
    return with(*this, &Item::isDisabled, true);
}

Item Item::width(int halfWidthCharacters) const {
    return with(*this, &Item::characters, halfWidthCharacters);
}

Item Item::size(int cx, int cy) const {
    return with(*this, &Item::pixels, CSize{cx, cy});
}

Item Item::span(int tableColumns) const {
    return with(*this, &Item::columnSpan, tableColumns);
}

Item Item::bold() const {
    return with(*this, &Item::isBold, true);
}

Item Item::alignRight() const {
    return with(*this, &Item::isRightAligned, true);
}

Item Item::asDefault() const {
    return with(*this, &Item::isDefault, true);
}

Item Item::showing(int picture) const {
    return with(*this, &Item::pictureId, picture);
}

Item Item::readOnly() const {
    return with(*this, &Item::isReadOnly, true);
}

Item Item::maxBytes(int cp932Bytes) const {
    return with(*this, &Item::byteLimit, cp932Bytes);
}

Item Item::decimals(int count) const {
    return with(*this, &Item::decimalCount, count);
}

Item Item::rows(int count) const {
    return with(*this, &Item::rowCount, count);
}

Item Item::visibleRows(int count) const {
    return with(*this, &Item::visibleRowCount, count);
}

Item Item::growing() const {
    return with(*this, &Item::isGrowing, true);
}

// Keep `least` no greater than `most`: an up-down hands both to std::clamp, which is undefined for
// reversed bounds.
Item Item::range(double least, double most) const {
    return with(with(*this, &Item::minimum, least), &Item::maximum, most);
}

Item Item::rowHeadings(std::vector<CString> headings) const {
    // Counted before the move below empties the vector. Three headings make rowCount 3.
    const int count = static_cast<int>(headings.size());
    return with(rows(count), &Item::entries, std::move(headings));
}

Item column(std::vector<Item> items) {
    return arrangement(Kind::Column, std::move(items));
}

Item row(std::vector<Item> items) {
    return arrangement(Kind::Row, std::move(items));
}

Item indent(std::vector<Item> items) {
    return arrangement(Kind::Indent, std::move(items));
}

Item frame(std::vector<Item> items) {
    return arrangement(Kind::Frame, std::move(items));
}

Item stretch() {
    return {Kind::Stretch};
}

Item blank() {
    return {Kind::Blank};
}

Item group(CString caption, std::vector<Item> items) {
    return group(0, std::move(caption), std::move(items));
}

Item group(int id, CString caption, std::vector<Item> items) {
    return {Kind::Group, id, std::move(caption), std::move(items)};
}

Item label(CString text) {
    return label(0, std::move(text));
}

Item label(int id, CString text) {
    return {Kind::Label, id, std::move(text)};
}

Item button(int id, CString caption) {
    return {Kind::Button, id, std::move(caption)};
}

Item check(int id, CString caption) {
    return {Kind::Check, id, std::move(caption)};
}

Item radio(int id, CString caption) {
    return {Kind::Radio, id, std::move(caption)};
}

Item edit(int id) {
    return {Kind::Edit, id};
}

Item number(int id) {
    return {Kind::Number, id};
}

// editId names a CEdit in the same dialog, where UpDown::userStepped() looks it up. range() can
// still replace these bounds.
Item upDown(int id, int editId) {
    return {.kind = Kind::UpDown, .id = id, .buddyId = editId, .minimum = 0, .maximum = 100};
}

Item dropDown(int id, std::vector<CString> entries) {
    return {.kind = Kind::DropDown, .id = id, .entries = std::move(entries)};
}

Item listBox(int id) {
    return {Kind::ListBox, id};
}

Item progress(int id) {
    return {Kind::Progress, id};
}

Item tabs(int id) {
    return {Kind::Tabs, id};
}

Item canvas(int id, int cx, int cy) {
    return Item{Kind::Canvas, id}.size(cx, cy);
}

Item picture(int pictureId) {
    return picture(0, pictureId);
}

Item picture(int id, int pictureId) {
    return Item{Kind::Canvas, id}.showing(pictureId);
}

Item sheet(int id, std::vector<SheetColumn> columns) {
    return {.kind = Kind::Sheet, .id = id, .columns = std::move(columns)};
}

Item browser(int id) {
    return {Kind::Browser, id};
}

Item table(std::vector<std::vector<Item>> rows) {
    Item result{Kind::Table};
    // Each inner vector becomes one Row child, so two rows of three cells give two children with
    // three items each.
    for (auto& cells : rows) result.children.push_back(row(std::move(cells)));
    return result;
}

Item buttonRow(std::vector<Item> buttons) {
    // Put first, the stretch takes the spare width and pushes the buttons right: OK, Cancel
    // becomes stretch, OK, Cancel.
    buttons.insert(buttons.begin(), stretch());
    return row(std::move(buttons));
}

}  // namespace oru::ui
