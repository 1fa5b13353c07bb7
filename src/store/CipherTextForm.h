#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qlr {

// The printable form of cipher bytes: six bits a character over the alphabet
// "+-0-9A-Za-z", most significant bit first, with no length, padding or line breaks, so one
// enciphered field is one line of a text file.
std::string BytesToCipherText(const std::uint8_t* bytes, std::size_t count);

// The reverse: characters outside the alphabet count as 0, and the 2, 4 or 6 bits left over at
// the end are dropped.
std::vector<std::uint8_t> CipherTextToBytes(std::string_view text);
// The same into bytes, whose room is reused: a file of many fields needs no new buffer for each.
void CipherTextToBytes(std::string_view text, std::vector<std::uint8_t>& bytes);

}  // namespace qlr
