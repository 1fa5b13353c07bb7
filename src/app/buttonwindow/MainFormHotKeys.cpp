// What a pressed hot key does to the button window.
#include "app/features/FeatureServices.h"
#include "app/buttonwindow/MainForm.h"
#include "engine/KeyOutput.h"
#include "platform/VirtualKeys.h"
#include "ui/Application.h"

namespace qlr {

namespace {
constexpr int kBalloonSeconds = 10;
// After the synthetic key-ups of the modifiers, before a button's text is typed.
constexpr std::uint32_t kModifierSettleMs = 50;
}  // namespace

void TMainForm::HandleHotKey(std::int32_t id, std::intptr_t lParam) {
  HotKeyContext context;
  context.editWindowVisible = EditWindowVisible();
  context.shownGroupIsClipboard = ctx_.table.CurGroup > 0 && ShownGroup().IsClipboardGroup();
  context.newButtonAllowed = ButtonActionAllowed(ButtonAction::NewButton, ctx_.table.CurGroup);
  const HotKeyAction action = ctx_.keyTable.HandleHotKey(id, lParam, context);
  using Kind = HotKeyAction::Kind;
  switch (action.kind) {
    case Kind::None:
      return;
    case Kind::Enable:
    case Kind::Disable:
    case Kind::Balloon:
      ctx_.features.tray.ShowBalloon(kProductName, action.balloon, TrayIcon::BalloonIcon::Information, kBalloonSeconds);
      return;
    case Kind::ShowWindow:
      ResetFadeTimer();
      Show();
      return;
    case Kind::HideWindow:
      Close();
      return;
    case Kind::ShowAtMouse: {
      const Point cursor = App().CursorPos();
      SetBounds(cursor.x, cursor.y, Width(), Height());
      SetStayOnTop(true);
      ResetFadeTimer();
      Show();
      return;
    }
    case Kind::NewButton:
      NewMenuClick();
      return;
    case Kind::Search:
      ctx_.features.tools.ShowSearchWindow();
      return;
    case Kind::ShowGroup: {
      const int entry = selector_.IndexOf(ctx_.table.Groups[static_cast<std::size_t>(action.group)].Name);
      if (entry < 0) return;
      SelectGroupListEntry(entry);
      ResetFadeTimer();
      Show();
      return;
    }
    case Kind::Press: {
      // A button already typing in the running chain is not pressed again (the press refuses it);
      // the release below would only take the running text's own modifiers from it.
      if (press_->InRunningChain(action.group, action.button)) return;
      // The user's fingers are still on the modifiers of the hot key: they must not reach the
      // text that is about to be typed.
      KeyOutput& keys = engine_->keys();
      for (const std::uint8_t key : {vk::Control, vk::Shift, vk::Menu, vk::LWin}) keys.SimulateKeyUp(key);
      ctx_.platform.clock.Sleep(kModifierSettleMs);
      PressButton(action.group, action.button, "");
      return;
    }
  }
}

}  // namespace qlr
