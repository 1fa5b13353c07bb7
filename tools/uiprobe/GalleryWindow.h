#pragma once
#include <windows.h>

#include <memory>
#include <string>

namespace qlr::ui {
class Application;
class Control;
class Form;
}  // namespace qlr::ui

// One window of the gallery: its form, its state and the points that the tests click.
class GalleryWindow {
public:
  virtual ~GalleryWindow() = default;
  virtual qlr::ui::Form& Window() = 0;
  // "name=value" lines.
  virtual std::string State() const = 0;
  virtual std::string Points() const = 0;
};

HWND WindowOf(const qlr::ui::Control& control);
// Line breaks and backslashes written so that every value stays on its line.
std::string Escaped(const std::string& text);
// The screen point at the centre of a rectangle of a window's client area, as "x,y".
std::string ScreenCentre(HWND window, RECT rect);
// The screen point at the centre of a control's client area.
std::string ControlCentre(const qlr::ui::Control& control);
// The centre of a line of a list box, on the screen; with boxOnly, the centre of its check box.
std::string LinePoint(const qlr::ui::Control& list, int index, bool boxOnly = false);

// The window of the program's shell parts: window menu, tray icon and file drops (ShellGallery.cpp).
std::unique_ptr<GalleryWindow> MakeShellGallery(qlr::ui::Application& app);
// The windows of the lists and grids (GridGallery.cpp).
std::unique_ptr<GalleryWindow> MakeGridsWindow(qlr::ui::Application& app);
std::unique_ptr<GalleryWindow> MakeListsOfLinesWindow(qlr::ui::Application& app);
// The edit window's memo with its key translation (MemoGallery.cpp).
std::unique_ptr<GalleryWindow> MakeMemoGallery(qlr::ui::Application& app);
// The colour dialog with three favourites (ColourGallery.cpp).
std::unique_ptr<GalleryWindow> MakeColourGallery(qlr::ui::Application& app);
// The password dialog on the system's random generator (PasswordGallery.cpp).
std::unique_ptr<GalleryWindow> MakePasswordGallery(qlr::ui::Application& app);
// The windows of the edits, the choice controls and the panels ("edits", "choices", "panels");
// nullptr for another family (GalleryEdits.cpp).
std::unique_ptr<GalleryWindow> MakeEditsGallery(qlr::ui::Application& app, const std::string& family);
