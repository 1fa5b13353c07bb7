#include <windows.h>
#include <commctrl.h>

#include <string>

#include "ui/LinkLabel.h"
#include "ui/win32/Win32Backend.h"
#include "ui/win32/Win32ChildPeer.h"
#include "ui/win32/Win32PeerFactory.h"

namespace qlr::ui {

namespace {

// The caption as one link of the system's link control. Its markup knows no escapes, so a "<" that
// would open a tag is shown as a look-alike; tabs and line breaks show as blanks.
std::string LinkMarkup(const std::string& caption) {
  std::string text = "<a>";
  for (const char ch : caption) {
    if (ch == '<') text += "\xAB";  // the guillemet, which cannot start a tag
    else if (ch == '\t' || ch == '\r' || ch == '\n') text += ' ';
    else text += ch;
  }
  return text + "</a>";
}

class LinkLabelPeer final : public Win32ChildPeer {
public:
  LinkLabelPeer(Win32Backend& backend, LinkLabel& link) : Win32ChildPeer(backend, link), link_(link) { Create(); }

  bool NotifyEx(const NMHDR& header, LRESULT& result) override {
    if (header.code != NM_CLICK && header.code != NM_RETURN) return false;
    Report([&] { link_.Click(); });
    result = 0;
    return true;
  }

protected:
  ChildWindowStyle Style() const override { return {"SysLink"}; }
  std::string InitialText() const override { return LinkMarkup(link_.Caption()); }
  void SyncOwn(Change what) override {
    if (what == Change::Text) SetWindowTextA(window_, LinkMarkup(link_.Caption()).c_str());
  }

private:
  LinkLabel& link_;
};

}  // namespace

std::unique_ptr<ControlPeer> Win32PeerFactory::MakePeer(LinkLabel& link) {
  return std::make_unique<LinkLabelPeer>(backend_, link);
}

}  // namespace qlr::ui
