#pragma once
#include <windows.h>

namespace qlr {

// A function of a system library that only some commands need (dialogs, sound, automation): the
// library is loaded from the system folder at the first call, not by the loader at every start,
// and stays loaded. Null when the library or the function cannot be had.
FARPROC SystemLibraryFunction(const char* library, const char* function);

template <typename Function>
Function* LateBound(const char* library, const char* function) {
  // A function type without parameters stands for any, so the conversion hides no mismatch warning.
  return reinterpret_cast<Function*>(reinterpret_cast<void (*)()>(SystemLibraryFunction(library, function)));
}

}  // namespace qlr
