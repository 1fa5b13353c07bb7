#include "editor/QlrForm.h"

#include "triggers/HookMessageNames.h"

namespace qlr {

TQlrForm::TQlrForm(ui::Application& app, HookLibrary& hooks) : ui::Form(app, hookmsg::ReceiverClassName, "QlrForm") {
  SetCaption("Edit Button");
  HookMessage = hooks.RegisterWindowMessageA(hookmsg::HookMessageName);
  KeyMessage = hooks.RegisterWindowMessageA(hookmsg::KeyMessageName);
  RatMessage = hooks.RegisterWindowMessageA(hookmsg::RatMessageName);
  SetMessageHandler(HookMessage, [](ui::WindowMessage&) { return true; });
  SetMessageHandler(KeyMessage, [this](ui::WindowMessage& message) {
    if (OnHookKey) OnHookKey(static_cast<std::uint32_t>(message.wParam), static_cast<std::uint32_t>(message.lParam));
    return true;
  });
  SetMessageHandler(RatMessage, [this](ui::WindowMessage& message) {
    if (OnHookMouse) OnHookMouse(static_cast<std::uint32_t>(message.wParam), static_cast<std::int32_t>(message.lParam));
    return true;
  });
}

}  // namespace qlr
