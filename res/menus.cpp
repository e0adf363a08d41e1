/*
 * Defines two popup menus for the points of a line; the crack-depth menu has its own command ids
 * and neither insert nor delete.
 */
#include "res/menus.h"

#include "platform/windows/resources.h"

namespace oru::res::line_menu {

// The text after a tab displays a shortcut but does not bind the key.
const MenuResource kResource(kMenu, {{
    {kInsert, "挿入(&I)\tINS"},
    {kDelete, "削除(&D)\tDEL"},
    {},
    {kCut, "切り取り(&T)\tCtrl+X"},
    {kCopy, "コピー(&C)\tCtrl+C"},
    {kPaste, "貼り付け(&P)\tCtrl+V"},
}});

}  // namespace oru::res::line_menu

namespace oru::res::crack_line_menu {

const MenuResource kResource(kMenu, {{{kCut, "切り取り"}, {kCopy, "コピー"}, {kPaste, "貼り付け"}}});

}  // namespace oru::res::crack_line_menu
