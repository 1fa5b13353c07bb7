#pragma once
#include "ui/Control.h"

namespace qlr::ui {

// Application: the program's own icon.
enum class SystemIcon { None, Warning, Error, Information, Question, Application };

// One of the system's standard 32-pixel icons, or the program's own.
class IconView : public Control {
public:
  IconView(Form& owner, std::string name);
  std::unique_ptr<ControlPeer> MakePeer(PeerFactory& factory) override;

  SystemIcon Icon() const { return icon_; }
  void SetIcon(SystemIcon icon);

private:
  SystemIcon icon_ = SystemIcon::None;
};

}  // namespace qlr::ui
