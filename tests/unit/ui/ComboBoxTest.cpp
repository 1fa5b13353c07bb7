#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/VirtualKeys.h"
#include "support/HeadlessUi.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using headless::PressKey;
using headless::TypeText;

class ComboBoxTest : public ::testing::Test {
protected:
  ComboBoxTest() {
    combo.SetItems({"Fade out", "Roll up", "Minimize", "R&D"});
    combo.OnChange = [this](Control&) { log += combo.Text() + "|"; };
    form.Show();
    headless::Focus(combo);
  }

  testsupport::HeadlessUi ui;
  Form form{ui.app, "TComboForm"};
  ComboBox& combo = form.Add<ComboBox>("Combo");
  std::string log;
};

TEST_F(ComboBoxTest, KeysAndTypingChooseInBothStyles) {
  struct Case {
    const char* name;
    ComboStyle style;
    int start;
    std::function<void()> act;
    int index;
    std::string text;
    std::string log;
  };
  const std::vector<Case> cases = {
      {"down from nothing", ComboStyle::DropDownList, -1, [this] { PressKey(form, vk::Down); }, 0, "Fade out",
       "Fade out|"},
      {"up at the top stays", ComboStyle::DropDownList, 0, [this] { PressKey(form, vk::Up); }, 0, "Fade out", ""},
      {"end", ComboStyle::DropDown, 1, [this] { PressKey(form, vk::End); }, 3, "R&D", "R&D|"},
      {"a letter picks the next item with it", ComboStyle::DropDownList, 1, [this] { TypeText(form, "r"); }, 3,
       "R&D", "R&D|"},
      {"the letter goes round", ComboStyle::DropDownList, 3, [this] { TypeText(form, "r"); }, 1, "Roll up",
       "Roll up|"},
      {"no item with the letter", ComboStyle::DropDownList, 2, [this] { TypeText(form, "z"); }, 2, "Minimize", ""},
      {"typing edits the text", ComboStyle::DropDown, 2, [this] { TypeText(form, "\bx"); }, -1, "Minimizx",
       "Minimiz|Minimizx|"},
      {"typing an item's text chooses it", ComboStyle::DropDown, -1, [this] { TypeText(form, "R&D"); }, 3, "R&D",
       "R|R&|R&D|"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    combo.SetStyle(c.style);
    combo.SetItemIndex(c.start);
    if (c.start < 0) combo.SetText("");
    log.clear();
    c.act();
    EXPECT_EQ(combo.ItemIndex(), c.index);
    EXPECT_EQ(combo.Text(), c.text);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(ComboBoxTest, TheProgramsChoiceRunsNoEventAndBadIndexesChooseNothing) {
  combo.SetStyle(ComboStyle::DropDownList);
  combo.SetItemIndex(2);
  EXPECT_EQ(combo.Text(), "Minimize");
  for (const int index : {-5, 4, 1000}) {
    combo.SetItemIndex(index);
    EXPECT_EQ(combo.ItemIndex(), -1);
    EXPECT_EQ(combo.Text(), "");
  }
  EXPECT_EQ(log, "");
  combo.Clear();
  PressKey(form, vk::Down);
  TypeText(form, "f");
  EXPECT_EQ(combo.ItemIndex(), -1);
}

TEST_F(ComboBoxTest, OwnerDrawnItemsKeepTheirColoursAndBadIndexesGetTheWindowsOwn) {
  combo.SetOwnerDrawn(true);
  combo.SetItemColours(1, {0x0000FF, 0xFFFFFF});
  combo.SetItemColours(9, {0x00FF00, 0});
  EXPECT_EQ(combo.ColoursOf(1).face, 0x0000FF);
  EXPECT_EQ(combo.ColoursOf(1).text, 0xFFFFFF);
  EXPECT_EQ(combo.ColoursOf(0).face, clWindow);
  EXPECT_EQ(combo.ColoursOf(9).face, clWindow);
  EXPECT_EQ(combo.ColoursOf(-1).text, clWindowText);
  combo.AddItem("Custom...");
  EXPECT_EQ(combo.ColoursOf(4).face, clWindow);
  EXPECT_EQ(combo.ColoursOf(1).face, 0x0000FF);
}

}  // namespace
}  // namespace qlr::ui
