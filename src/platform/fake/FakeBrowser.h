#pragma once
#include <array>
#include <optional>
#include <string>

#include "platform/Browser.h"

namespace qlr {

// Browsers of the simulated desktop, one per slot: each answers "loaded" after a scripted number
// of questions, and the user may close it.
class FakeBrowser : public Browser {
public:
  struct Slot {
    bool open = false;
    std::string address;
    int answersLeft = 0;  // questions still answered "not loaded yet"
    bool failsToAnswer = false;
  };

  bool Navigate(int slot, std::string_view address) override;
  bool CreateBrowser(int slot) override;
  std::optional<bool> IsLoaded(int slot) override;
  std::string LocationURL(int slot) override;

  std::array<Slot, 10> slots{};
  int created = 0;
  int questions = 0;
  bool canCreate = true;
  int loadAnswers = 3;  // how many questions a new navigation stays "not loaded"
};

}  // namespace qlr
