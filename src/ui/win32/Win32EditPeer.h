#pragma once
#include "ui/Edit.h"
#include "ui/win32/Win32ChildPeer.h"

namespace qlr::ui {

// A one-line edit window: the text the user types, the password character, read-only and the
// selection. Edits with more to them (a spin edit) derive from it and make the window in their
// own constructor.
class Win32EditPeer : public Win32ChildPeer {
public:
  void Notify(WORD code) override;

protected:
  Win32EditPeer(Win32Backend& backend, Edit& edit) : Win32ChildPeer(backend, edit), edit_(edit) {}
  ChildWindowStyle Style() const override { return {"EDIT", ES_AUTOHSCROLL, WS_EX_CLIENTEDGE}; }
  void Created() override { SyncOwn(Change::Style); }
  void SyncOwn(Change what) override;

private:
  void ShowNameFitted();

  Edit& edit_;
};

}  // namespace qlr::ui
