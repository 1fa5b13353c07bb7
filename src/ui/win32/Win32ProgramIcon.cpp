#include "ui/win32/Win32ProgramIcon.h"

namespace qlr::ui {

HICON ProgramIcon(HINSTANCE program, bool small) {
  const int width = GetSystemMetrics(small ? SM_CXSMICON : SM_CXICON);
  const int height = GetSystemMetrics(small ? SM_CYSMICON : SM_CYICON);
  // Shared: the system keeps one copy of each size for the life of the program.
  if (HANDLE own = LoadImageA(program, MAKEINTRESOURCEA(1), IMAGE_ICON, width, height, LR_SHARED); own != nullptr) {
    return static_cast<HICON>(own);
  }
  return LoadIconA(nullptr, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
}

}  // namespace qlr::ui
