#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "editor/MouseRecorder.h"
#include "ui/Timer.h"

namespace qlr {

class Clock;
class HookLibrary;
class Mouse;
struct Options;
namespace ui {
class Application;
}

// What recording asks of the edit window.
class RecordingView {
public:
  virtual ~RecordingView() = default;
  // The controls while recording runs or not: "Stop" or "Record" with its hint, the options
  // button, the memo (disabled while the user types elsewhere) and where the focus goes.
  virtual void ShowRecording(bool recording) = 0;
  virtual std::string WindowCaption() const = 0;
  virtual void SetWindowCaption(const std::string& caption) = 0;
  // A recorded mouse item into the memo, as every item goes in.
  virtual void InsertRecordedItem(std::string_view item) = 0;
  // A recorded key, posted to the memo as its own key message, so it takes the memo's key road.
  virtual void PostKeyToMemo(bool keyUp, std::uint32_t key, std::uint32_t keyData) = 0;
  // The edit window's screen rectangle: the mouse there is not recorded.
  virtual Rect WindowRect() const = 0;
  virtual std::size_t MemoLength() const = 0;
  virtual void SetStatusText(const std::string& text) = 0;
};

// Recording of keys and mouse in the edit window. While it runs, the keys of the session go on
// to the memo as key messages (with "Record Keyboard"), the mouse hook runs (with "Record
// Mouse") and its events become mouse items, with the pauses between them ("Record Delays").
// It stops at the user's Stop, when another window of the program becomes active, when the edit
// window closes or goes, and by itself when the memo is full.
class RecordingController {
public:
  struct Parts {
    ui::Application& app;
    HookLibrary& hooks;
    Options& options;
    Clock& clock;
    Mouse& mouse;
    RecordingView& view;
  };
  // The most the memo holds while recording; reaching it stops the recording. Ten minutes of
  // quick typing need about a third of it.
  static constexpr std::size_t kTextLimit = 65536;
  static constexpr unsigned kWheelRestMs = 500;

  explicit RecordingController(Parts parts);
  RecordingController(const RecordingController&) = delete;
  RecordingController& operator=(const RecordingController&) = delete;

  bool Recording() const { return recording_; }
  // "Record" starts, "Stop" stops.
  void RecordButtonClick();
  void Stop();

  // A key event of the session from the hook library, after it went on to the shortcut keys.
  void HookKey(std::uint32_t key, std::uint32_t keyData);
  // A mouse event of the session from the hook library.
  void HookMouse(std::uint32_t message, std::uint32_t data);

  ui::Timer DblClickTimer;
  ui::Timer WheelTimer;

private:
  void Start();
  void Apply(const RecordedMouse& recorded);
  void Change(ui::Timer& timer, TimerChange change);
  // False, and the recording stopped, when the memo has no room for more.
  bool RoomLeft();

  Parts parts_;
  MouseRecorder mouse_;
  bool recording_ = false;
  std::string savedCaption_;
};

}  // namespace qlr
