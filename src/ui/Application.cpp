/*
 * Routes the program's loops and queries to the backend and keeps errors from event handlers until
 * they can be thrown. HandleException either gives an error to OnException or stores it, and
 * RethrowPending throws the stored one from the loop's done check, after the loop, or after
 * ProcessMessages.
 */
#include "ui/Application.h"

#include <algorithm>
#include <stdexcept>

#include "ui/Backend.h"
#include "ui/Form.h"

namespace qlr::ui {

Application::Application(Backend& backend) : backend_(backend) { backend_.Attach(*this); }

void Application::Run() {
  backend_.RunMessageLoop([this] {
    RethrowPending();
    return terminated_;
  });
  RethrowPending();
}

void Application::ProcessMessages() {
  backend_.ProcessMessages();
  RethrowPending();
}

void Application::Terminate() {
  // The flag is set before the wake, so the woken loop's next check finds it.
  terminated_ = true;
  backend_.Wake();
}

void Application::HandleException(std::exception_ptr error, std::string_view sender) noexcept {
  if (!OnException) {
    // The first error is kept; later ones are dropped while it waits.
    if (!pending_) pending_ = error;
    return;
  }
  try {
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      OnException(e, sender);
    } catch (...) {
      OnException(std::runtime_error("unknown error"), sender);
    }
  } catch (...) {
    // The handler itself failed: nothing more can be done for this error.
  }
}

void Application::RethrowPending() {
  if (!pending_) return;
  std::exception_ptr error = pending_;
  // Cleared before the throw, so the same error is not thrown twice.
  pending_ = nullptr;
  std::rethrow_exception(error);
}

Point Application::CursorPos() const { return backend_.CursorPos(); }
MonitorList Application::Monitors() const { return backend_.Monitors(); }
int Application::PixelsPerInch() const { return backend_.PixelsPerInch(); }
WindowHandle Application::Handle() const { return backend_.ApplicationHandle(); }

void Application::AddForm(Form& form) { forms_.push_back(&form); }

void Application::RemoveForm(Form& form) {
  forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
  // Entries hold plain pointers to their form, so they must go with it.
  accelerators_.Remove(form);
  if (mainForm_ == &form) mainForm_ = nullptr;
}

}  // namespace qlr::ui
