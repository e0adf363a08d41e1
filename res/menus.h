#pragma once

/// The popup menu of a line's points.
namespace oru::res::line_menu {
enum : int { kMenu = 9058, kInsert = 33809, kDelete = 33810, kCopy = 33811, kCut = 33812, kPaste = 33813 };
}

/// The popup menu of the crack-depth line's points.
namespace oru::res::crack_line_menu {
enum : int { kMenu = 9044, kCut = 33801, kCopy = 33802, kPaste = 33803 };
}
