// Dragging one control onto another: a drag is asked for by a mouse-down handler; the target's
// OnDragOver decides whether it takes the source; the source hears where its drag ended.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/HeadlessUi.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

// The three controls lie below one another without overlapping, so a drop point belongs to just
// one of them. All of them log presses, releases, drops and drag ends into one list, which makes
// the order across controls visible.
class ControlDragTest : public ::testing::Test {
protected:
  ControlDragTest() {
    form.SetBorderStyle(BorderStyle::Dialog);
    first.SetBounds(0, 0, 100, 25);
    second.SetBounds(0, 25, 100, 25);
    label.SetBounds(0, 50, 100, 25);
    // The casts give the list a single element type; Button and Label pointers mixed could not be
    // deduced.
    for (Control* control : {static_cast<Control*>(&first), static_cast<Control*>(&second), static_cast<Control*>(&label)}) {
      control->OnMouseDown = [this](Control& sender, MouseButton button, ShiftState, int, int) {
        events.push_back("down " + sender.Name());
        // Only a right press asks for a drag, and a test can switch that off to see the plain
        // press and release.
        if (button == MouseButton::Right && dragFromPress) sender.BeginDrag(10);
      };
      control->OnMouseUp = [this](Control& sender, MouseButton, ShiftState, int, int) {
        events.push_back("up " + sender.Name());
      };
      control->OnDragDrop = [this](Control& sender, Control& source, int, int) {
        events.push_back("drop " + source.Name() + " on " + sender.Name());
      };
      control->OnEndDrag = [this](Control& sender, Control* target, int, int) {
        // The source is told of the end even when no control took it; target is then null and must
        // not be read.
        events.push_back("end " + sender.Name() + " on " + (target != nullptr ? target->Name() : "nothing"));
      };
    }
    // The buttons take each other; the label takes nothing.
    for (Button* button : {&first, &second}) {
      button->OnDragOver = [](Control&, Control&, int, int, bool& accept) { accept = true; };
    }
    form.Show();
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TDragForm"};
  Button& first = form.Add<Button>("First");
  Button& second = form.Add<Button>("Second");
  Label& label = form.Add<Label>("Label");
  // Read at the moment of the press, so a test can change it between two gestures.
  bool dragFromPress = true;
  std::vector<std::string> events;
};

TEST_F(ControlDragTest, WhereADragEnds) {
  struct Case {
    const char* what;
    bool dragFromPress;
    Control* from;
    Control* to;
    std::vector<std::string> events;
  };
  // A drag that starts takes over the release: no "up" is logged, only the drop, if the target
  // accepts, and then the end. The drop comes before the end, so the target has acted by the time
  // the source hears of it. The label has no OnDragOver and so refuses, which leaves out the drop.
  const Case cases[] = {
      {"onto a control that takes it", true, &first, &second, {"down First", "drop First on Second", "end First on Second"}},
      {"back onto itself", true, &first, &first, {"down First", "drop First on First", "end First on First"}},
      {"onto a control that takes nothing", true, &first, &label, {"down First", "end First on nothing"}},
      {"a press that asks for no drag", false, &first, &second, {"down First", "up First"}},
  };
  for (const Case& c : cases) {
    events.clear();
    dragFromPress = c.dragFromPress;
    headless::RightDrag(*c.from, *c.to);
    EXPECT_EQ(events, c.events) << c.what;
    // No request may stay open after the release, or a later mouse move could start a drag nobody
    // asked for.
    EXPECT_FALSE(c.from->DragPending()) << c.what;
  }
}

// Without movement there is an end but no drop, unlike the drag back onto itself above, where the
// control also receives a drop.
TEST_F(ControlDragTest, AReleaseWithoutMovingEndsTheDragOnTheControlItself) {
  headless::RightClick(second);
  EXPECT_EQ(events, (std::vector<std::string>{"down Second", "end Second on Second"}));
  EXPECT_FALSE(second.DragPending());
  events.clear();
  // With no drag asked for, the same click ends in an ordinary release.
  dragFromPress = false;
  headless::RightClick(second);
  EXPECT_EQ(events, (std::vector<std::string>{"down Second", "up Second"}));
}

}  // namespace
}  // namespace qlr
