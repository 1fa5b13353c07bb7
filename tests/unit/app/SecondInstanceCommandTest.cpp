/*
 * Checks how the running program reacts to the two parameters that a second start hands over.
 * ReadForwardedParameters turns them into a command, and HandleSecondInstance carries it out on a
 * host that logs its actions. One vector comparison per case therefore covers which actions ran,
 * their order and their texts. The canned answers of the host choose the branch.
 */
#include "app/lifecycle/SecondInstanceCommand.h"

#include <gtest/gtest.h>

#include <vector>

namespace qlr {
namespace {

class RecordingInstanceHost : public SecondInstanceHost {
public:
  bool visible = false;
  // LoadGroupFromFile returns this. In the cases 4 is followed by "imported 4", while 0 ends the
  // reaction right after the import call.
  int importResult = 0;
  std::vector<std::string> log;

  void ResetFadeTimer() override { log.push_back("fade"); }
  // Questions leave no entry in the log, so the cases do not pin how often or when the state is
  // asked.
  bool IsButtonWindowVisible() override { return visible; }
  void ShowAsTrayClickDoes() override { log.push_back("show"); }
  void ShowBalloon(std::string_view text, BalloonIcon icon) override {
    log.push_back(std::string(icon == BalloonIcon::Error ? "error: " : "info: ") + std::string(text));
  }
  // Any name but "Mail" answers 0, which is also the index of the scratch group. A button found
  // there must not be pressed: "Test" with "Sig" gives group 0 and button 3, yet the case expects
  // the error text.
  int FindGroup(std::string_view name) override { return name == "Mail" ? 2 : 0; }
  // The scratch group 0 holds the edit window's test button "Sig" too.
  int FindButton(int group, std::string_view caption) override { return (group == 2 || group == 0) && caption == "Sig" ? 3 : -1; }
  void PressButton(int group, int button) override {
    log.push_back("press " + std::to_string(group) + "," + std::to_string(button));
  }
  int LoadGroupFromFile(std::string_view path) override {
    log.push_back("import " + std::string(path));
    return importResult;
  }
  void ShowImportedGroup(int index) override { log.push_back("imported " + std::to_string(index)); }
};

TEST(SecondInstanceCommand, Reactions) {
  struct Case {
    std::string first, second;
    bool visible;
    int importResult;
    std::vector<std::string> log;
  };
  const std::string info = std::string("info: ") + kAlreadyRunningText;
  const Case cases[] = {
      {"", "", false, 0, {"fade", "show", info}},
      {"", "", true, 0, {"fade", info}},
      {"Mail", "Sig", true, 0, {"fade", "press 2,3"}},
      {"Mail", "Nope", true, 0, {"fade", "error: Command Line Error\n\nNope button not found in Mail group."}},
      {"Test", "Sig", true, 0, {"fade", "error: Command Line Error\n\nSig button not found in Test group."}},
      {"C:\\g,x.qgf", "", true, 4, {"fade", "import C:\\g,x.qgf", "imported 4"}},
      {"C:\\bad.qgf", "", true, 0, {"fade", "import C:\\bad.qgf"}},
  };
  for (const auto& c : cases) {
    RecordingInstanceHost host;
    host.visible = c.visible;
    host.importResult = c.importResult;
    HandleSecondInstance(host, ReadForwardedParameters(c.first, c.second));
    EXPECT_EQ(host.log, c.log) << c.first << " | " << c.second;
  }
}

}  // namespace
}  // namespace qlr
