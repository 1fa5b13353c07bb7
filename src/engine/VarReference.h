#pragma once
#include <cstddef>
#include <string_view>

#include "engine/VarTable.h"

namespace qlr {

struct VarReference {
  int number = 0;          // may lie outside 0..99; the table then reads "" and drops writes
  std::size_t length = 0;  // characters the reference occupies
};

// Parses the variable reference that starts at text[from] (0-based): a nested "{VAR...}" whose
// value is the number, one or two digits, a variable name (unknown names give 0), or nothing
// (a blank or an arithmetic sign: variable 0). Anything else is read as a whole number, from
// `from` up to the first of the terminators (the end of the text when terminators is empty): an
// argument passes "}" so that {VAR0} ends at its brace, a condition passes its operators. A
// reference that does not convert gives variable 0 and length 0.
VarReference GetVarNum(const VarTable& vars, std::string_view text, std::size_t from,
                       std::string_view terminators = {});

// Terminators of a reference inside an argument and inside a condition.
inline constexpr std::string_view kArgumentReferenceEnd = "}";
inline constexpr std::string_view kConditionReferenceEnd = "=!<> ";

// The value of the variable whose reference follows the first four characters of an item such as
// "{VAR12}" or "{VARname}".
const std::string& GetVarValue(const VarTable& vars, std::string_view item);

// The variable a function writes into, named as the letters VAR and a reference ("VAR3",
// "VARtotal"): the reference is read from the fourth character, in any case.
int TargetVariable(const VarTable& vars, std::string_view field);

}  // namespace qlr
