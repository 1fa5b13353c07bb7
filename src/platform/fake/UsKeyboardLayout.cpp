/*
 * Answers keyboard and code-page questions from tables that are built on first use and then kept.
 * One list of key rows serves two directions: VkKeyScan searches it for the key behind a
 * character, and CharacterFor reads the character behind a key, so a changed row can alter both.
 * The order of the rows matters, as the first match wins. Scan codes have a table of their own.
 * The code pages start from a default for each byte, over which nearest matches and then exact
 * pairs are written.
 */
#include "platform/fake/UsKeyboardLayout.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace qlr {
namespace {

// Lies outside the byte range, so 0x00 stays a real character: Shift+Ctrl+2 gives it.
constexpr int None = -1;

// One key: the characters it gives in the columns base, Shift, Ctrl, Shift+Ctrl; Caps Lock
// inverts Shift for the letters.
struct KeyRow {
  std::uint8_t vk;
  bool capsLock;
  // Wider than a byte so that None fits. The index is 1 for Shift plus 2 for Ctrl.
  std::array<int, 4> chars;
};

// The layout's rows in the order Windows searches them for VkKeyScan: first the keys with a
// Ctrl character, then those with a Shift+Ctrl one, then the plain ones, the numeric pad last.
std::vector<KeyRow> BuildRows() {
  // Order decides between keys that share a character: the backslash stands in rows 0xDC and 0xE2,
  // and the earlier 0xDC is the answer.
  std::vector<KeyRow> rows = {
      {0xDB, false, {'[', '{', 0x1B, None}},  {0xDD, false, {']', '}', 0x1D, None}},
      {0xDC, false, {'\\', '|', 0x1C, None}}, {0xE2, false, {'\\', '|', 0x1C, None}},
      {0x08, false, {0x08, 0x08, 0x7F, None}}, {0x1B, false, {0x1B, 0x1B, 0x1B, None}},
      {0x0D, false, {'\r', '\r', '\n', None}}, {0x20, false, {' ', ' ', ' ', None}},
      {0x03, false, {0x03, 0x03, 0x03, None}},
      {'2', false, {'2', '@', None, 0x00}},    {'6', false, {'6', '^', None, 0x1E}},
      {0xBD, false, {'-', '_', None, 0x1F}},
      {'0', false, {'0', ')', None, None}},    {'1', false, {'1', '!', None, None}},
      {'3', false, {'3', '#', None, None}},    {'4', false, {'4', '$', None, None}},
      {'5', false, {'5', '%', None, None}},    {'7', false, {'7', '&', None, None}},
      {'8', false, {'8', '*', None, None}},    {'9', false, {'9', '(', None, None}},
  };
  for (int letter = 'A'; letter <= 'Z'; ++letter) {
    // A letter's virtual key equals its capital: 0x41 gives 'a' in the base column and 'A' in the
    // Shift column.
    rows.push_back({static_cast<std::uint8_t>(letter), true, {letter - 'A' + 'a', letter, None, None}});
  }
  for (const KeyRow& row : std::initializer_list<KeyRow>{
           {0xBA, false, {';', ':', None, None}},  {0xBF, false, {'/', '?', None, None}},
           {0xC0, false, {'`', '~', None, None}},  {0xDE, false, {'\'', '"', None, None}},
           {0xBC, false, {',', '<', None, None}},  {0xBE, false, {'.', '>', None, None}},
           {0xBB, false, {'=', '+', None, None}},  {0x09, false, {'\t', '\t', None, None}},
           {0x6B, false, {'+', '+', None, None}},  {0x6E, false, {'.', '.', None, None}},
           {0x6F, false, {'/', '/', None, None}},  {0x6A, false, {'*', '*', None, None}},
           {0x6D, false, {'-', '-', None, None}}}) {
    rows.push_back(row);
  }
  for (int digit = 0; digit <= 9; ++digit) {
    rows.push_back({static_cast<std::uint8_t>(0x60 + digit), false, {'0' + digit, None, None, None}});
  }
  return rows;
}

const std::vector<KeyRow>& Rows() {
  // Built at the first call, and the same vector afterwards, so row indexes kept by CharacterFor
  // stay valid.
  static const std::vector<KeyRow> rows = BuildRows();
  return rows;
}

std::array<std::int16_t, 256> BuildVkKeyScanTable() {
  std::array<std::int16_t, 256> table{};
  for (int ch = 0; ch < 256; ++ch) {
    std::int16_t answer = -1;
    // Bytes 0x80..0xFF are characters no US key gives (they are typed by Alt+numpad).
    for (const KeyRow& row : Rows()) {
      if (ch >= 0x80) break;
      // These rows serve CharacterFor only.
      if (row.vk >= 0x60 && row.vk <= 0x6F) continue;  // the numeric pad is never the answer
      for (int column = 0; column < 4 && answer == -1; ++column) {
        // The column number is also the shift state for the high byte. '@' is in column 1 of key
        // '2' (0x32), so the answer is 0x132. None never matches, as ch is not negative.
        if (row.chars[column] == ch) answer = static_cast<std::int16_t>((column << 8) | row.vk);
      }
      if (answer != -1) break;
    }
    // Control characters without a key of their own are Ctrl with the letter 0x40 above them.
    if (answer == -1 && ch < 0x20) answer = static_cast<std::int16_t>(0x200 | (ch + 0x40));
    // Character 0x01 is in no row and becomes 0x241, Ctrl with 'A'. Bytes from 0x80 up keep -1.
    table[ch] = answer;
  }
  return table;
}

std::array<std::uint8_t, 256> BuildScanCodes() {
  // Starts as zeros, so a key that is not set below answers 0, meaning no scan code.
  std::array<std::uint8_t, 256> scan{};
  auto set = [&scan](int vk, int code) { scan[vk] = static_cast<std::uint8_t>(code); };
  const char* topRow = "QWERTYUIOP";
  const char* homeRow = "ASDFGHJKL";
  const char* bottomRow = "ZXCVBNM";
  // Scan codes run on along each row of letters, so the position in the string is the offset: 'Q'
  // is 0x10, 'W' 0x11 and 'P' 0x19.
  for (int i = 0; topRow[i]; ++i) set(topRow[i], 0x10 + i);
  for (int i = 0; homeRow[i]; ++i) set(homeRow[i], 0x1E + i);
  for (int i = 0; bottomRow[i]; ++i) set(bottomRow[i], 0x2C + i);
  // '1' gets 0x02 and '9' gets 0x0A. '0' follows the 9 on the keyboard, not the other digits'
  // formula, and is set by itself.
  for (int d = 1; d <= 9; ++d) set('0' + d, 0x01 + d);
  set('0', 0x0B);
  // F10 ends this run at 0x44; F11 and F12 do not continue it and need their own lines.
  for (int f = 0; f < 10; ++f) set(0x70 + f, 0x3B + f);  // F1..F10
  set(0x7A, 0x57);                                       // F11
  set(0x7B, 0x58);                                       // F12
  for (int f = 0; f < 11; ++f) set(0x7C + f, 0x64 + f);  // F13..F23
  set(0x87, 0x76);                                       // F24
  // Indexed by digit, because the pad's codes do not rise with the digits: 7 is 0x47, 4 is 0x4B
  // and 1 is 0x4F.
  const int pad[] = {0x52, 0x4F, 0x50, 0x51, 0x4B, 0x4C, 0x4D, 0x47, 0x48, 0x49};
  for (int d = 0; d <= 9; ++d) set(0x60 + d, pad[d]);
  // The keys without a regular pattern. Several share a code, such as left and right Ctrl (0xA2
  // and 0xA3) with 0x1D, so the table cannot be inverted to one key per code.
  for (const auto& [vk, code] : std::initializer_list<std::pair<int, int>>{
           {0x03, 0x46}, {0x08, 0x0E}, {0x09, 0x0F}, {0x0C, 0x4C}, {0x0D, 0x1C}, {0x10, 0x2A},
           {0x11, 0x1D}, {0x12, 0x38}, {0x13, 0x45}, {0x14, 0x3A}, {0x1B, 0x01}, {0x20, 0x39},
           {0x21, 0x49}, {0x22, 0x51}, {0x23, 0x4F}, {0x24, 0x47}, {0x25, 0x4B}, {0x26, 0x48},
           {0x27, 0x4D}, {0x28, 0x50}, {0x2C, 0x54}, {0x2D, 0x52}, {0x2E, 0x53}, {0x5B, 0x5B},
           {0x5C, 0x5C}, {0x5D, 0x5D}, {0x5F, 0x5F}, {0x6A, 0x37}, {0x6B, 0x4E}, {0x6D, 0x4A},
           {0x6E, 0x53}, {0x6F, 0x35}, {0x90, 0x45}, {0x91, 0x46}, {0xA0, 0x2A}, {0xA1, 0x36},
           {0xA2, 0x1D}, {0xA3, 0x1D}, {0xA4, 0x38}, {0xA5, 0x38}, {0xA6, 0x6A}, {0xA7, 0x69},
           {0xA8, 0x67}, {0xA9, 0x68}, {0xAA, 0x65}, {0xAB, 0x66}, {0xAC, 0x32}, {0xAD, 0x20},
           {0xAE, 0x2E}, {0xAF, 0x30}, {0xB0, 0x19}, {0xB1, 0x10}, {0xB2, 0x24}, {0xB3, 0x22},
           {0xB4, 0x6C}, {0xB5, 0x6D}, {0xB6, 0x6B}, {0xB7, 0x21}, {0xBA, 0x27}, {0xBB, 0x0D},
           {0xBC, 0x33}, {0xBD, 0x0C}, {0xBE, 0x34}, {0xBF, 0x35}, {0xC0, 0x29}, {0xDB, 0x1A},
           {0xDC, 0x2B}, {0xDD, 0x1B}, {0xDE, 0x28}, {0xE2, 0x56}}) {
    set(vk, code);
  }
  return scan;
}

// Code page 437 bytes 0x80..0xFF that have a character in code page 1252, as (OEM, ANSI) pairs.
constexpr std::pair<std::uint8_t, std::uint8_t> OemAnsiPairs[] = {
    {0x80, 0xC7}, {0x81, 0xFC}, {0x82, 0xE9}, {0x83, 0xE2}, {0x84, 0xE4}, {0x85, 0xE0}, {0x86, 0xE5},
    {0x87, 0xE7}, {0x88, 0xEA}, {0x89, 0xEB}, {0x8A, 0xE8}, {0x8B, 0xEF}, {0x8C, 0xEE}, {0x8D, 0xEC},
    {0x8E, 0xC4}, {0x8F, 0xC5}, {0x90, 0xC9}, {0x91, 0xE6}, {0x92, 0xC6}, {0x93, 0xF4}, {0x94, 0xF6},
    {0x95, 0xF2}, {0x96, 0xFB}, {0x97, 0xF9}, {0x98, 0xFF}, {0x99, 0xD6}, {0x9A, 0xDC}, {0x9B, 0xA2},
    {0x9C, 0xA3}, {0x9D, 0xA5}, {0x9F, 0x83}, {0xA0, 0xE1}, {0xA1, 0xED}, {0xA2, 0xF3}, {0xA3, 0xFA},
    {0xA4, 0xF1}, {0xA5, 0xD1}, {0xA6, 0xAA}, {0xA7, 0xBA}, {0xA8, 0xBF}, {0xAA, 0xAC}, {0xAB, 0xBD},
    {0xAC, 0xBC}, {0xAD, 0xA1}, {0xAE, 0xAB}, {0xAF, 0xBB}, {0xE1, 0xDF}, {0xE6, 0xB5}, {0xF1, 0xB1},
    {0xF6, 0xF7}, {0xF8, 0xB0}, {0xFA, 0xB7}, {0xFD, 0xB2}, {0xFF, 0xA0},
};

// ANSI characters that code page 437 lacks, written as their nearest OEM character.
constexpr std::pair<std::uint8_t, std::uint8_t> AnsiBestFit[] = {
    {0x8A, 'S'}, {0x8C, 'O'}, {0x8E, 'Z'}, {0x9A, 's'}, {0x9C, 'o'}, {0x9E, 'z'}, {0x9F, 'Y'},
    {0x82, ','}, {0x84, '"'}, {0x88, '^'}, {0x8B, '<'}, {0x9B, '>'}, {0x91, '\''}, {0x92, '\''},
    {0x93, '"'}, {0x94, '"'}, {0x96, '-'}, {0x97, '-'}, {0x98, '~'}, {0xA6, '|'}, {0xA7, 0x15},
    {0xA9, 'c'}, {0xAE, 'r'}, {0xB6, 0x14}, {0xB9, '1'}, {0xB3, '3'}, {0xD7, 'x'},
    {0xC0, 'A'}, {0xC1, 'A'}, {0xC2, 'A'}, {0xC3, 'A'}, {0xC8, 'E'}, {0xCA, 'E'}, {0xCB, 'E'},
    {0xCC, 'I'}, {0xCD, 'I'}, {0xCE, 'I'}, {0xCF, 'I'}, {0xD0, 'D'}, {0xD2, 'O'}, {0xD3, 'O'},
    {0xD4, 'O'}, {0xD5, 'O'}, {0xD8, 'O'}, {0xD9, 'U'}, {0xDA, 'U'}, {0xDB, 'U'}, {0xDD, 'Y'},
    {0xE3, 'a'}, {0xF0, 'd'}, {0xF5, 'o'}, {0xF8, 'o'}, {0xFD, 'y'},
};

// Both directions, each indexed directly by the byte to convert.
struct CodePages {
  std::array<std::uint8_t, 256> toOem{};
  std::array<std::uint8_t, 256> toAnsi{};
};

CodePages BuildCodePages() {
  CodePages pages;
  for (int i = 0; i < 256; ++i) {
    // ASCII maps to itself in both directions; the upper half stays "?" unless a pair below
    // replaces it.
    const auto same = static_cast<std::uint8_t>(i < 0x80 ? i : '?');
    pages.toOem[i] = same;
    pages.toAnsi[i] = same;
  }
  // One way only: ANSI 0x8A becomes 'S', but OEM 'S' stays 'S'. Written before the exact pairs, so
  // that an exact pair would win if a byte stood in both lists.
  for (const auto& [ansi, oem] : AnsiBestFit) pages.toOem[ansi] = oem;
  for (const auto& [oem, ansi] : OemAnsiPairs) {
    // An exact pair is entered both ways and survives a round trip: ANSI 0xFC becomes OEM 0x81,
    // and that becomes 0xFC again.
    pages.toOem[ansi] = oem;
    pages.toAnsi[oem] = ansi;
  }
  return pages;
}

const CodePages& Pages() {
  static const CodePages pages = BuildCodePages();
  return pages;
}

}  // namespace

