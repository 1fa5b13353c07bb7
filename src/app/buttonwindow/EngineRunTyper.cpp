/*
 * Carries the press operation's calls over to the engine, which holds the counters, the pending
 * label and the stop flag.
 */
#include "app/buttonwindow/EngineRunTyper.h"

#include "engine/Engine.h"
#include "engine/KeyOutput.h"
#include "engine/functions/PasteFunctions.h"
#include "store/Options.h"

namespace qlr {

// Options are copied in at each start, so a changed setting takes effect with the next run.
void EngineRunTyper::BeginRun() {
  engine_.TypeDelay = options_.TypeDelay;
  engine_.UseMultiLineEditor = options_.MultiLine;
  engine_.BeginRun();
}
void EngineRunTyper::SendString(std::string_view text, bool stepMode) { engine_.SendString(text, stepMode); }
void EngineRunTyper::PasteString(std::string_view text) { PasteFunctions::PasteString(engine_, text); }
void EngineRunTyper::SendBackspace() { engine_.keys().SendKey('\b'); }
std::int32_t EngineRunTyper::TypedKeyCount() const { return engine_.TypedKeyCount; }
void EngineRunTyper::SetTypedKeyCount(std::int32_t count) { engine_.TypedKeyCount = count; }
std::int32_t EngineRunTyper::TypedCharCount() const { return engine_.TypedCharCount; }
std::string EngineRunTyper::PendingLabel() const { return engine_.PendingLabel; }
// Only raises the flag and returns; it does not wait for the typing to end.
void EngineRunTyper::RequestStop() { engine_.StopTyping = true; }

}  // namespace qlr
