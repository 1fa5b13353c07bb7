// The catalogue tree in the edit window, on headless widgets: its sections, insertion by a double
// click, the usage lists, search and its end.
#include <gtest/gtest.h>

#include <deque>

#include "editor/CatalogueController.h"
#include "support/HeadlessUi.h"
#include "ui/Form.h"
#include "ui/Memo.h"
#include "ui/headless/HeadlessUser.h"
#include "unit/editor/ScriptedPickers.h"
#include "unit/editor/SelectionText.h"

namespace qlr {
namespace {

using Strings = std::vector<std::string>;

// Plays the user against a CatalogueController on headless widgets: clicks on the tree and edits
// of the search box go in, and the effects are read back from the tree, the memo and the host. The
// controller reaches the rest of the window through this host, which puts insertions into the
// memo, keeps the latest status text, records the questions and hands out scripted pickers. The
// fixture shows the form and loads default options before a test body runs. The tree is built anew
// along the way, by an insertion for instance, so nodes are looked up when they are needed and not
// kept across such a step.
struct RecordingHost : CatalogueHost {
  explicit RecordingHost(ui::Memo& memo) : memo(memo) {}
  void InsertIntoMemo(const CatalogueInsertion& insertion) override { PutIntoMemo(memo, insertion); }
  void ShowStatusText(std::string_view text) override { status = text; }
  bool AskYesNo(std::string_view question) override {
    questions.emplace_back(question);
    // Queued answers are used up in order, and with none left the answer is yes. A test that
    // queues one false therefore gets a no first and a yes from then on.
    const bool yes = answers.empty() || answers.front();
    if (!answers.empty()) answers.pop_front();
    return yes;
  }
  CataloguePickers& Pickers() override { return pickers; }
  void FocusDummy() override { ++dummyFocused; }

  ui::Memo& memo;
  testsupport::ScriptedPickers pickers;
  std::string status;
  Strings questions;
  std::deque<bool> answers;
  int dummyFocused = 0;
};

class CatalogueControllerTest : public ::testing::Test {
protected:
  CatalogueControllerTest() {
    form.Show();
    // Default options still carry a Last Used list of five names, so tests start with that list
    // filled and with no uses counted.
    catalogue.LoadUsage(Options{});
  }

  int Section(CatalogueSection section) const { return catalogue.SectionNode(section); }
  Strings Children(int node) const {
    Strings texts;
    for (int child : tree.ChildrenOf(node)) texts.push_back(tree.ItemText(child));
    return texts;
  }
  Strings LastUsed() const { return Children(Section(CatalogueSection::LastUsed)); }
  Strings MostUsed() const { return Children(Section(CatalogueSection::MostUsed)); }
  // The node of an item below a section (or below the search results' root).
  int Node(std::string_view name, int parent) const {
    for (int child : tree.ChildrenOf(parent)) {
      if (tree.ItemText(child) == name) return child;
    }
    // ADD_FAILURE does not end the test, so the caller goes on with -1, which the tree takes as
    // the parent of the top-level nodes and not as an item.
    ADD_FAILURE() << name << " is not shown";
    return -1;
  }
  // The section's node and the item's node are both looked up at the moment of the click, so this
  // works after the tree was rebuilt. It needs the sections to be showing, which they are not
  // during a search.
  void Insert(std::string_view name, CatalogueSection section) {
    ui::headless::DoubleClickItem(tree, Node(name, Section(section)));
  }
  // The user changes the search box's text to text.
  void Search(std::string_view text) { search.UserEdited(std::string(text)); }
  // Text and selection in one string: the selected part stands in square brackets, and an empty
  // selection shows as a bar at the caret.
  std::string Memo() const {
    return testsupport::WithSelection(memo.Text(), static_cast<std::size_t>(memo.SelStart()),
                                      static_cast<std::size_t>(memo.SelLength()));
  }

