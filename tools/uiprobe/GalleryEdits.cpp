/*
 * Builds the windows of the families "edits", "choices" and "panels", fills each with fixed sample
 * values in its constructor and shows it before the constructor returns. State() reads the live
 * controls plus a few counters raised by event handlers, and Points() works out screen coordinates
 * from the current window positions, so both describe the moment of the call. The handlers capture
 * the window object, and the controls are references obtained from the form inside that same
 * object, so form, controls and counters belong together for their whole life. The classes are
 * local to this unit and are reached through MakeEditsGallery.
 */
#include <windows.h>

#include <cstdio>
#include <sstream>
#include <string>

#include "GalleryWindow.h"
#include "base/DateTime.h"
#include "ui/Application.h"
#include "ui/CheckBox.h"
#include "ui/DateTimePicker.h"
#include "ui/Form.h"
#include "ui/GroupBox.h"
#include "ui/Label.h"
#include "ui/LabeledEdit.h"
#include "ui/LinkLabel.h"
#include "ui/Memo.h"
#include "ui/RadioGroup.h"
#include "ui/SpeedButton.h"
#include "ui/SpinEdit.h"
#include "ui/Splitter.h"
#include "ui/StatusBar.h"

namespace {

using namespace qlr;
using namespace qlr::ui;

std::string Number(int value) { return std::to_string(value); }

// Year, month and day with leading zeros, so the sample date gives "2026-12-17". That needs ten
// characters and the terminator; snprintf is told the buffer's size and would cut a longer text
// instead of writing past the end.
std::string DayText(TDateTime value) {
  const DateParts day = DecodeDate(value);
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.Year, day.Month, day.Day);
  return text;
}

// Hours and minutes only: a change of the seconds alone does not show in the state. The sample
// value 0.5 is half a day, hence noon.
std::string TimeText(TDateTime value) {
  const TimeParts time = DecodeTime(value);
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", time.Hour, time.Min);
  return text;
}

// The edits of the edit and settings windows: a labelled edit, a spin edit with its label, a
// masked and a read-only edit, a date and a time picker.
class EditsWindow final : public GalleryWindow {
public:
  // By the time the body runs, form_ and all the control references below are already initialised,
  // since the members' default initialisers run first. The body only sets properties.
  explicit EditsWindow(Application& app) : form_(app, "TGalleryEdits") {
    form_.SetCaption("Gallery: edits");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(60, 60, form_.Scale(440), form_.Scale(300));
    // The rows are 42 apart, counted from 28. Where Scale changes nothing, the edits start at 28,
    // 70 and 112, the read-only one at 162 (154 and 8 extra) and the pickers at 208 (196 and 12
    // extra).
    const int left = form_.Scale(110), width = form_.Scale(200), row = form_.Scale(42);
    name_.EditLabel().SetCaption("&Name:");
    name_.SetBounds(left, form_.Scale(28), width, form_.Scale(23));
    name_.SetText("Greeting");
    fadeLabel_.SetCaption("Fade &time:");
    // The label is a control separate from the spin edit, so it has to be told which box its "&t"
    // shortcut leads to. The labelled edits bring a label of their own and need no such link.
    fadeLabel_.SetFocusControl(&fade_);
    fadeLabel_.SetBounds(form_.Scale(12), form_.Scale(28) + row + form_.Scale(4), form_.Scale(90), form_.Scale(17));
    fade_.SetBounds(left, form_.Scale(28) + row, form_.Scale(80), form_.Scale(23));
    fade_.SetRange(1, 60);
    fade_.SetValue(5);
    // Attached after SetRange and SetValue, so that filling in the sample value cannot count as a
    // change and a test can rely on a start at 0. The time picker below keeps the same order.
    fade_.OnChange = [this](Control&) { ++fadeChanges_; };
    password_.EditLabel().SetCaption("&Password:");
    password_.SetLabelPosition(LabelPosition::Left);
    password_.SetPasswordChar('*');
    password_.SetText("secret");
    password_.SetBounds(left, form_.Scale(28) + 2 * row, width, form_.Scale(23));
    shortKey_.EditLabel().SetCaption("Shortcut key (read-only):");
    shortKey_.SetReadOnly(true);
    shortKey_.SetText("Ctrl+Alt+K");
    shortKey_.SetBounds(left, form_.Scale(28) + 3 * row + form_.Scale(8), width, form_.Scale(23));
    dateLabel_.SetCaption("Date and time:");
    dateLabel_.SetBounds(form_.Scale(12), form_.Scale(28) + 4 * row + form_.Scale(16), form_.Scale(95), form_.Scale(17));
    date_.SetBounds(left, form_.Scale(28) + 4 * row + form_.Scale(12), form_.Scale(120), form_.Scale(23));
    date_.SetValue(EncodeDate(2026, 12, 17));
    time_.SetKind(DateTimeKind::Time);
    time_.SetFormat("hh:mm tt");
    time_.SetBounds(left + form_.Scale(130), form_.Scale(28) + 4 * row + form_.Scale(12), form_.Scale(110),
                    form_.Scale(23));
    time_.SetValue(0.5);
    time_.OnChange = [this](Control&) { ++timeChanges_; };
    form_.Show();
    // Focus comes last, with the form already up, so the state's focus line has a known start.
    name_.SetFocus();
  }

