#pragma once

// The vocabulary of dialog templates. A template says what a dialog holds and how it is grouped; the
// window system works out every position from the font in use. The Tab key follows the order of writing.

#include <limits>
#include <vector>

#include "platform/base/text.h"
#include "platform/graphics/device_geometry.h"

namespace oru::ui {

/// A column of a spreadsheet.
struct SheetColumn {
    enum class Kind { Text, Number, Check };

    Kind kind = Kind::Text;
    CString heading;
    int characters = 10;  ///< least width, in half-width characters
    int decimals = 0;     ///< of a number that the user enters
    bool editable = true;
};

SheetColumn numberColumn(CString heading, int decimals, int characters = 10);
SheetColumn checkColumn(CString heading);
/// Text or a colour that the user can select but not edit.
SheetColumn displayColumn(CString heading, int characters = 16);
/// A number that the user can select but not edit.
SheetColumn displayNumberColumn(CString heading, int characters = 10);

/// A control, or an arrangement of other items. Made by the functions below, adjusted by its own.
struct Item {
    enum class Kind {
        // Arrangements.
        Column,
        Row,
        Table,
        Indent,
        Frame,
        Stretch,
        Blank,
        // Controls.
        Group,
        Label,
        Button,
        Check,
        Radio,
        Edit,
        Number,
        UpDown,
        DropDown,
        ListBox,
        Progress,
        Tabs,
        Canvas,
        Sheet,
        Browser
    };

    Kind kind = Kind::Blank;
    int id = 0;  ///< unique within the template; 0 for a control that no code addresses
    CString text;
    std::vector<Item> children;

    CSize pixels;
    int characters = 0;
    int columnSpan = 1;
    int pictureId = 0;
    int buddyId = 0;
    int byteLimit = 0;
    int decimalCount = 3;
    double minimum = std::numeric_limits<double>::lowest();
    double maximum = std::numeric_limits<double>::max();
    int rowCount = 0;
    int visibleRowCount = 0;
    std::vector<SheetColumn> columns;
    std::vector<CString> entries;  ///< of a drop-down list; a sheet's row headings
    bool isHidden = false;
    bool isDisabled = false;
    bool isReadOnly = false;
    bool isDefault = false;
    bool isBold = false;
    bool isRightAligned = false;
    bool isGrowing = false;

    bool isControl() const { return kind >= Kind::Group; }

    /// The item with that id, here or below; null when there is none.
    const Item* find(int controlId) const;

    // Any control.
    Item hidden() const;
    Item disabled() const;
    Item width(int halfWidthCharacters) const;  ///< the least; an edit has exactly this width
    Item size(int cx, int cy) const;            ///< pixels
    Item span(int tableColumns) const;

    // Labels.
    Item bold() const;
    Item alignRight() const;

    // Buttons.
    Item asDefault() const;  ///< Enter presses this one in place of OK
    Item showing(int picture) const;

    // Edits.
    Item readOnly() const;
    Item maxBytes(int cp932Bytes) const;
    Item decimals(int count) const;
    Item range(double least, double most) const;  ///< of what the user may enter, or an up-down reach

    // Sheets and list boxes.
    Item rows(int count) const;
    Item visibleRows(int count) const;                      ///< the rest scroll; all rows by default
    Item rowHeadings(std::vector<CString> headings) const;  ///< one row each; numbers by default
    Item growing() const;                                   ///< keeps a free row below what is entered
};

// Arrangements. A hidden control takes no room.
Item column(std::vector<Item> items);
Item row(std::vector<Item> items);                ///< packed to the left, unless one of them stretches
Item table(std::vector<std::vector<Item>> rows);  ///< rows whose columns line up
Item indent(std::vector<Item> items);             ///< a column, set in as far as a check box's text
Item frame(std::vector<Item> items);              ///< a column within a plain border
Item stretch();                                   ///< takes the spare room of its row or column
Item blank();                                     ///< an empty cell of a table; elsewhere a small gap

// Controls, each with the class that a dialog declares for it.
Item group(CString caption, std::vector<Item> items);  ///< GroupBox: a column with a caption
Item group(int id, CString caption, std::vector<Item> items);
Item label(CString text);  ///< CQ_Label
Item label(int id, CString text = {});
Item button(int id, CString caption);                      ///< CButton, or an OwnerDrawnButton with size()
Item check(int id, CString caption);                       ///< CheckBox
Item radio(int id, CString caption);                       ///< one of a RadioGroup
Item edit(int id);                                         ///< CEdit
Item number(int id);                                       ///< CQ_Edit
Item upDown(int id, int editId);                           ///< UpDown: steps that edit, from 0 to 100
Item dropDown(int id, std::vector<CString> entries = {});  ///< DropDown
Item listBox(int id);                                      ///< CListBox
Item progress(int id);                                     ///< CProgressCtrl
Item tabs(int id);                                         ///< CTabCtrl
Item canvas(int id, int cx, int cy);                       ///< Canvas of at least that many pixels
Item picture(int pictureId);                               ///< Canvas that shows a picture, at its size
Item picture(int id, int pictureId);
Item sheet(int id, std::vector<SheetColumn> columns);  ///< CSpreadSheet7
Item browser(int id);                                  ///< CWebBrowser2

/// The last row of a dialog: buttons, at the right.
Item buttonRow(std::vector<Item> buttons);

}  // namespace oru::ui

namespace oru {

/// What a dialog shows.
struct DialogTemplate {
    CString caption;
    std::vector<ui::Item> items;  ///< from top to bottom
    bool resizable = false;
};

}  // namespace oru
