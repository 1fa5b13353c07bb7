#pragma once
#include <cstdint>

#include "app/features/FeatureServices.h"
#include "engine/ClipboardViewerState.h"
#include "platform/WindowHandle.h"
#include "ui/Timer.h"

namespace qlr {

class TMainForm;
namespace ui {
class Application;
}

// The clipboard group's capture: while the clipboard group is shown, every text another program
// copies becomes its newest entry. The button window hears of changes as a format listener where
// the system has one, else as a member of the clipboard-viewer chain; either road starts the same
// capture a moment later, never inside the notification.
class ClipboardCapture final : public ClipboardGroup, public ClipboardViewerChain {
public:
  explicit ClipboardCapture(ui::Application& app);
  ~ClipboardCapture() override;
  ClipboardCapture(const ClipboardCapture&) = delete;
  ClipboardCapture& operator=(const ClipboardCapture&) = delete;

  // The button window: its messages bring the notifications and its clipboard group takes the texts.
  void Attach(TMainForm& form);

  void EnsureClipboardGroup(GroupTable& table) override;
  void AllowClipboardCapture() override;
  void JoinClipboardNotifications() override;
  void LeaveClipboardNotifications() override;
  void StartCopyTimer() override;

  // The paste functions' use of the viewer chain.
  void JoinViewerChain() override;
  void LeaveViewerChain() override;

  void HandleClipboardUpdate();
  void HandleDrawClipboard();
  void HandleChangeCBChain(WindowHandle removed, WindowHandle next);
  // Takes the clipboard's text as the newest entry, unless it is there already.
  void CopyFromClipboard();

  // From a notification to the capture.
  ui::Timer CopyDelayTimer;
  // Runs for a moment after start-up and after every capture; no capture happens meanwhile.
  ui::Timer CopyTimer;
  // The viewer after the button window in the chain; 0 when none or with the format listener.
  WindowHandle NextClipboardViewer = 0;

private:
  bool ShowsClipboardGroup() const;
  bool MayCapture() const;
  ClipboardViewerState& Viewer() const;

  TMainForm* form_ = nullptr;
};

}  // namespace qlr
