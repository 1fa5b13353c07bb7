/*
 * Maps the key names of the command language to virtual-key codes by a linear search over one
 * constant table, comparing names exactly and case-sensitively, so callers must pass the word
 * already in upper case.
 */
#include "engine/KeyNameTable.h"

namespace qlr {

// The array size must equal the number of rows: a larger size would add rows with an empty name
// and code 0, and an empty word would then match one of them.
const std::array<KeyName, 81> KeyNameTable = {{
    {"BKSP", 8},           {"TAB", 9},              {"CLEAR", 12},          {"ENTER", 13},
    {"CAPSLCK", 20},       {"ESC", 27},             {"SPACE", 32},          {"SELECT", 41},
    {"PRINT", 42},         {"EXE", 43},             {"PRNSCRN", 44},        {"DEL", 46},
    {"HELP", 47},          {"APPS", 93},
    {"SLEEP", 0},  // deliberately code 0, not the sleep key
    {"MULT", 106},         {"ADD", 107},            {"SEP", 108},           {"SUB", 109},
    {"DEC", 110},          {"DIV", 111},            {"NUMLOCK", 144},       {"SCROLL", 145},
    {"BROWSERBACK", 166},  {"BROWSERFORWARD", 167}, {"BROWSERREFRESH", 168}, {"BROWSERSTOP", 169},
    {"BROWSERSEARCH", 170}, {"BROWSERFAVS", 171},   {"BROWSERHOME", 172},   {"MUTE", 173},
    {"VOLDN", 174},        {"VOLUP", 175},          {"MEDIANEXT", 176},     {"MEDIAPREV", 177},
    {"MEDIASTOP", 178},    {"MEDIAPAUSE", 179},     {"MAIL", 180},          {"MEDIASELECT", 181},
    {"PLAY", 250},         {"ZOOM", 251},
    {"F1", 112},  {"F2", 113},  {"F3", 114},  {"F4", 115},  {"F5", 116},  {"F6", 117},
    {"F7", 118},  {"F8", 119},  {"F9", 120},  {"F10", 121}, {"F11", 122}, {"F12", 123},
    {"F13", 124}, {"F14", 125}, {"F15", 126}, {"F16", 127}, {"F17", 128}, {"F18", 129},
    {"F19", 130}, {"F20", 131}, {"F21", 132}, {"F22", 133}, {"F23", 134}, {"F24", 135},
    {"APPSTART1", 182},    {"APPSTART2", 183},
    {"NUM 0", 96}, {"NUM 1", 97}, {"NUM 2", 98}, {"NUM 3", 99},  {"NUM 4", 100},
    {"NUM 5", 101}, {"NUM 6", 102}, {"NUM 7", 103}, {"NUM 8", 104}, {"NUM 9", 105},
    {"RCONTROL", 163},     {"LCONTROL", 162},       {"RALT", 165},          {"LALT", 164},
}};

// Callers must test the optional and not the code: "SLEEP" is found and yields 0, while an unknown
// word yields nullopt. The blank in a name counts too, so "NUM 5" gives 101 but "NUM 05" gives
// nothing.
std::optional<std::uint8_t> FindKeyName(std::string_view word) {
  for (const KeyName& row : KeyNameTable) {
    if (row.name == word) return row.vk;
  }
  return std::nullopt;
}

}  // namespace qlr