  std::string State() const override {
    std::ostringstream out;
    // Name and password go through Escaped because a test can type a backslash into them. The spin
    // edit reports its number and its text on separate lines, so that a test can compare the two.
    out << "name=" << Escaped(name_.Text()) << "\nfade=" << fade_.Value() << "\nfadetext=" << fade_.Text()
        << "\nfadechanges=" << fadeChanges_ << "\npassword=" << Escaped(password_.Text())
        << "\nshortkey=" << shortKey_.Text() << "\ndate=" << DayText(date_.Value()) << "\ntime=" << TimeText(time_.Value())
        << "\ntimechanges=" << timeChanges_ << "\nfocus=" << (form_.ActiveControl() ? form_.ActiveControl()->Name() : "")
        << "\n";
    return out.str();
  }

  std::string Points() const override {
    // The up arrow: the upper half of the strip right of the spin edit's box.
    const int arrows = GetSystemMetrics(SM_CXVSCROLL);
    // These are coordinates of the form's client area, so the rectangle must be mapped from the
    // form's window and not from the spin edit's. With the box at 110,70, sized 80 by 23, and
    // arrows 17 wide, it spans 173 to 190 across and 70 to 81 down, which gives the point 181,75
    // before mapping.
    RECT up{fade_.Left() + fade_.Width() - arrows, fade_.Top(), fade_.Left() + fade_.Width(), fade_.Top() + fade_.Height() / 2};
    // This one is relative to the picker itself. The format starts with the hours, so a click 12
    // from the left edge lands on them, where the picker's centre could hit another field.
    RECT hours{0, 0, form_.Scale(24), time_.Height()};
    return "name=" + ControlCentre(name_) + "\nfade=" + ControlCentre(fade_) + "\nfadeup=" +
           ScreenCentre(WindowOf(form_), up) + "\npassword=" + ControlCentre(password_) + "\nshortkey=" +
           ControlCentre(shortKey_) + "\ntimehours=" + ScreenCentre(WindowOf(time_), hours) + "\n";
  }

  Form& Window() override { return form_; }

private:
  // Must stay the first member: members are initialised in the order of declaration, and each
  // reference below calls Add on the form. The two other windows here depend on the same order.
  Form form_;
  LabeledEdit& name_ = form_.Add<LabeledEdit>("ButtonName");
  Label& fadeLabel_ = form_.Add<Label>("FadeLabel");
  SpinEdit& fade_ = form_.Add<SpinEdit>("FadeTime");
  LabeledEdit& password_ = form_.Add<LabeledEdit>("PasswordBox");
  LabeledEdit& shortKey_ = form_.Add<LabeledEdit>("ShortKey");
  Label& dateLabel_ = form_.Add<Label>("DateLabel");
  DateTimePicker& date_ = form_.Add<DateTimePicker>("Date");
  DateTimePicker& time_ = form_.Add<DateTimePicker>("BackupTime");
  int fadeChanges_ = 0;
  int timeChanges_ = 0;
};

