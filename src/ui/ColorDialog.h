#pragma once
#include <array>
#include <cstdint>

namespace qlr::ui {

class Application;

// The system's colour dialog, in which the user mixes a colour of his own. It opens on Color and
// keeps the sixteen custom colours the user put into it for the next time.
class ColorDialog {
public:
  explicit ColorDialog(Application& app) : app_(app) {}

  // 0x00BBGGRR.
  std::int32_t Color = 0;
  std::array<std::uint32_t, 16> CustomColors{};

  // True when the user chose a colour with OK; Color holds it then.
  bool Execute();
  Application& App() const { return app_; }

private:
  Application& app_;
};

}  // namespace qlr::ui
