/*
 * Runs ForwardToRunningInstance in a simulated session, without real windows or real waiting. The
 * clock moves when the forwarder sleeps, and the fake instance shows its window once that clock
 * reaches a set time. Texts travel as atoms: the forwarder adds them and sends one system command,
 * and the fake decodes it with ReceiveForwardedCommand, so sender and receiver are tested as a
 * pair. Atoms still in the map afterwards were not cleaned up.
 */
#include "app/lifecycle/SecondInstanceForwarder.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace qlr {
namespace {

class ManualClock : public Clock {
public:
  std::uint32_t now = 0;
  // Moves the time on instead of waiting; without this a window that appears later than 0 ms would
  // never be found.
  void Sleep(std::uint32_t ms) override { now += ms; }
  std::uint32_t GetTickCount() override { return now; }
  double Now() override { return 0; }
  FileTime FileTimeToLocalFileTime(FileTime utc) override { return utc; }
};

// A session in which the first program's window appears after a while.
class FakeInstance : public Instance {
public:
  explicit FakeInstance(ManualClock& clock) : clock_(clock) {}
  std::uint32_t windowAppearsAt = 0;  // ms; UINT32_MAX: never
  std::map<std::uint16_t, std::string> atoms;
  std::vector<std::string> received;  // the parameters the running program read, "first|second"
  int failAtomAt = 0;                  // the nth atom (1-based) cannot be made; 0: none fails

  bool CreateInstanceMarker() override { return false; }
  WindowHandle FindRunningButtonWindow() const { return clock_.now >= windowAppearsAt ? 42 : 0; }
  std::uint16_t GlobalAddAtomA(std::string_view text) override {
    // The counter rises before the comparison, so the first atom is number 1 and a failAtomAt of 0
    // never matches.
    if (++added_ == failAtomAt) return 0;
    // Windows numbers string atoms from 0xC000 up; the first one here is 0xC001. A deleted number
    // is not used again.
    const auto atom = static_cast<std::uint16_t>(0xC000 + added_);
    atoms[atom] = std::string(text);
    return atom;
  }
  void GlobalDeleteAtom(std::uint16_t atom) override { atoms.erase(atom); }
  std::string GlobalGetAtomNameA(std::uint16_t atom) override { return atoms[atom]; }
  void SendSysCommand(WindowHandle window, std::uint32_t code, std::uint32_t lParam) override {
    EXPECT_EQ(window, 42u);
    EXPECT_EQ(code, kSecondInstanceCommand);
    // The command is decoded inside the send, before the forwarder regains control, so its atoms
    // must still exist at this moment.
    const ForwardedCommand command = ReceiveForwardedCommand(*this, lParam);
    // An import carries just a path; the added "|" gives it the same "first|second" shape as a
    // button command.
    received.push_back(command.kind == ForwardKind::Import ? command.path + "|"
                                                            : command.group + "|" + command.caption);
  }

private:
  ManualClock& clock_;
  int added_ = 0;
};

// The lambda holds a reference, so the instance must outlive the finder. Each call asks again,
// which lets the answer change as the clock moves on.
ButtonWindowFinder Finder(const FakeInstance& instance) {
  return [&instance] { return instance.FindRunningButtonWindow(); };
}

TEST(SecondInstanceForwarder, DeliversAndCleansUp) {
  ManualClock clock;
  FakeInstance instance(clock);
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), "Mail", "Sig"), ForwardResult::Delivered);
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), "", ""), ForwardResult::Delivered);
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), "Work", "B,"), ForwardResult::Delivered);
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), "C:\\a,b.qgf", ""), ForwardResult::Delivered);
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), "", "Sig"), ForwardResult::Delivered);
  EXPECT_EQ(instance.received, (std::vector<std::string>{"Mail|Sig", "|", "Work|B,", "C:\\a,b.qgf|", "|Sig"}));
  EXPECT_TRUE(instance.atoms.empty());
}

TEST(SecondInstanceForwarder, WaitsForAFirstInstanceThatIsStillStarting) {
  ManualClock clock;
  FakeInstance instance(clock);
  instance.windowAppearsAt = 1200;
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), "Mail", "Sig"), ForwardResult::Delivered);
  EXPECT_EQ(instance.received.size(), 1u);

  ManualClock later;
  FakeInstance never(later);
  never.windowAppearsAt = UINT32_MAX;
  EXPECT_EQ(ForwardToRunningInstance(never, later, Finder(never), "Mail", "Sig"), ForwardResult::NoRunningWindow);
  // The forwarder may give up no earlier than the limit, and at most one retry pause after it,
  // since the limit can pass during a pause.
  EXPECT_GE(later.now, kFindRunningWindowMs);
  EXPECT_LE(later.now, kFindRunningWindowMs + kFindRetryMs);
}

TEST(SecondInstanceForwarder, TooLongIsReportedNotSentAsEmpty) {
  ManualClock clock;
  FakeInstance instance(clock);
  // The fake takes texts of any length, so the refusal of 300 characters has to come from the
  // forwarder itself.
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), std::string(300, 'p'), ""), ForwardResult::TooLong);
  EXPECT_TRUE(instance.received.empty());
}

TEST(SecondInstanceForwarder, AnAtomThatCannotBeMadeSendsNothingAndLeavesNoAtom) {
  ManualClock clock;
  FakeInstance instance(clock);
  // The first atom is made and the second fails, so one atom already exists when the forwarder
  // gives up and has to be deleted again.
  instance.failAtomAt = 2;
  EXPECT_EQ(ForwardToRunningInstance(instance, clock, Finder(instance), "Mail", "Sig"), ForwardResult::TooLong);
  EXPECT_TRUE(instance.received.empty());
  EXPECT_TRUE(instance.atoms.empty());
}

}  // namespace
}  // namespace qlr
