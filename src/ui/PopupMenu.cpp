/*
 * Builds a tree of menu items, finds them by caption, and hands the finished menu to the backend
 * to open at a point.
 */
#include "ui/PopupMenu.h"

#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr::ui {

MenuItem& MenuItem::Add(std::string caption, std::function<void(MenuItem&)> onClick) {
  // Items live behind unique_ptr, so the returned reference stays valid when the vector grows,
  // until Clear or the parent's end.
  items_.push_back(std::make_unique<MenuItem>(std::move(caption)));
  items_.back()->OnClick = std::move(onClick);
  return *items_.back();
}

int MenuItem::IndexOf(std::string_view caption) const {
  for (std::size_t i = 0; i < items_.size(); ++i) {
    if (items_[i]->Caption == caption) return static_cast<int>(i);
  }
  return -1;
}

MenuItem* MenuItem::Find(std::string_view caption) const {
  const int index = IndexOf(caption);
  return index < 0 ? nullptr : items_[static_cast<std::size_t>(index)].get();
}

void PopupMenu::Popup(int x, int y) { app_.GetBackend().TrackPopupMenu(*this, Point{x, y}); }

}  // namespace qlr::ui
