#pragma once
#include <string>
#include <string_view>

#include "app/lifecycle/ForwardedCommand.h"

namespace qlr {

// What the running program does when a second start hands over its command line.
class SecondInstanceHost {
public:
  virtual ~SecondInstanceHost() = default;
  virtual void ResetFadeTimer() = 0;
  virtual bool IsButtonWindowVisible() = 0;
  virtual void ShowAsTrayClickDoes() = 0;
  enum class BalloonIcon { Information, Error };
  virtual void ShowBalloon(std::string_view text, BalloonIcon icon) = 0;
  virtual int FindGroup(std::string_view name) = 0;
  virtual int FindButton(int group, std::string_view caption) = 0;
  virtual void PressButton(int group, int button) = 0;
  // The imported group's position in the group selector; 0 or less when nothing was imported.
  virtual int LoadGroupFromFile(std::string_view path) = 0;
  // Show the imported group, register its hot keys and save everything.
  virtual void ShowImportedGroup(int selectorIndex) = 0;
};

inline constexpr char kAlreadyRunningText[] =
    "Quillora is already running. You can click on the keyboard icon at any time to pop up the button window.";

void HandleSecondInstance(SecondInstanceHost& host, const ForwardedCommand& command);

}  // namespace qlr
