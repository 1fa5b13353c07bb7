#pragma once
#include <memory>
#include <string>

namespace qlr::ui {
class Application;
class Form;
}  // namespace qlr::ui

// One window of the gallery: its form, its state and the points that the tests click.
class GalleryWindow {
public:
  virtual ~GalleryWindow() = default;
  virtual qlr::ui::Form& Window() = 0;
  virtual std::string State() const = 0;
  virtual std::string Points() const = 0;
};

// The window of the program's shell parts: window menu, tray icon and file drops (ShellGallery.cpp).
std::unique_ptr<GalleryWindow> MakeShellGallery(qlr::ui::Application& app);
