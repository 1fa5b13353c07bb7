/*
 * Paints a check box before each line of a list box and turns a press on the box, or Space, into a
 * toggle. Both inputs end in Toggle, which hands the index to the control and invalidates the
 * window. DrawItem then reads the state back from the control, so no copy of it is kept here.
 */
#include <algorithm>

#include "ui/CheckListBox.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ItemDrawing.h"
#include "ui/win32/Win32ListBoxPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

constexpr Color kHighlight = static_cast<Color>(0x80000000u | COLOR_HIGHLIGHT);
constexpr Color kHighlightText = static_cast<Color>(0x80000000u | COLOR_HIGHLIGHTTEXT);

// A list box that paints a check box before each line; a press on the box or Space turns it over.
class CheckListBoxPeer final : public ListBoxPeer {
public:
  CheckListBoxPeer(Win32Backend& backend, CheckListBox& list) : ListBoxPeer(backend, list), checks_(list) {
    Create();
  }

  bool DrawItem(const DRAWITEMSTRUCT& item) override {
    const int index = static_cast<int>(item.itemID);
    // An empty list box is drawn with itemID -1: its line gets blank text and no box.
    const bool exists = index >= 0 && index < checks_.Count();
    ItemColours colours = checks_.ColoursOf(index);
    if (!checks_.OwnerDrawn() && (item.itemState & ODS_SELECTED) != 0) colours = {kHighlight, kHighlightText};
    DrawItemLine(backend_, item, exists ? checks_.Items()[static_cast<std::size_t>(index)] : std::string(), colours,
                 checks_.Font(), BoxSize() + 4);
    if (!exists) return true;
    const int size = BoxSize();
    // Centres the box: a line from 20 to 36 with a 13 pixel box gives (56 - 13) / 2 = 21.
    const int top = (item.rcItem.top + item.rcItem.bottom - size) / 2;
    RECT box{item.rcItem.left + 2, top, item.rcItem.left + 2 + size, top + size};
    UINT state = DFCS_BUTTONCHECK | DFCS_FLAT;
    if (checks_.Checked(index)) state |= DFCS_CHECKED;
    if (!checks_.Enabled()) state |= DFCS_INACTIVE;
    DrawFrameControl(item.hDC, &box, DFC_BUTTON, state);
    return true;
  }

protected:
  bool DrawsLines() const override { return true; }

  void PressedAt(int index, int x) override {
    // The limit equals the text's indent: with a 13 pixel box, x from 0 to 16 toggles and 17 does
    // not.
    if (index < 0 || x >= BoxSize() + 4) return;
    Toggle(index);
  }

  bool OwnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override {
    if (msg == WM_CHAR && wParam == ' ') {
      // With no valid index Toggle does nothing, yet Space is still consumed.
      Toggle(checks_.ItemIndex());
      result = 0;
      return true;
    }
    return ListBoxPeer::OwnMessage(msg, wParam, lParam, result);
  }

private:
  int BoxSize() const { return std::min(checks_.ItemHeight() - 2, checks_.Scale(13)); }

  void Toggle(int index) {
    if (index < 0) return;
    Report([&] { checks_.UserToggled(index); });
    InvalidateRect(window_, nullptr, FALSE);
  }

  CheckListBox& checks_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(CheckListBox& list) {
  return std::make_unique<CheckListBoxPeer>(backend_, list);
}

}  // namespace qlr::ui
