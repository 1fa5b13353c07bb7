/*
 * Shows the catalogue as one tree and turns clicks and typing into changes of the usage lists, the
 * expanded states and the search. Render clears the tree and builds it from that model, so node
 * numbers hold only until the next Render. A section's open state lives in the tree while the user
 * works, hence ReadExpandedStates must run before a rebuild of the sections. During a search the
 * tree holds results instead, and expanded_ keeps what was read before it began. A double click
 * records the use first, then lets a picker complete the text for the memo.
 */
#include "editor/CatalogueController.h"

#include <algorithm>

#include "base/AsciiCase.h"
#include "ui/Memo.h"

namespace qlr {

namespace {

constexpr std::size_t kMostUsed = static_cast<std::size_t>(CatalogueSection::MostUsed);
constexpr std::size_t kLastUsed = static_cast<std::size_t>(CatalogueSection::LastUsed);
constexpr std::string_view kRootHint = "Double click on section name to show/hide contents";
// The rows of the tree, in pixels at 96 dots an inch.
constexpr int kRowHeight = 18;

// Does no range check: indices come from the sorted lists, the usage lists or the finder, or from
// ItemOfNode once -1 is ruled out.
const CatalogueItem& Item(int index) { return FunctionCatalogue[static_cast<std::size_t>(index)]; }

}  // namespace

CatalogueController::CatalogueController(ui::TreeView& tree, ui::Edit& search, CatalogueHost& host)
    : tree_(tree), search_(search), host_(host) {
  tree_.SetItemHeight(tree_.Scale(kRowHeight));
  expanded_.fill(true);
  sectionNodes_.fill(-1);
  for (int i = 0; i < kCatalogueSize; ++i) sortedItems_[static_cast<std::size_t>(Item(i).section)].push_back(i);
  // Sorted by name as the tree shows them: ASCII letters without regard to case, then byte order.
  for (std::vector<int>& items : sortedItems_) {
    std::stable_sort(items.begin(), items.end(), [](int a, int b) {
      const std::string ua = AsciiUpperCase(Item(a).name), ub = AsciiUpperCase(Item(b).name);
      return ua != ub ? ua < ub : Item(a).name < Item(b).name;
    });
  }
  tree_.OnClick = [this](ui::Control&) { KeyListClick(); };
  tree_.OnChange = [this](ui::Control&) { KeyListChange(); };
  tree_.OnKeyPress = [this](ui::Control&, ui::CharEvent&) { KeyListChange(); };
  tree_.OnDblClick = [this](ui::Control&) { KeyListDblClick(); };
  tree_.OnMouseDown = [this](ui::Control&, ui::MouseButton button, ui::ShiftState, int, int) { KeyListMouseDown(button); };
  search_.OnChange = [this](ui::Control&) { SearchFunctionsChange(); };
  FillKeyList();
}

void CatalogueController::LoadUsage(const Options& options) {
  usage_.Load(options);
  expanded_ = options.ExpandedSections;
  Render();
}

void CatalogueController::StoreUsage(Options& options) const {
  usage_.Store(options);
  options.ExpandedSections = expanded_;
  // During a search no section has a node to ask, so the states saved before it stand. Otherwise
  // the tree is asked, since the user may have opened or closed sections since the last read.
  if (searchActive_) return;
  for (std::size_t s = 0; s < sectionNodes_.size(); ++s) options.ExpandedSections[s] = tree_.Expanded(sectionNodes_[s]);
}

void CatalogueController::FillKeyList() { Render(); }

void CatalogueController::UpdateMostUsed() {
  if (searchActive_) return;
  ReadExpandedStates();
  // Must follow ReadExpandedStates, which would overwrite it with the tree's state. A list of one
  // item is opened so that the item is seen.
  if (usage_.MostUsed().size() == 1) expanded_[kMostUsed] = true;
  Render();
}

void CatalogueController::AddLastUsed(std::string_view name) {
  const int index = FindKeyItemIndex(name);
  if (index < 0) return;
  RememberLastUsed(index);
  if (!searchActive_) Render();
}

void CatalogueController::RememberLastUsed(int index) {
  if (searchActive_) {
    usage_.AddLastUsedDuringSearch(index);
    return;
  }
  ReadExpandedStates();
  // Tested before the item goes in, while the list can still be empty.
  if (usage_.LastUsed().empty()) expanded_[kLastUsed] = true;
  usage_.AddLastUsed(index);
}

int CatalogueController::SectionNode(CatalogueSection section) const {
  return searchActive_ ? -1 : sectionNodes_[static_cast<std::size_t>(section)];
}

int CatalogueController::ItemOfNode(int node) const {
  return node >= 0 && node < static_cast<int>(itemOfNode_.size()) ? itemOfNode_[static_cast<std::size_t>(node)] : -1;
}

void CatalogueController::KeyListClick() { ShowDescription(); }

void CatalogueController::KeyListChange() {
  // An item can stand both in its own section and in a usage list; moving between two nodes of the
  // same text leaves the status text alone.
  if (tree_.ItemText(tree_.Selected()) != lastKeyListText_) ShowDescription();
}

void CatalogueController::ShowDescription() {
  const int node = tree_.Selected();
  if (node < 0) return;
  // The root of the search results has no parent either and gets the same hint.
  if (tree_.ParentOf(node) == -1) {
    host_.ShowStatusText(kRootHint);
  } else if (const int index = ItemOfNode(node); index >= 0) {
    host_.ShowStatusText(Item(index).description);
  }
  lastKeyListText_ = tree_.ItemText(node);
}

void CatalogueController::KeyListDblClick() {
  // A double click on a section only opens or closes it, which the tree does itself.
  const int index = ItemOfNode(tree_.Selected());
  if (index < 0) return;
  RememberLastUsed(index);
  usage_.CountUse(index);
  // One new tree for both lists.
  UpdateMostUsed();
  const CatalogueInsertion insertion = InsertionFor(Item(index).templateText, host_.Pickers());
  // The text is empty after a cancelled password; inserting it would delete the memo's selection.
  if (!insertion.text.empty()) host_.InsertIntoMemo(insertion);
}

void CatalogueController::KeyListMouseDown(ui::MouseButton button) {
  // The tree has selected the node under the pointer already.
  const int node = tree_.Selected();
  if (button != ui::MouseButton::Right || searchActive_ || node < 0) return;
  if (node == sectionNodes_[kMostUsed]) {
    if (!host_.AskYesNo("Do you want to clear the Most Used list?")) return;
    // Read after the question is answered and before Render, which would otherwise bring back
    // older open states.
    ReadExpandedStates();
    usage_.ClearMostUsed();
    Render();
  } else if (node == sectionNodes_[kLastUsed]) {
    if (!host_.AskYesNo("Do you want to clear the Last Used list?")) return;
    ReadExpandedStates();
    usage_.ClearLastUsed();
    Render();
  }
}

void CatalogueController::SearchFunctionsChange() {
  const std::string text = search_.Text();
  if (!text.empty()) {
    // Only the first edit of a search reads the states, and before searchActive_ is set, because
    // ReadExpandedStates does nothing once it is true.
    if (!searchActive_) ReadExpandedStates();
    searchActive_ = true;
    searchResults_ = finder_.Find(text);
  } else {
    searchActive_ = false;
    searchResults_.clear();
  }
  Render();
}

void CatalogueController::ClearSearchButtonClick() {
  host_.FocusDummy();
  EndSearch();
}

void CatalogueController::EndSearch() {
  // The box tells only of the user's own edits: its change is run here.
  search_.SetText("");
  SearchFunctionsChange();
}

void CatalogueController::ReadExpandedStates() {
  if (searchActive_) return;
  for (std::size_t s = 0; s < sectionNodes_.size(); ++s) {
    if (tree_.Exists(sectionNodes_[s])) expanded_[s] = tree_.Expanded(sectionNodes_[s]);
  }
}

void CatalogueController::Render() {
  const int selected = tree_.Selected();
  const std::string selectedText = tree_.ItemText(selected);
  const std::string selectedParent = tree_.ItemText(tree_.ParentOf(selected));
  tree_.BeginUpdate();
  tree_.Clear();
  itemOfNode_.clear();
  // Old section numbers must not survive into a tree of search results, where they would name
  // other nodes.
  sectionNodes_.fill(-1);
  if (searchActive_) {
    RenderSearchResults();
  } else {
    RenderSections();
  }
  tree_.EndUpdate();
  if (selected < 0) return;
  // Node numbers change, so the selection is found again by its text and its parent's text: an
  // item selected under "Last used" is looked for there, not in its own section. When a keystroke
  // changes the results from 12 to 5, the root's text changes and the old selection is not
  // restored.
  for (int node = 0; node < tree_.Count(); ++node) {
    if (tree_.ItemText(node) == selectedText && tree_.ItemText(tree_.ParentOf(node)) == selectedParent) {
      tree_.SetSelected(node);
      break;
    }
  }
}

void CatalogueController::RenderSections() {
  const auto addItem = [this](int parent, int index) {
    const int node = tree_.AddItem(parent, std::string(Item(index).name));
    // Relies on node numbers that grow, as a smaller one would cut off entries already written.
    // With nine sections at nodes 0 to 8, the first item at node 9 makes the size 10, and the
    // sections keep -1.
    itemOfNode_.resize(static_cast<std::size_t>(node) + 1, -1);
    itemOfNode_[static_cast<std::size_t>(node)] = index;
  };
  for (std::size_t s = 0; s < CatalogueSections.size(); ++s) {
    sectionNodes_[s] = tree_.AddItem(-1, std::string(CatalogueSections[s]));
    tree_.SetBold(sectionNodes_[s], true);
  }
  for (int index : usage_.MostUsed()) addItem(sectionNodes_[kMostUsed], index);
  for (int index : usage_.LastUsed()) addItem(sectionNodes_[kLastUsed], index);
  for (std::size_t s = 0; s < sortedItems_.size(); ++s) {
    for (int index : sortedItems_[s]) addItem(sectionNodes_[s], index);
  }
  for (std::size_t s = 0; s < sectionNodes_.size(); ++s) tree_.SetExpanded(sectionNodes_[s], expanded_[s]);
  itemOfNode_.resize(static_cast<std::size_t>(tree_.Count()), -1);
}

void CatalogueController::RenderSearchResults() {
  const int root = tree_.AddItem(-1, "Search Results (" + std::to_string(searchResults_.size()) + ")");
  tree_.SetBold(root, true);
  // Entry 0 is the root. The results are pushed in the order they are added, so they must take
  // nodes 1, 2 and so on.
  itemOfNode_.assign(1, -1);
  for (int index : searchResults_) {
    tree_.AddItem(root, std::string(Item(index).name));
    itemOfNode_.push_back(index);
  }
  tree_.SetExpanded(root, true);
}

void PutIntoMemo(ui::Memo& memo, const CatalogueInsertion& insertion) {
  // Read before the replacement, which moves the caret. With the selection starting at 10, "{Delay
  // 5}" has selStart 7 and selLength 1, so the "5" at 17 ends up selected.
  const int start = memo.SelStart();
  memo.SetSelText(insertion.text);
  memo.SetSelection(start + static_cast<int>(insertion.selStart), static_cast<int>(insertion.selLength));
  if (memo.Showing()) memo.SetFocus();
}

}  // namespace qlr
