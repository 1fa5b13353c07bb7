#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "editor/CataloguePickers.h"
#include "editor/CatalogueSearch.h"
#include "editor/CatalogueTemplates.h"
#include "editor/CatalogueUsage.h"
#include "ui/Edit.h"
#include "ui/Memo.h"
#include "ui/TreeView.h"

namespace qlr {

// What the catalogue needs from the edit window.
class CatalogueHost {
public:
  virtual ~CatalogueHost() = default;
  // Replaces the memo's selection by insertion.text, then selects insertion's part (counted from
  // where the text starts) and gives the memo the focus when it is visible. PutIntoMemo does it,
  // with the memo's own insertion (what QlrMemoController::InsertItem does).
  virtual void InsertIntoMemo(const CatalogueInsertion& insertion) = 0;
  // The status bar's simple text.
  virtual void ShowStatusText(std::string_view text) = 0;
  // A confirmation with Yes and No; true for Yes.
  virtual bool AskYesNo(std::string_view question) = 0;
  virtual CataloguePickers& Pickers() = 0;
  // The focus goes to the window's focus sink (Dummy).
  virtual void FocusDummy() = 0;
};

// The function catalogue of the edit window: the tree of items in nine sections, the search box
// above it, and the insertion of an item into the memo by a double click.
//
// To attach it, the edit window makes a ui::TreeView and a ui::Edit (the box "Search Special
// Functions:"), implements CatalogueHost (its Pickers() can be a DialogPickers on the window, the
// shared dialogs and the file system) and constructs the controller over them; the controller
// takes the tree's and the box's events itself. Then:
//   - LoadUsage(options) once the settings are loaded (and at creation);
//   - ClearSearchButtonClick() from the button beside the box;
//   - EndSearch() when the window closes, and StoreUsage(options) before the settings are written
//     when it is destroyed (DataStore::SaveCatalogueSettings).
class CatalogueController {
public:
  CatalogueController(ui::TreeView& tree, ui::Edit& search, CatalogueHost& host);

  // The usage lists and the expanded sections from the settings; the tree is built anew.
  void LoadUsage(const Options& options);
  // What the settings file keeps of them. Search results shown keep their saved states.
  void StoreUsage(Options& options) const;

  // Builds the tree: the sections with their items sorted by name, "Most used" and "Last used".
  void FillKeyList();
  // "Most used" again from the counts.
  void UpdateMostUsed();
  // name to the top of "Last used"; a name that is no catalogue item is ignored.
  void AddLastUsed(std::string_view name);

  // The user's actions on the tree and the box (wired by the constructor; public for the window's
  // own keys and tests).
  void KeyListClick();
  void KeyListChange();
  void KeyListDblClick();
  // A right press on "Most used" or "Last used" offers to clear it (the tree selects the node
  // under the pointer on any press).
  void KeyListMouseDown(ui::MouseButton button);
  void SearchFunctionsChange();
  void ClearSearchButtonClick();
  // Search results shown go back to the sections (closing the window).
  void EndSearch();

  bool SearchActive() const { return searchActive_; }
  const CatalogueUsage& Usage() const { return usage_; }
  // The tree node of a section (CatalogueSection order), -1 while search results are shown.
  int SectionNode(CatalogueSection section) const;

private:
  // The catalogue item a node stands for, -1 for a root.
  int ItemOfNode(int node) const;
  void ShowDescription();
  // The item to the top of "Last used" in the model; the tree is not built anew.
  void RememberLastUsed(int index);
  void ReadExpandedStates();
  // The whole tree anew from the model; the selected item stays selected.
  void Render();
  void RenderSections();
  void RenderSearchResults();

  ui::TreeView& tree_;
  ui::Edit& search_;
  CatalogueHost& host_;
  CatalogueSearch finder_;
  CatalogueUsage usage_;
  // Expanded state of each section; while search results are shown, the state they had before.
  std::array<bool, kCatalogueSectionCount> expanded_{};
  bool searchActive_ = false;
  std::vector<int> searchResults_;
  std::array<int, kCatalogueSectionCount> sectionNodes_{};
  std::vector<int> itemOfNode_;
  // Each section's items in the order the tree shows them.
  std::array<std::vector<int>, kCatalogueSectionCount> sortedItems_;
  std::string lastKeyListText_;
};

// The usual CatalogueHost::InsertIntoMemo on a memo: the insertion replaces the selection and its
// part is selected.
void PutIntoMemo(ui::Memo& memo, const CatalogueInsertion& insertion);

}  // namespace qlr
