#include "platform/windows/resources.h"
#include "res/menus.h"

namespace oru::res {

// A command's prompt: its line in a status bar, then its tool tip.
const StringResource kStringTable[] = {
    {line_menu::kInsert, "座標を挿入します\n座標の挿入"},
    {line_menu::kDelete, "座標を削除します\n座標の削除"},
    {line_menu::kCopy, "選択された座標をコピーしてクリップボードに保存します。\n座標のコピー"},
    {line_menu::kCut, "選択された座標を切り取ってクリップボードﾞに保存します。\n座標の切り取り"},
    {line_menu::kPaste, "クリップボードの内容を貼り付けます。\n座標の貼り付け"},
};

}  // namespace oru::res