  // Members are built in this order and destroyed in reverse. The form needs the app, the widgets
  // need the form, the host needs the memo, and the controller, which refers to tree, search box
  // and host, must come last.
  testsupport::HeadlessUi ui;
  ui::Form form{ui.app, "TQlrForm"};
  ui::TreeView& tree = form.Add<ui::TreeView>("KeyList");
  ui::Edit& search = form.Add<ui::Edit>("SearchFunctions");
  ui::Memo& memo = form.Add<ui::Memo>("QlrText");
  RecordingHost host{memo};
  CatalogueController catalogue{tree, search, host};
};

TEST_F(CatalogueControllerTest, TreeHasNineBoldSectionsWithItemsSortedByName) {
  const std::vector<int>& roots = tree.ChildrenOf(-1);
  ASSERT_EQ(roots.size(), 9u);
  for (std::size_t i = 0; i < roots.size(); ++i) {
    EXPECT_EQ(tree.ItemText(roots[i]), CatalogueSections[i]);
    EXPECT_TRUE(tree.Bold(roots[i]));
    EXPECT_TRUE(tree.Expanded(roots[i])) << i;
  }
  EXPECT_EQ(Children(Section(CatalogueSection::Media)),
            (Strings{"Media Next", "Media Pause", "Media Previous", "Media Stop", "Medial Select", "Play Key",
                     "Volume Down", "Volume Mute", "Volume Up"}));
  // Letters compare without regard to case: "SPLITCSV"-like names sort among the others.
  const Strings keys = Children(Section(CatalogueSection::Keys));
  // A fatal check, because the next line takes the first four elements by iterator and would run
  // past the end of a shorter list.
  ASSERT_EQ(keys.size(), 33u);
  EXPECT_EQ(Strings(keys.begin(), keys.begin() + 4), (Strings{"Alt", "Alt Left", "Alt Number", "Alt Right"}));
  // Unlike the other sections, this one keeps the order of use and is not sorted by name.
  EXPECT_EQ(LastUsed(), (Strings{"Enter", "Tab", "Run Program", "Password", "Delay"}));
  EXPECT_TRUE(MostUsed().empty());
}

TEST_F(CatalogueControllerTest, DoubleClickInsertsTheItemWithItsArgumentSelected) {
  memo.SetText("ab");
  // The caret stands between a and b, so the item must land there and its selection must shift
  // with it: the 5 is at offset 7 within the item and at offset 8 in the memo.
  memo.SetSelection(1, 0);
  Insert("Delay", CatalogueSection::Functions);
  EXPECT_EQ(Memo(), "a{Delay [5]}b");
  EXPECT_TRUE(memo.Focused());
  // Typed over, the selected 5 goes.
  ui::headless::TypeText(form, "250");
  EXPECT_EQ(memo.Text(), "a{Delay 250}b");
  // Delay was fifth in the list. It moves to the front instead of being listed twice, so the other
  // four move down and none drops out.
  EXPECT_EQ(LastUsed(), (Strings{"Delay", "Enter", "Tab", "Run Program", "Password"}));
  EXPECT_EQ(MostUsed(), (Strings{"Delay"}));
  EXPECT_TRUE(tree.Expanded(Section(CatalogueSection::MostUsed)));
}

TEST_F(CatalogueControllerTest, CancelledPickersInsertTheBareItemOrNothing) {
  host.pickers.CancelAll();
  Insert("Run Program", CatalogueSection::Functions);
  EXPECT_EQ(Memo(), "{Run |}");
  memo.SetText("");
  // Both items end with one use, so their order under Most Used comes from their place in the
  // catalogue and not from which was inserted last.
  Insert("Password", CatalogueSection::Functions);
  EXPECT_EQ(Memo(), "|");
  // The uses count all the same.
  EXPECT_EQ(MostUsed(), (Strings{"Run Program", "Password"}));
}

TEST_F(CatalogueControllerTest, DoubleClickOnASectionOnlyTogglesIt) {
  const int keys = Section(CatalogueSection::Keys);
  ui::headless::DoubleClickItem(tree, keys);
  EXPECT_FALSE(tree.Expanded(keys));
  EXPECT_EQ(memo.Text(), "");
  EXPECT_EQ(host.status, "Double click on section name to show/hide contents");
  // The state survives the tree being built anew by the next insertion.
  Insert("Beep", CatalogueSection::Functions);
  // The section's node is asked for again, since the number in keys belongs to the tree before the
  // insertion.
  EXPECT_FALSE(tree.Expanded(Section(CatalogueSection::Keys)));
}

TEST_F(CatalogueControllerTest, SelectingAnItemShowsItsDescription) {
  ui::headless::PressOnItem(tree, Node("Tab", Section(CatalogueSection::Keys)), ui::MouseButton::Left);
  EXPECT_EQ(host.status, "Tab key");
  ui::headless::PressOnItem(tree, Node("Mouse Wheel", Section(CatalogueSection::Mouse)), ui::MouseButton::Left);
  EXPECT_EQ(host.status, "Move mouse wheel");
}

TEST_F(CatalogueControllerTest, UnknownNamesFromTheSettingsNeverInsertTheFirstItem) {
  Options options;
  options.LastUsedFunctions = Strings{"Gone Item", "Tab", ""};
  catalogue.LoadUsage(options);
  EXPECT_EQ(LastUsed(), (Strings{"Tab"}));
  catalogue.AddLastUsed("Gone Item");
  EXPECT_EQ(LastUsed(), (Strings{"Tab"}));
  // Index 0 is a real item, Alt. A failed lookup treated as 0 would show up here as a use of it.
  EXPECT_EQ(catalogue.Usage().Count(0), 0);
}

TEST_F(CatalogueControllerTest, RightPressOnAUsageSectionOffersToClearIt) {
  Insert("Beep", CatalogueSection::Functions);
  // One no for the first press; the two later presses find the queue empty and get a yes.
  host.answers = {false};
  ui::headless::PressOnItem(tree, Section(CatalogueSection::MostUsed), ui::MouseButton::Right);
  EXPECT_EQ(MostUsed(), (Strings{"Beep"}));
  ui::headless::PressOnItem(tree, Section(CatalogueSection::MostUsed), ui::MouseButton::Right);
  EXPECT_TRUE(MostUsed().empty());
  // Clearing removes the counts behind the list as well, so the item starts again from zero.
  EXPECT_EQ(catalogue.Usage().Count(FindKeyItemIndex("Beep")), 0);
  ui::headless::PressOnItem(tree, Section(CatalogueSection::LastUsed), ui::MouseButton::Right);
  EXPECT_TRUE(LastUsed().empty());
  EXPECT_EQ(host.questions, (Strings{"Do you want to clear the Most Used list?", "Do you want to clear the Most Used list?",
                                     "Do you want to clear the Last Used list?"}));
  // A right press on an item asks nothing.
  ui::headless::PressOnItem(tree, Node("Tab", Section(CatalogueSection::Keys)), ui::MouseButton::Right);
  EXPECT_EQ(host.questions.size(), 3u);
}

TEST_F(CatalogueControllerTest, SearchListsMatchesOfNameOrDescription) {
  Search("mouse");
  ASSERT_TRUE(catalogue.SearchActive());
  // The results replace all nine sections. The check is fatal because the next line reads the
  // first root.
  ASSERT_EQ(tree.ChildrenOf(-1).size(), 1u);
  const int root = tree.ChildrenOf(-1)[0];
  const Strings found = Children(root);
  EXPECT_EQ(tree.ItemText(root), "Search Results (" + std::to_string(found.size()) + ")");
  EXPECT_TRUE(tree.Bold(root));
  EXPECT_TRUE(tree.Expanded(root));
  // Ten items of the Mouse section and the variables of the mouse position, in catalogue order.
  EXPECT_EQ(found.size(), 12u);
  EXPECT_EQ(found.front(), "Variable from X Mouse Position");
  EXPECT_EQ(found.back(), "Mouse Move Relative");
  Search("WINDOW TITLE");
  EXPECT_EQ(Children(tree.ChildrenOf(-1)[0]), (Strings{"Variable from Window Title"}));
  Search("no such text");
  // A search without matches keeps its root node and says zero, so the tree is not left empty.
  EXPECT_EQ(tree.ItemText(tree.ChildrenOf(-1)[0]), "Search Results (0)");
}

TEST_F(CatalogueControllerTest, EndOfSearchRestoresSectionsAndKeepsUsesMadeDuringIt) {
  // Collapsed before the search begins, so that there is a state other than the expanded one to
  // bring back afterwards.
  ui::headless::DoubleClickItem(tree, Section(CatalogueSection::Advanced));
  ASSERT_FALSE(tree.Expanded(Section(CatalogueSection::Advanced)));
  Search("beep");
  ui::headless::DoubleClickItem(tree, Node("Beep", tree.ChildrenOf(-1)[0]));
  EXPECT_EQ(Memo(), "{Beep}|");
  // Tab is in the list already: during a search it stays where it is.
  Search("tab");
  ui::headless::DoubleClickItem(tree, Node("Tab", tree.ChildrenOf(-1)[0]));
  catalogue.ClearSearchButtonClick();
  EXPECT_EQ(host.dummyFocused, 1);
  EXPECT_EQ(search.Text(), "");
  EXPECT_FALSE(catalogue.SearchActive());
  EXPECT_EQ(tree.ChildrenOf(-1).size(), 9u);
  EXPECT_FALSE(tree.Expanded(Section(CatalogueSection::Advanced)));
  // The list began as Enter, Tab, Run Program, Password, Delay. Beep was new, so it went to the
  // front and pushed out Delay; Tab was known and kept its place behind Enter.
  EXPECT_EQ(LastUsed(), (Strings{"Beep", "Enter", "Tab", "Run Program", "Password"}));
  EXPECT_EQ(MostUsed(), (Strings{"Tab", "Beep"}));
}

TEST_F(CatalogueControllerTest, StoredStateDuringSearchIsTheStateBeforeIt) {
  ui::headless::DoubleClickItem(tree, Section(CatalogueSection::File));
  Search("x");
  Options options;
  catalogue.StoreUsage(options);
  // The section nodes are gone from the tree while results show, so the states stored now must be
  // those held from before the search. Keys, which was not touched, is the counterpart that stays
  // expanded.
  EXPECT_FALSE(options.ExpandedSections[static_cast<std::size_t>(CatalogueSection::File)]);
  EXPECT_TRUE(options.ExpandedSections[static_cast<std::size_t>(CatalogueSection::Keys)]);
  EXPECT_EQ(options.LastUsedFunctions, (Strings{"Enter", "Tab", "Run Program", "Password", "Delay"}));
}

}  // namespace
}  // namespace qlr
