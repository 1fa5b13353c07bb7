/*
 * Keeps a system list box and its ListBox in step, in both directions. The Sync methods push
 * items, selection and scroll position into the window; ReportSelection and ReadTopIndex carry
 * back what the user did. Mouse messages pass through OwnMessage, which records a press, lets
 * TrackDrag turn it into a drag once the pointer has moved far enough, and on release ends the
 * drag before Drop hands the line to the list under the pointer. The drag state lives in the
 * source peer, while the target is looked up again from the screen position on each move and at
 * the drop.
 */
#include "ui/win32/Win32ListBoxPeer.h"

#include <cstdlib>
#include <vector>

#include "ui/CellText.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ItemDrawing.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

// While syncing_ is set, notifications are ignored, so they are not reported as the user's doing.
// A selection change is stored in the list before Click runs, so a click handler reads the new
// selection.
void ListBoxPeer::Notify(WORD code) {
  if (syncing_) return;
  if (code == LBN_SELCHANGE) {
    ReportSelection();
    Report([&] { list_.Click(); });
  } else if (code == LBN_DBLCLK) {
    Report([&] { list_.HandleDblClick(); });
  }
}

bool ListBoxPeer::DrawItem(const DRAWITEMSTRUCT& item) {
  if (!DrawsLines()) return false;
  // For an empty list the system sends an item id of all ones, which becomes -1 here. Such a line
  // is painted with empty text, and ColoursOf receives the -1 too.
  const int index = static_cast<int>(item.itemID);
  const bool exists = index >= 0 && index < list_.Count();
  DrawItemLine(backend_, item, exists ? list_.Items()[static_cast<std::size_t>(index)] : std::string(),
               list_.ColoursOf(index), list_.Font(), 0, list_.CentredLines());
  return true;
}

ChildWindowStyle ListBoxPeer::Style() const {
  DWORD style = LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL;
  if (list_.MultiSelect()) style |= LBS_EXTENDEDSEL;
  if (list_.Columns() > 1) style |= LBS_MULTICOLUMN | WS_HSCROLL;
  // LBS_HASSTRINGS makes an owner-drawn window keep its own copy of the text. Without it,
  // LB_ADDSTRING would store the bare pointer, which dangles as soon as the string in SyncItems
  // goes away.
  if (DrawsLines()) style |= LBS_OWNERDRAWFIXED | LBS_HASSTRINGS;
  return {"LISTBOX", style, WS_EX_CLIENTEDGE};
}

void ListBoxPeer::Created() {
  SyncMetrics();
  SyncItems();
}

void ListBoxPeer::SyncOwn(Change what) {
  switch (what) {
    case Change::Items:
      SyncItems();
      break;
    case Change::Selection:
      SyncSelection();
      break;
    case Change::Scroll:
      // The window limits the top line to what it can scroll to, so the position it settled on is
      // read back.
      SendMessageA(window_, LB_SETTOPINDEX, static_cast<WPARAM>(list_.TopIndex()), 0);
      ReadTopIndex();
      break;
    case Change::Checked:
      InvalidateRect(window_, nullptr, TRUE);
      break;
    case Change::Style:
      // Multiple selection, columns and owner drawing are fixed when the window is made.
      Recreate();
      break;
    default:
      break;
  }
}

// A list box sends its parent no notification for scrolling, so the position is read after input
// instead.
void ListBoxPeer::AfterInput() { ReadTopIndex(); }

// A width of 300 with 3 columns gives columns of 100 pixels. A single column needs no width, and
// the test also keeps a count of zero out of the division.
void ListBoxPeer::SyncMetrics() {
  SendMessageA(window_, LB_SETITEMHEIGHT, 0, list_.ItemHeight());
  if (list_.Columns() > 1) SendMessageA(window_, LB_SETCOLUMNWIDTH, list_.Width() / list_.Columns(), 0);
}

