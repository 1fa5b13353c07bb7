#pragma once
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/WindowHandle.h"
#include "ui/Accelerators.h"
#include "ui/Monitor.h"

namespace qlr::ui {

class Backend;
class Form;

// The program's user interface: its forms, its message loop and its one place for errors that
// escape an event handler. The application's own window is hidden and owns every form, so the
// program shows no taskbar button.
class Application {
public:
  explicit Application(Backend& backend);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& GetBackend() const { return backend_; }

  std::string Title;

  // Runs the message loop until Terminate.
  void Run();
  // Handles the events that are waiting, then returns.
  void ProcessMessages();
  void Terminate();
  bool Terminated() const { return terminated_; }

  // Closing the main form ends the program.
  Form* MainForm() const { return mainForm_; }
  void SetMainForm(Form* form) { mainForm_ = form; }
  const std::vector<Form*>& Forms() const { return forms_; }

  // Gets every error that escapes an event handler. Without one, the error leaves Run or
  // ProcessMessages (or the headless action that caused it).
  // sender: the class of the form (or object) whose handler it escaped; "" when unknown.
  std::function<void(const std::exception& error, std::string_view sender)> OnException;
  // Runs an event handler; an error that escapes it goes to HandleException.
  template <class Handler>
  void Dispatch(Handler&& handler, std::string_view sender = {}) noexcept {
    try {
      handler();
    } catch (...) {
      HandleException(std::current_exception(), sender);
    }
  }
  void HandleException(std::exception_ptr error, std::string_view sender = {}) noexcept;
  // Throws the error kept because no OnException was set.
  void RethrowPending();

  Point CursorPos() const;
  MonitorList Monitors() const;
  int PixelsPerInch() const;
  WindowHandle Handle() const;

  // Keys that give a form a window-menu command from any window of the program; each backend asks
  // them about every key that goes down, before the key goes on.
  Accelerators& AcceleratorKeys() { return accelerators_; }

  // Forms register themselves.
  void AddForm(Form& form);
  void RemoveForm(Form& form);

private:
  Backend& backend_;
  bool terminated_ = false;
  Form* mainForm_ = nullptr;
  std::vector<Form*> forms_;
  Accelerators accelerators_;
  std::exception_ptr pending_;
};

}  // namespace qlr::ui
