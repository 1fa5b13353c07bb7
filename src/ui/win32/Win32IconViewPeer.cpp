/*
 * Shows a system icon or the program's own in a static control. Creation and later icon changes
 * both go through SyncOwn, which looks up the handle for the control's present icon and sends it
 * to the window.
 */
#include "ui/IconView.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ProgramIcon.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

LPCSTR IconId(SystemIcon icon) {
  switch (icon) {
    case SystemIcon::Warning:
      return IDI_WARNING;
    case SystemIcon::Error:
      return IDI_ERROR;
    case SystemIcon::Information:
      return IDI_INFORMATION;
    case SystemIcon::Question:
      return IDI_QUESTION;
    case SystemIcon::Application:
    case SystemIcon::None:
      break;
  }
  return nullptr;
}

class IconViewPeer final : public Win32ChildPeer {
public:
  IconViewPeer(Win32Backend& backend, IconView& icon) : Win32ChildPeer(backend, icon), icon_(icon) { Create(); }

protected:
  ChildWindowStyle Style() const override { return {"STATIC", SS_ICON}; }
  std::string InitialText() const override { return {}; }
  void Created() override { SyncOwn(Change::Icon); }
  void SyncOwn(Change what) override {
    if (what != Change::Icon) return;
    SendMessageA(window_, STM_SETICON, reinterpret_cast<WPARAM>(LoadedIcon()), 0);
  }

private:
  // Application is answered first, because IconId has no system id for it. None gives a null
  // handle, which is still sent, so the window stops showing the icon it had before.
  HICON LoadedIcon() const {
    if (icon_.Icon() == SystemIcon::Application) return ProgramIcon(backend_.Instance(), false);
    LPCSTR id = IconId(icon_.Icon());
    return id != nullptr ? LoadIconA(nullptr, id) : nullptr;
  }

  IconView& icon_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(IconView& icon) {
  return std::make_unique<IconViewPeer>(backend_, icon);
}

}  // namespace qlr::ui