void ListBoxPeer::SyncItems() {
  // Redrawing is off while the lines are refilled, to avoid flicker. Turning it on again does not
  // repaint by itself, hence the InvalidateRect. The selection comes last because LB_RESETCONTENT
  // has dropped it along with the lines.
  SendMessageA(window_, WM_SETREDRAW, FALSE, 0);
  SendMessageA(window_, LB_RESETCONTENT, 0, 0);
  for (const std::string& item : list_.Items()) {
    const std::string shown = ShownOnOneLine(item);
    SendMessageA(window_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(shown.c_str()));
  }
  SyncMetrics();
  SendMessageA(window_, LB_SETTOPINDEX, static_cast<WPARAM>(list_.TopIndex()), 0);
  SendMessageA(window_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(window_, nullptr, TRUE);
  SyncSelection();
}

// LB_SETCURSEL works only on single-selection lists, where an index of -1 clears the selection.
// With multiple selection each line is set on its own, and the caret is placed afterwards because
// LB_SETSEL may move it.
void ListBoxPeer::SyncSelection() {
  if (!list_.MultiSelect()) {
    SendMessageA(window_, LB_SETCURSEL, static_cast<WPARAM>(list_.ItemIndex()), 0);
    return;
  }
  for (int i = 0; i < list_.Count(); ++i) SendMessageA(window_, LB_SETSEL, list_.Selected(i), i);
  if (list_.ItemIndex() >= 0) SendMessageA(window_, LB_SETCARETINDEX, static_cast<WPARAM>(list_.ItemIndex()), FALSE);
}

// With multiple selection the reported index is the caret line, which need not be selected itself.
// With single selection and no current line the window answers -1, so the index is -1 and no flag
// is set.
void ListBoxPeer::ReportSelection() {
  std::vector<bool> selection(static_cast<std::size_t>(list_.Count()), false);
  int index = -1;
  if (list_.MultiSelect()) {
    for (int i = 0; i < list_.Count(); ++i) {
      selection[static_cast<std::size_t>(i)] = SendMessageA(window_, LB_GETSEL, static_cast<WPARAM>(i), 0) > 0;
    }
    index = static_cast<int>(SendMessageA(window_, LB_GETCARETINDEX, 0, 0));
  } else {
    index = static_cast<int>(SendMessageA(window_, LB_GETCURSEL, 0, 0));
    if (index >= 0 && index < list_.Count()) selection[static_cast<std::size_t>(index)] = true;
  }
  list_.UserSelected(index, std::move(selection));
}

void ListBoxPeer::ReadTopIndex() {
  list_.UserScrolledTo(static_cast<int>(SendMessageA(window_, LB_GETTOPINDEX, 0, 0)));
}

// LB_ITEMFROMPOINT answers with the nearest line in the low word, and a nonzero high word means
// the point lay outside the client area. That case must be dropped, or a point beside the list
// would count as a hit.
int ListBoxPeer::LineAt(POINT point) const {
  if (list_.Count() == 0) return -1;
  const LRESULT found = SendMessageA(window_, LB_ITEMFROMPOINT, 0, MAKELPARAM(point.x, point.y));
  if (HIWORD(found) != 0) return -1;
  const int index = LOWORD(found);
  return index < list_.Count() ? index : -1;
}

bool ListBoxPeer::OwnMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
  // The casts to short keep the sign: 0xFFFF is -1, a point just left of or above the client area,
  // which occurs while the mouse is captured. For WM_KEYDOWN and WM_CAPTURECHANGED lParam holds no
  // position and the point is not used.
  const POINT point{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
  switch (msg) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK: {
      // The list makes the line current first; what the press means comes after.
      result = CallOriginal(msg, wParam, lParam);
      // The window may be gone once the original procedure has run; nothing below may touch it
      // then.
      if (window_ == nullptr) return true;
      ReportSelection();
      const int index = LineAt(point);
      PressedAt(index, point.x);
      // A quick second press (a double click to the system) may begin a drag as well.
      if (list_.DragEnabled() && index >= 0) {
        pressed_ = true;
        pressPoint_ = point;
        dragIndex_ = index;
      }
      return true;
    }
    case WM_MOUSEMOVE:
      // While the button is down on a list that drags, the pointer drags the line rather than
      // widening the selection.
      if (!pressed_) return false;
      TrackDrag(point);
      result = 0;
      return true;
    case WM_LBUTTONUP: {
      if (!pressed_) return false;
      // The drag ends before the list ends its own tracking, which lets go of the mouse.
      const bool wasDragging = dragging_;
      EndDrag();
      result = CallOriginal(msg, wParam, lParam);
      if (wasDragging) Drop(point);
      return true;
    }
    case WM_CAPTURECHANGED:
      // lParam is the window gaining the mouse. SetCapture in TrackDrag can raise this message for
      // the list itself, and without the comparison a drag would end as it began.
      if (pressed_ && reinterpret_cast<HWND>(lParam) != window_) EndDrag();
      return false;
    case WM_KEYDOWN:
      if (dragging_ && wParam == VK_ESCAPE) {
        EndDrag();
        result = 0;
        return true;
      }
      return false;
    default:
      return false;
  }
}

