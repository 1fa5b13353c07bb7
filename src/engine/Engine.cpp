#include "engine/Engine.h"

#include "engine/Interpreter.h"
#include "engine/SavedVariables.h"
#include "engine/UserVariables.h"
#include "platform/SharedDialogs.h"
#include "engine/KeyOutput.h"
#include "engine/RunDialogs.h"
#include "engine/RunWaits.h"
#include "engine/TypingHost.h"
#include "platform/VirtualKeys.h"

namespace qlr {
namespace {

// Stand-ins until the owner connects the real ones: every box is cancelled, nothing is kept.
class CancellingDialogs : public SharedDialogs {
public:
  ModalResult MyMessageDlg(std::string_view, MsgDlgType, MsgDlgButtons, int) override { return mrCancel; }
  bool InputQuery(std::string_view, std::string_view, std::string&) override { return false; }
  bool PlainQuery(std::string_view, std::string_view, std::string&) override { return false; }
  bool InputQueryPos(std::string_view, std::string_view, std::string&) override { return false; }
  bool InputCheckPos(std::string_view, std::string_view, std::string_view, std::string&, bool&) override {
    return false;
  }
  ModalResult ShowListWindow(const ListWindowRequest&, std::string&, std::vector<int>&) override { return mrAbort; }
};

class NoSavedVariables : public SavedVariables {
public:
  std::optional<std::string> Load(std::string_view) override { return std::nullopt; }
  bool Save(std::string_view, std::string_view) override { return true; }
  void Delete(std::string_view) override {}
};

class NoUserVariables : public UserVariables {
public:
  int FindUserVar(std::string_view) override { return 0; }
  std::string Text(int) override { return {}; }
  void SetText(int, std::string) override {}
  int AddUserVar(std::string_view) override { return 0; }
};

// The constructor stores the addresses of these objects, so they must outlive every engine; they
// hold no data and can be shared.
CancellingDialogs cancellingDialogs;
NoSavedVariables noSavedVariables;
NoUserVariables noUserVariables;

}  // namespace

// KeyOutput and Interpreter receive an engine whose construction is not finished, so their
// constructors must not rely on members that are set later.
Engine::Engine(Platform& platform, TypingHost host)
    : platform_(platform),
      host_(host),
      keys_(std::make_unique<KeyOutput>(*this)),
      interpreter_(std::make_unique<Interpreter>(*this)),
      dialogs_(&cancellingDialogs),
      savedVariables_(&noSavedVariables),
      userVariables_(&noUserVariables),
      randomState_(platform.clock.GetTickCount()) {
  Format = ProgramFormatSettings(platform.locale.GetUserFormatSettings());
  // Captures this: the engine must stay at one address while Vars can call back.
  Vars.LimitReached = [this] { StopForTooLongValue(); };
}

// Defined here, where KeyOutput and Interpreter are complete types, as unique_ptr needs to delete
// them.
Engine::~Engine() = default;

void Engine::SendString(std::string_view text, bool stepMode) { interpreter_->SendString(text, stepMode); }

void Engine::BeginRun() {
  // Must precede the reset, or the last run's count would be lost.
  LastTypedKeyCount = TypedKeyCount;
  TypedKeyCount = 0;
  TypedCharCount = 0;
  SpeedOverride = 0;
  PendingLabel.clear();
  StopTyping = false;
  // A run that failed earlier may have left these set.
  AltHeld = false;
  CtrlHeld = false;
  ShiftHeld = false;
  CodeMode = false;
  // An Esc or Pause pressed earlier in another program must not stop this run at its first step.
  ForgetStopKeyPresses(*this);
}

void Engine::SeedRandom(std::uint32_t seed) { randomState_ = seed; }

// Returns 1 to n, and 1 for n below 1; the state advances in either case.
std::int32_t Engine::Random(std::int32_t n) {
  // The classic linear congruential generator: the high half of state * n is uniform in 0..n-1.
  randomState_ = randomState_ * 0x08088405u + 1;
  if (n < 1) return 1;
  // The product needs 64 bits. With n = 6 and a state of 0x80000000 the high half is 3, so the
  // result is 4.
  const auto draw = static_cast<std::uint32_t>((std::uint64_t{randomState_} * static_cast<std::uint32_t>(n)) >> 32);
  return static_cast<std::int32_t>(draw) + 1;
}

void Engine::HaltTyping() { host_.run.HaltTyping(); }

void Engine::StopForTooLongValue() {
  StopAtLimit("a variable would have grown beyond " + std::to_string(VarTable::MaxValueLength) + " characters (" +
              std::to_string(VarTable::MaxTotalLength) + " for all variables together).");
}

void Engine::StopAtLimit(std::string_view reason) {
  // Set even when no run is active; the next BeginRun clears it.
  StopTyping = true;
  if (!IsRunning()) return;
  HaltTyping();
  ShowRunMessage(*this,
                 "Typing has been stopped because " + std::string(reason) + "\n\nButton: " + host_.buttons.RunningButtonCaption() +
                     "\nGroup:  " + host_.buttons.RunningGroupName(),
                 MsgDlgType::mtInformation, mbOK);
}

// The host's blink timer serves as the sign of a run: while it is off, StopAtLimit shows no
// message.
bool Engine::IsRunning() const { return host_.run.IsBlinkTimerEnabled(); }

}  // namespace qlr