std::int16_t UsKeyboardLayout::VkKeyScan(std::uint8_t ch) {
  static const std::array<std::int16_t, 256> table = BuildVkKeyScanTable();
  // The table has 256 entries, so no byte can index outside it.
  return table[ch];
}

std::uint8_t UsKeyboardLayout::ScanCode(std::uint8_t vk) {
  static const std::array<std::uint8_t, 256> table = BuildScanCodes();
  return table[vk];
}

std::uint8_t UsKeyboardLayout::CharToOem(std::uint8_t ansi) { return Pages().toOem[ansi]; }

std::uint8_t UsKeyboardLayout::OemToChar(std::uint8_t oem) { return Pages().toAnsi[oem]; }

std::optional<std::uint8_t> UsKeyboardLayout::CharacterFor(std::uint8_t vk, bool shift, bool ctrl, bool capsLock) {
  // Row of each virtual key (the first, as the keys are unique), or -1.
  static const std::array<int, 256> rowOfKey = [] {
    std::array<int, 256> index{};
    index.fill(-1);
    // Runs from the last row to the first, so the first row of a key is written last and stays.
    for (std::size_t i = Rows().size(); i-- > 0;) index[Rows()[i].vk] = static_cast<int>(i);
    return index;
  }();
  if (rowOfKey[vk] >= 0) {
    const KeyRow& row = Rows()[static_cast<std::size_t>(rowOfKey[vk])];
    // Caps Lock with Shift gives a small letter again. It leaves other keys alone, so '1' stays
    // '1', and it has no effect while Ctrl is down.
    const bool shifted = (row.capsLock && capsLock && !ctrl) ? !shift : shift;
    // Shift+Ctrl+6 reads column 2 + 1 = 3, which holds 0x1E.
    const int ch = row.chars[(ctrl ? 2 : 0) + (shifted ? 1 : 0)];
    // Must come before the cast, which would turn -1 into the character 0xFF.
    if (ch == None) return std::nullopt;
    return static_cast<std::uint8_t>(ch);
  }
  return std::nullopt;
}

}  // namespace qlr
