#pragma once
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/Engine.h"
#include "engine/StandaloneTypingHost.h"
#include "platform/fake/SimulatedDesktop.h"

namespace qlr {

// The key events of a recording as a short text: "+" down, "-" up, the key's name, "*" for an
// extended key; user keys are marked with "!". Example: "+Shift +A -A -Shift".
std::string DescribeKeyEvents(const std::vector<FakeKeyEvent>& events);
std::string KeyDisplayName(std::uint8_t vk);

// The engine on the simulated desktop, typing into a focused editor window of another program
// that is the target window.
class TypingFixture : public ::testing::Test {
protected:
  TypingFixture();

  // One run as the press operation starts it: reset, blink timer on, the text interpreted.
  void Type(std::string_view text, bool stepMode = false);
  // What arrived in the editor window.
  std::string Typed() const;
  // The key events sent so far, described.
  std::string Events() const;

  SimulatedDesktop sim;
  FakeWindow& target;
  StandaloneTypingHost host;
  Engine engine{sim.platform(), host};
};

}  // namespace qlr
