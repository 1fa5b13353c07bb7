#pragma once
#include "platform/MessagePump.h"

namespace qlr {

// Dispatches the messages waiting in this thread's queue and returns.
class Win32MessagePump final : public MessagePump {
public:
  void ProcessMessages() override;
};

}  // namespace qlr