// Choices: a radio group, a group box with a check box and a link, speed buttons (three of one
// group, a toggle, an arrow) and a link on the form.
class ChoicesWindow final : public GalleryWindow {
public:
  explicit ChoicesWindow(Application& app) : form_(app, "TGalleryChoices") {
    form_.SetCaption("Gallery: choices");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(80, 80, form_.Scale(440), form_.Scale(280));
    keys_.SetCaption("Activation key");
    keys_.SetItems({"&Control", "&Shift", "` ~"});
    // The first item is chosen before OnChange is attached, so the count of changes starts at 0.
    keys_.SetItemIndex(0);
    keys_.SetBounds(form_.Scale(8), form_.Scale(8), form_.Scale(200), form_.Scale(96));
    keys_.OnChange = [this](Control&) { ++keyChanges_; };
    share_.SetCaption("Button && Group Sharing");
    share_.SetBounds(form_.Scale(216), form_.Scale(8), form_.Scale(200), form_.Scale(96));
    // The check box and the link move into the group box, and their positions count from its
    // corner. The 10,24 of the check box is thus 226,32 on the form where Scale changes nothing.
    monitor_.SetParent(&share_);
    monitor_.SetCaption("&Monitor group list file");
    monitor_.SetBounds(form_.Scale(10), form_.Scale(24), form_.Scale(180), form_.Scale(19));
    showAll_.SetParent(&share_);
    showAll_.SetCaption("Show all");
    showAll_.SetBounds(form_.Scale(10), form_.Scale(56), form_.Scale(120), form_.Scale(17));
    showAll_.OnClick = [this](Control&) { ++shareLinks_; };
    int x = form_.Scale(8);
    // The buttons are 28 wide and placed every 32, which leaves gaps of 4: they start at 8, 40,
    // 72, 104 and 136.
    for (SpeedButton* button : {&left_, &centre_, &right_, &bold_, &arrow_}) {
      button->SetBounds(x, form_.Scale(116), form_.Scale(28), form_.Scale(26));
      x += form_.Scale(32);
    }
    left_.SetCaption("L");
    centre_.SetCaption("C");
    right_.SetCaption("R");
    for (SpeedButton* button : {&left_, &centre_, &right_}) button->SetGroupIndex(1);
    left_.SetDown(true);
    bold_.SetCaption("B");
    bold_.SetFlat(false);
    // A group of its own keeps this button apart from the three of group 1, and AllowAllUp lets a
    // second click raise it again, which makes it a toggle.
    bold_.SetGroupIndex(2);
    bold_.SetAllowAllUp(true);
    arrow_.SetGlyph(SpeedGlyph::ArrowDown);
    arrow_.OnClick = [this](Control&) { ++arrowClicks_; };
    options_.SetCaption("Editor Options");
    options_.SetBounds(form_.Scale(8), form_.Scale(156), form_.Scale(120), form_.Scale(17));
    options_.OnClick = [this](Control&) { ++optionLinks_; };
    form_.Show();
    // The focus goes to the first radio button, not to the group around it. The button exists
    // because SetItems ran above.
    keys_.Button(0)->SetFocus();
  }

  std::string State() const override {
    std::ostringstream out;
    out << "radio=" << keys_.ItemIndex() << "\nradiochanges=" << keyChanges_ << "\nmonitor=" << (monitor_.Checked() ? 1 : 0)
        << "\nsharelinks=" << shareLinks_ << "\noptionlinks=" << optionLinks_ << "\ndown=";
    // The captions of the pressed buttons are written one after another, so "L" with the toggle
    // down reads "LB", and nothing pressed leaves the value empty.
    for (const SpeedButton* button : {&left_, &centre_, &right_, &bold_, &arrow_}) {
      if (button->Down()) out << button->Caption();
    }
    out << "\narrowclicks=" << arrowClicks_
        << "\nfocus=" << (form_.ActiveControl() ? form_.ActiveControl()->Name() : "") << "\n";
    return out.str();
  }

  std::string Points() const override {
    std::string points;
    for (int i = 0; i < keys_.Count(); ++i) points += "radio" + Number(i) + "=" + ControlCentre(*keys_.Button(i)) + "\n";
    // A link's text can end well before the control does. The click therefore goes 10 from the
    // left edge, where the centre of a control 120 wide would be at 60, perhaps past the text.
    RECT link{0, 0, form_.Scale(20), showAll_.Height()};
    RECT optionsLink{0, 0, form_.Scale(20), options_.Height()};
    return points + "centre=" + ControlCentre(centre_) + "\nright=" + ControlCentre(right_) + "\nbold=" +
           ControlCentre(bold_) + "\narrow=" + ControlCentre(arrow_) + "\nshowall=" +
           ScreenCentre(WindowOf(showAll_), link) + "\noptions=" + ScreenCentre(WindowOf(options_), optionsLink) + "\n";
  }

  Form& Window() override { return form_; }

private:
  Form form_;
  RadioGroup& keys_ = form_.Add<RadioGroup>("ActivationKey");
  GroupBox& share_ = form_.Add<GroupBox>("ShareBox");
  CheckBox& monitor_ = form_.Add<CheckBox>("Monitor");
  LinkLabel& showAll_ = form_.Add<LinkLabel>("ShowShorts");
  SpeedButton& left_ = form_.Add<SpeedButton>("Left");
  SpeedButton& centre_ = form_.Add<SpeedButton>("Centre");
  SpeedButton& right_ = form_.Add<SpeedButton>("Right");
  SpeedButton& bold_ = form_.Add<SpeedButton>("Bold");
  SpeedButton& arrow_ = form_.Add<SpeedButton>("ActionButton");
  LinkLabel& options_ = form_.Add<LinkLabel>("OptionsLabel");
  int keyChanges_ = 0;
  int shareLinks_ = 0;
  int optionLinks_ = 0;
  int arrowClicks_ = 0;
};