void ListBoxPeer::TrackDrag(POINT point) {
  if (!dragging_) {
    // The press stays a press until one axis exceeds the system's drag distance: with a limit of
    // 4, a move of 4 pixels does nothing and 5 starts the drag.
    if (std::abs(point.x - pressPoint_.x) <= GetSystemMetrics(SM_CXDRAG) &&
        std::abs(point.y - pressPoint_.y) <= GetSystemMetrics(SM_CYDRAG)) {
      return;
    }
    dragging_ = true;
    SetCapture(window_);
  }
  POINT screen = point;
  ClientToScreen(window_, &screen);
  POINT client{};
  ListBoxPeer* target = ListUnder(screen, client);
  bool accepted = false;
  if (target != nullptr) {
    control_.App().Dispatch([&] { accepted = target->list_.AcceptsDrop(list_, dragIndex_, client.y); });
  }
  SetCursor(LoadCursorA(nullptr, accepted ? IDC_SIZENS : IDC_NO));
}

// The flags are cleared before ReleaseCapture, which sends WM_CAPTURECHANGED straight back into
// OwnMessage; with pressed_ false that call does nothing. dragIndex_ keeps its value because Drop
// reads it after this.
void ListBoxPeer::EndDrag() {
  const bool wasDragging = dragging_;
  pressed_ = false;
  dragging_ = false;
  if (!wasDragging) return;
  if (GetCapture() == window_) ReleaseCapture();
  SetCursor(LoadCursorA(nullptr, IDC_ARROW));
}

void ListBoxPeer::Drop(POINT point) {
  POINT screen = point;
  ClientToScreen(window_, &screen);
  POINT client{};
  ListBoxPeer* target = ListUnder(screen, client);
  if (target == nullptr) return;
  ListBox& source = list_;
  const int index = dragIndex_;
  Report([&] { target->list_.UserDropped(source, index, client.y); });
}

ListBoxPeer* ListBoxPeer::ListUnder(POINT screen, POINT& client) {
  HWND under = WindowFromPoint(screen);
  // Only our own windows carry a peer in their user data; another program's may hold anything there.
  DWORD process = 0;
  if (under == nullptr || GetWindowThreadProcessId(under, &process) == 0 || process != GetCurrentProcessId()) {
    return nullptr;
  }
  // The cast gives null for a control of another kind, so only list boxes can be targets, the
  // source list included. The target's top line is read afresh so that its list knows the scroll
  // position when it is given a y coordinate.
  auto* target = dynamic_cast<ListBoxPeer*>(ChildFrom(under));
  if (target == nullptr) return nullptr;
  client = screen;
  ScreenToClient(under, &client);
  target->ReadTopIndex();
  return target;
}

namespace {

// Create() is called here rather than in the base constructor, where virtual calls such as Style()
// would not yet reach a derived class's overrides.
class PlainListBoxPeer final : public ListBoxPeer {
public:
  PlainListBoxPeer(Win32Backend& backend, ListBox& list) : ListBoxPeer(backend, list) { Create(); }
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(ListBox& list) {
  return std::make_unique<PlainListBoxPeer>(backend_, list);
}

}  // namespace qlr::ui
