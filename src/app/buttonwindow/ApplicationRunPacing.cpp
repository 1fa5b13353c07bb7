/*
 * Forwards both pacing calls unchanged, waits to the clock and message handling to the
 * application.
 */
#include "app/buttonwindow/ApplicationRunPacing.h"

#include "platform/Clock.h"
#include "ui/Application.h"

namespace qlr {

void ApplicationRunPacing::Sleep(std::uint32_t milliseconds) { clock_.Sleep(milliseconds); }
void ApplicationRunPacing::ProcessMessages() { app_.ProcessMessages(); }

}  // namespace qlr
