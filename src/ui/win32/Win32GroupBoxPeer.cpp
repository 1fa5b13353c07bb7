#include "ui/GroupBox.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// A container window (its children's notifications reach them) with the system's group frame
// inside it, below every child.
class GroupBoxPeer final : public Win32ChildPeer {
public:
  GroupBoxPeer(Win32Backend& backend, GroupBox& box) : Win32ChildPeer(backend, box), box_(box) { Create(); }

protected:
  // Not clipping its children: the frame window paints no background of its own, so the box
  // paints it beneath.
  ChildWindowStyle Style() const override { return {Win32Backend::kContainerClass, 0, WS_EX_CONTROLPARENT}; }
  std::string InitialText() const override { return {}; }

  void Created() override {
    frame_ = CreateWindowExA(0, "BUTTON", box_.Caption().c_str(), WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_GROUPBOX, 0,
                             0, box_.Width(), box_.Height(), window_, nullptr, backend_.Instance(), nullptr);
    SendMessageA(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(backend_.FontHandle(box_.Font())), TRUE);
    EnableWindow(frame_, box_.Enabled());
  }

  void SyncOwn(Change what) override {
    if (frame_ == nullptr) return;
    switch (what) {
      case Change::Text:
        SetWindowTextA(window_, "");
        SetWindowTextA(frame_, box_.Caption().c_str());
        break;
      case Change::Bounds:
      case Change::Parent:
        MoveWindow(frame_, 0, 0, box_.Width(), box_.Height(), TRUE);
        break;
      case Change::Font:
        SendMessageA(frame_, WM_SETFONT, reinterpret_cast<WPARAM>(backend_.FontHandle(box_.Font())), TRUE);
        break;
      case Change::Enabled:
        // A disabled box takes no input for its controls either; its frame shows it.
        EnableWindow(frame_, box_.Enabled());
        break;
      default:
        break;
    }
  }

private:
  GroupBox& box_;
  HWND frame_ = nullptr;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(GroupBox& box) {
  return std::make_unique<GroupBoxPeer>(backend_, box);
}

}  // namespace qlr::ui