// Two panels and the splitter between them above a status bar that shows the hints.
class PanelsWindow final : public GalleryWindow {
public:
  explicit PanelsWindow(Application& app) : form_(app, "TGalleryPanels") {
    form_.SetCaption("Gallery: splitter and status bar");
    form_.SetBorderStyle(BorderStyle::Dialog);
    form_.SetBounds(100, 100, form_.Scale(460), form_.Scale(280));
    status_.SetBounds(0, form_.ClientHeight() - form_.Scale(22), form_.ClientWidth(), form_.Scale(22));
    status_.AddPanel(form_.Scale(260));
    status_.AddPanel(form_.Scale(100));
    status_.SetPanelText(1, "Ready\tnow");
    status_.SetAutoHint(true);
    // The 8 taken off is a margin of 4 above the panels and 4 between them and the status bar.
    const int height = status_.Top() - form_.Scale(8);
    list_.SetBounds(form_.Scale(4), form_.Scale(4), form_.Scale(160), height);
    list_.SetText("{ENTER}\r\n{TAB}\r\n{ESC}");
    list_.SetHint("Special functions: double click to insert");
    // Each part starts where the one before it ends, so the bounds must be set from left to right:
    // the list ends at 164, the splitter covers 164 to 169 and the right memo takes the rest less
    // a margin of 4.
    splitter_.SetBounds(list_.BoundsRect().right, form_.Scale(4), form_.Scale(5), height);
    splitter_.SetNeighbours(&list_, &text_);
    // The list starts 160 wide, so a drag to the left can take 60 from it before its minimum of
    // 100 stops the splitter.
    splitter_.SetMinSizes(form_.Scale(100), form_.Scale(120));
    splitter_.OnMoved = [this](Control&) { ++moves_; };
    text_.SetBounds(splitter_.BoundsRect().right, form_.Scale(4), form_.ClientWidth() - splitter_.BoundsRect().right - form_.Scale(4),
                    height);
    text_.SetText("Text to be typed & more");
    text_.SetHint("Text to be typed");
    form_.Show();
    text_.SetFocus();
  }

  std::string State() const override {
    std::ostringstream out;
    // Both widths and the start of the right memo are reported, so a test can see that both
    // neighbours followed the splitter. Escaped leaves tabs as they are, so the second panel's
    // text keeps its tab.
    out << "left=" << list_.Width() << "\nright=" << text_.Width() << "\nrightstart=" << text_.Left()
        << "\nsplitter=" << splitter_.Left() << "\nmoves=" << moves_ << "\nhint=" << status_.PanelText(0)
        << "\nsecond=" << Escaped(status_.PanelText(1)) << "\n";
    return out.str();
  }

  std::string Points() const override {
    // The scale line is what 100 design units come to in pixels, for instance 150 at one and a
    // half times the size. A test needs it to turn the minimum sizes above into distances on the
    // screen.
    return "list=" + ControlCentre(list_) + "\ntext=" + ControlCentre(text_) + "\nsplitter=" + ControlCentre(splitter_) +
           "\nstatus=" + ControlCentre(status_) + "\nscale=" + Number(form_.Scale(100)) + "\n";
  }

  Form& Window() override { return form_; }

private:
  Form form_;
  StatusBar& status_ = form_.Add<StatusBar>("StatusBar");
  Memo& list_ = form_.Add<Memo>("ListPanel");
  Splitter& splitter_ = form_.Add<Splitter>("Splitter");
  Memo& text_ = form_.Add<Memo>("TextPanel");
  int moves_ = 0;
};

}  // namespace

// The names must match exactly, including case. The window returned is already on the screen and
// belongs to the caller; destroying it destroys its form as well, and app must outlive it.
std::unique_ptr<GalleryWindow> MakeEditsGallery(qlr::ui::Application& app, const std::string& family) {
  if (family == "edits") return std::make_unique<EditsWindow>(app);
  if (family == "choices") return std::make_unique<ChoicesWindow>(app);
  if (family == "panels") return std::make_unique<PanelsWindow>(app);
  return nullptr;
}
