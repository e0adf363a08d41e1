#pragma once

// Texts that several dialogs share.

namespace oru::res {

inline constexpr const char* kEraseResultsQuestion =
    "設定を有効にすると、古い計算結果を消去します。\nよろしいですか？";

}  // namespace oru::res
