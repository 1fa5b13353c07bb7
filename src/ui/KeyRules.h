#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qlr::ui {

// The current line of a list (or a combo's choice) after Down, Up, Home or End, among count
// items; nothing for any other key or an empty list.
std::optional<int> ListIndexAfterKey(std::uint16_t key, int index, int count);
// A character typed at the end of a one-line text: Backspace takes the last one, a control
// character does nothing. True when the text changed.
bool TypeAtEnd(std::string& text, char ch);
// The letter after the single "&" of a caption, upper-cased ("&&" stands for an "&" itself); 0 when
// it has none.
char MnemonicOf(std::string_view caption);

}  // namespace qlr::ui
