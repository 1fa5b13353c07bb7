/*
 * Hosts the password form in a probe window and reports it as key=value lines. The constructor
 * wraps the generate button's handler to count its calls, then places and shows the form. State()
 * and Points() read the live controls whenever they are called, and Window() lends out the form,
 * which this object keeps.
 */
#include <windows.h>

#include <memory>
#include <sstream>
#include <string>

#include "GalleryWindow.h"
#include "platform/win32/Win32Random.h"
#include "tools/password/PassForm.h"
#include "ui/Application.h"

namespace {

using namespace qlr;

// The password dialog as the edit window shows it, modeless here so the probe can report its
// state, on the system's own random generator. "Generate & Copy" counts its passwords.
class PasswordWindow final : public GalleryWindow {
public:
  explicit PasswordWindow(ui::Application& app) : form_(app, random_) {
    // The capture copies the form's own handler before the assignment replaces it, so the wrapper
    // can still call it. The count rises only once that call has returned.
    form_.GenerateButton.OnClick = [this, generate = form_.GenerateButton.OnClick](ui::Control& sender) {
      generate(sender);
      ++generated_;
    };
    form_.SetBounds(90, 90, form_.Width(), form_.Height());
    form_.Show();
  }

  std::string State() const override {
    std::ostringstream out;
    out << "generate=" << (form_.GenerateButton.Enabled() ? "on" : "off") << "\ngenerated=" << generated_
        << "\nlength=" << form_.PassLength.Value() << "\npassword=" << Escaped(form_.PasswordText) << "\n";
    return out.str();
  }

  std::string Points() const override {
    std::ostringstream out;
    out << "upper=" << ControlCentre(form_.UpperCaseBox) << "\nlower=" << ControlCentre(form_.LowerCaseBox)
        << "\nnumbers=" << ControlCentre(form_.NumberBox) << "\nspecial1=" << ControlCentre(form_.Special1Box)
        << "\nspecial2=" << ControlCentre(form_.Special2Box) << "\nexclude=" << ControlCentre(form_.ExcludeBox)
        << "\nlengthbox=" << ControlCentre(form_.PassLength) << "\ngenerate=" << ControlCentre(form_.GenerateButton)
        << "\n";
    return out.str();
  }

  ui::Form& Window() override { return form_; }

private:
  // Must stay above form_, whose constructor takes it: members are destroyed in reverse order, so
  // the generator outlives the form.
  Win32Random random_;
  TPassForm form_;
  int generated_ = 0;
};

}  // namespace

std::unique_ptr<GalleryWindow> MakePasswordGallery(ui::Application& app) {
  return std::make_unique<PasswordWindow>(app);
}
