#pragma once
#include <windows.h>

#include "ui/ListBox.h"
#include "ui/win32/Win32ChildPeer.h"

namespace qlr::ui {

// A list box window: items, selection, scroll position, owner-drawn lines in their colours, and
// dragging the current line onto a line of this or another list box of the program.
class ListBoxPeer : public Win32ChildPeer {
public:
  void Notify(WORD code) override;
  bool DrawItem(const DRAWITEMSTRUCT& item) override;

protected:
  // Each kind of list calls Create() at the end of its own constructor.
  ListBoxPeer(Win32Backend& backend, ListBox& list) : Win32ChildPeer(backend, list), list_(list) {}

  ChildWindowStyle Style() const override;
  void Created() override;
  void SyncOwn(Change what) override;
  void AfterInput() override;
  bool OwnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

  // Whether the peer paints the lines itself.
  virtual bool DrawsLines() const { return list_.OwnerDrawn(); }
  // A press (or double click) landed on a line (-1: below the lines) at x, after the list made it
  // current.
  virtual void PressedAt(int index, int x) {
    (void)index;
    (void)x;
  }
  // The line under a point of the client area; -1 when there is none.
  int LineAt(POINT point) const;

  ListBox& list_;

private:
  void SyncMetrics();
  void SyncItems();
  void SyncSelection();
  void ReportSelection();
  void ReadTopIndex();
  void TrackDrag(POINT point);
  void EndDrag();
  // The dragged line let go at a point of this list's client area.
  void Drop(POINT point);
  // The list box of the program under a screen point, and the point in its client area.
  static ListBoxPeer* ListUnder(POINT screen, POINT& client);

  bool pressed_ = false;
  bool dragging_ = false;
  POINT pressPoint_{};
  int dragIndex_ = -1;
};

}  // namespace qlr::ui
