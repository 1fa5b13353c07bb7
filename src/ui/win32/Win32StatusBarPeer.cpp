#include <windows.h>
#include <commctrl.h>

#include <vector>

#include "ui/StatusBar.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The system's status bar, placed where the control's bounds say rather than where it would put
// itself.
class StatusBarPeer final : public Win32ChildPeer {
public:
  StatusBarPeer(Win32Backend& backend, StatusBar& bar) : Win32ChildPeer(backend, bar), bar_(bar) { Create(); }

protected:
  ChildWindowStyle Style() const override { return {STATUSCLASSNAMEA, CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER}; }
  std::string InitialText() const override { return {}; }
  void Created() override { ShowAll(); }
  void SyncOwn(Change what) override {
    if (what == Change::Items || what == Change::Style || what == Change::Text || what == Change::Font) ShowAll();
  }

private:
  void ShowAll() {
    SendMessageA(window_, SB_SIMPLE, bar_.SimplePanel() || bar_.PanelCount() == 0, 0);
    std::string simple = StatusBar::Shown(bar_.SimpleText());
    SendMessageA(window_, SB_SETTEXTA, SB_SIMPLEID, reinterpret_cast<LPARAM>(simple.c_str()));
    if (bar_.PanelCount() == 0) return;
    // Each part is given by its right edge; the last one reaches the end of the bar.
    std::vector<int> edges;
    int right = 0;
    for (int i = 0; i < bar_.PanelCount(); ++i) {
      right += bar_.PanelWidth(i);
      edges.push_back(i + 1 == bar_.PanelCount() ? -1 : right);
    }
    SendMessageA(window_, SB_SETPARTS, edges.size(), reinterpret_cast<LPARAM>(edges.data()));
    for (int i = 0; i < bar_.PanelCount(); ++i) {
      const std::string text = StatusBar::Shown(bar_.PanelText(i));
      SendMessageA(window_, SB_SETTEXTA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.c_str()));
    }
  }

  StatusBar& bar_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(StatusBar& bar) {
  return std::make_unique<StatusBarPeer>(backend_, bar);
}

}  // namespace qlr::ui
