#pragma once
#include "app/buttonwindow/ButtonPress.h"

namespace qlr {

class Engine;
struct Options;

// The press operation's typing side on the typing engine. Every run starts with the user's typing
// options as they are at that moment.
class EngineRunTyper final : public RunTyper {
public:
  EngineRunTyper(Engine& engine, const Options& options) : engine_(engine), options_(options) {}

  void BeginRun() override;
  void SendString(std::string_view text, bool stepMode) override;
  void PasteString(std::string_view text) override;
  void SendBackspace() override;
  std::int32_t TypedKeyCount() const override;
  void SetTypedKeyCount(std::int32_t count) override;
  std::int32_t TypedCharCount() const override;
  std::string PendingLabel() const override;
  void RequestStop() override;

private:
  Engine& engine_;
  const Options& options_;
};

}  // namespace qlr
