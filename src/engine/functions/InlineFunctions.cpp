#include "engine/functions/InlineFunctions.h"

#include "base/ScopeExit.h"
#include "engine/Engine.h"
#include "engine/TypingHost.h"

namespace qlr::InlineFunctions {

void Undo(Engine& engine, ItemContext&) {
  engine.TypedKeyCount = engine.LastTypedKeyCount;
  engine.host().run.UndoTyping(engine);
  engine.LastTypedKeyCount = 0;
}

void Hide(Engine& engine, ItemContext&) { engine.host().window.HideButtonWindow(); }

void Show(Engine& engine, ItemContext&) { engine.host().window.ShowButtonWindow(); }

void Exit(Engine& engine, ItemContext&) {
  // The blink timer stays on: the run counts as finished, not stopped.
  engine.StopTyping = true;
}

void Comment(Engine& engine, ItemContext&) { engine.platform().clock.Sleep(1); }

void Code(Engine& engine, ItemContext& item) { DoCodeBlock(engine, item.argument); }

void Type(Engine& engine, ItemContext& item) { DoType(engine, item.argument); }

void DoCodeBlock(Engine& engine, std::string_view text) {
  engine.CodeMode = true;
  // Code mode ends with the block on every path, or later runs would type no plain characters.
  ScopeExit endCodeMode([&engine] { engine.CodeMode = false; });
  engine.SendString(text, false);
}

void DoType(Engine& engine, std::string_view text) {
  const bool outerCodeMode = engine.CodeMode;
  engine.CodeMode = false;
  ScopeExit restore([&engine, outerCodeMode] { engine.CodeMode = outerCodeMode; });
  engine.SendString(text, false);
}

}  // namespace qlr::InlineFunctions
