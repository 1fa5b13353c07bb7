/*
 * Shows the colour dialog as one gallery window and reports it as key=value lines. The constructor
 * selects a colour pair, places the form and shows it. From then on State() reads back the
 * selection, the example button, the number of favourites and the hint, while Points() gives the
 * places to click. Window() hands out the form for the code that runs the message loop.
 */
#include <windows.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GalleryWindow.h"
#include "base/ColorNames.h"
#include "tools/colour/ColorForm.h"
#include "ui/Application.h"
#include "ui/FormDialogs.h"

namespace {

using namespace qlr;

// The colour dialog as the program shows it, modeless here so the probe can report its state:
// a caller's pair that no line names, and three favourites.
class ColourWindow final : public GalleryWindow {
public:
  explicit ColourWindow(ui::Application& app) : dialogs_(app), form_(app, dialogs_, favorites_, place_) {
    form_.SetSelected(0x00123456, 0x00C0FFEE);
    // Only the position is set here; the form keeps the size it already has.
    form_.SetBounds(90, 90, form_.Width(), form_.Height());
    form_.Show();
  }

  std::string State() const override {
    std::ostringstream out;
    out << "text=" << ColorToString(form_.SelectedText()) << "\nface=" << ColorToString(form_.SelectedFace())
        << "\nexampletext=" << ColorToString(form_.ExampleButton.Font().color)
        << "\nexampleface=" << ColorToString(form_.ExampleButton.BackColor()) << "\nfavorites=" << favorites_.size()
        << "\nhint=" << form_.StatusBar.SimpleText() << "\n";
    return out.str();
  }

  std::string Points() const override {
    std::ostringstream out;
    out << "favorite1=" << LinePoint(form_.FavList, 1) << "\nreset=" << ControlCentre(form_.ResetButton)
        << "\nexample=" << ControlCentre(form_.ExampleButton) << "\n";
    return out.str();
  }

  ui::Form& Window() override { return form_; }

private:
  ui::FormDialogs dialogs_;
  std::vector<ColourPair> favorites_{{0x000080, 0x00FFFF}, {0xFFFFFF, 0x800000}, {0x000000, 0x00FF00}};
  WindowPlace place_{90, 90, 0, 0};
  // The form is constructed from the three members above, so it must stay declared after them; it
  // is then also destroyed before them.
  TColorForm form_;
};

}  // namespace

std::unique_ptr<GalleryWindow> MakeColourGallery(ui::Application& app) { return std::make_unique<ColourWindow>(app); }
