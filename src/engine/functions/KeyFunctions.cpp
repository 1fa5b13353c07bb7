/*
 * Forwards each key item to the engine's key output object, passing on the item's word, argument
 * or code; no state is kept here and nothing is checked first.
 */
#include "engine/functions/KeyFunctions.h"

#include "engine/Engine.h"
#include "engine/KeyOutput.h"

namespace qlr::KeyFunctions {

void KeyName(Engine& engine, ItemContext& item) { engine.keys().TypeStandardKey(item.Word()); }

void Break(Engine& engine, ItemContext&) { engine.keys().TypeBreak(); }

// The cast keeps the low eight bits of item.code, which is enough because Windows virtual key
// codes fit in one byte.
void ExtendedKey(Engine& engine, ItemContext& item) {
  engine.keys().SimulateExtKeystroke(static_cast<std::uint8_t>(item.code));
}

void NumLock(Engine& engine, ItemContext& item) { engine.keys().NumLockOnOff(item.argument); }

void Num(Engine& engine, ItemContext& item) { engine.keys().TypeNumKeys(item.argument); }

void HoldModifier(Engine& engine, ItemContext& item) {
  engine.keys().SendMacro(static_cast<std::uint8_t>(item.code), item.argument);
}

void AltNum(Engine& engine, ItemContext& item) { engine.keys().TypeAltNum(item.argument); }

}  // namespace qlr::KeyFunctions
