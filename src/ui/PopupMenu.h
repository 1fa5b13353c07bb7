#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Geometry.h"

namespace qlr::ui {

class Application;

// One item of a menu; an item with items of its own opens a submenu.
class MenuItem {
public:
  explicit MenuItem(std::string caption = {}) : Caption(std::move(caption)) {}
  virtual ~MenuItem() = default;
  MenuItem(const MenuItem&) = delete;
  MenuItem& operator=(const MenuItem&) = delete;

  std::string Caption;
  std::string Name;  // the item's name, for switches that reach it by name
  bool Visible = true;
  bool Enabled = true;
  bool Checked = false;
  int Tag = 0;
  std::function<void(MenuItem& sender)> OnClick;

  // Appends an item and answers it.
  MenuItem& Add(std::string caption, std::function<void(MenuItem&)> onClick = {});
  // A line between items: an item captioned "-", which is never chosen.
  MenuItem& AddSeparator() { return Add(kSeparator); }
  bool IsSeparator() const { return Caption == kSeparator; }
  static constexpr char kSeparator[] = "-";
  const std::vector<std::unique_ptr<MenuItem>>& Items() const { return items_; }
  MenuItem& operator[](std::size_t index) const { return *items_[index]; }
  std::size_t Count() const { return items_.size(); }
  void Clear() { items_.clear(); }
  // The position of the first item with that caption; -1 when none has it.
  int IndexOf(std::string_view caption) const;
  MenuItem* Find(std::string_view caption) const;

  void Click() {
    if (OnClick) OnClick(*this);
  }

private:
  std::vector<std::unique_ptr<MenuItem>> items_;
};

// A menu that opens at a screen point (right-click menus, the list of groups). On a real screen
// Popup returns after the user chose an item or dismissed the menu; headless it returns at once
// and the test chooses (HeadlessUser.h).
class PopupMenu : public MenuItem {
public:
  explicit PopupMenu(Application& app) : app_(app) {}
  void Popup(int x, int y);
  Application& App() const { return app_; }

  // The menu opens to the left of the point, its right edge there (the notification area's menu
  // at the screen's right edge).
  bool AlignRight = false;
  // The menu closed, chosen from or dismissed; it runs before the chosen item's OnClick.
  std::function<void(PopupMenu& sender)> OnClose;
  void Closed() {
    if (OnClose) OnClose(*this);
  }

private:
  Application& app_;
};

}  // namespace qlr::ui
