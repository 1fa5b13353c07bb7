#pragma once

namespace qlr {

// Processes the window messages that are waiting, then returns (the class library's
// Application.ProcessMessages). Long runs call it between steps so the program stays responsive.
class MessagePump {
public:
  virtual ~MessagePump() = default;
  virtual void ProcessMessages() = 0;
};

}  // namespace qlr
