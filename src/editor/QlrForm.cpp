#include "editor/QlrForm.h"

#include "platform/HookMessageNames.h"
#include "triggers/HookKeyRelay.h"
#include "ui/Application.h"
#include "ui/Backend.h"

namespace qlr {

TQlrForm::TQlrForm(ui::Application& app, HookLibrary& hooks) : ui::Form(app, hookmsg::ReceiverClassName, "QlrForm") {
  SetCaption("Edit Button");
  HookMessage = hooks.RegisterWindowMessageA(hookmsg::HookMessageName);
  KeyMessage = hooks.RegisterWindowMessageA(hookmsg::KeyMessageName);
  RatMessage = hooks.RegisterWindowMessageA(hookmsg::RatMessageName);
  SetMessageHandler(HookMessage, [](ui::WindowMessage&) { return true; });
  SetMessageHandler(KeyMessage, [this](ui::WindowMessage& message) {
    if (KeyWindow != nullptr) {
      const auto keyData = static_cast<std::uint32_t>(message.lParam);
      App().GetBackend().PostToForm(*KeyWindow, ui::WindowMessage{RelayedKeyMessage(keyData), message.wParam, message.lParam, 0});
    }
    return true;
  });
  SetMessageHandler(RatMessage, [this](ui::WindowMessage& message) {
    if (OnHookMouse) OnHookMouse(static_cast<std::uint32_t>(message.wParam), static_cast<std::int32_t>(message.lParam));
    return true;
  });
  SetMessageHandler(kSessionChangeMessage, [this](ui::WindowMessage& message) {
    if (message.wParam == kSessionLockEvent && OnSessionLock) OnSessionLock();
    return false;
  });
}

}  // namespace qlr
