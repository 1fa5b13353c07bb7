#pragma once
#include <array>
#include <string_view>

namespace qlr {

// The sections of the catalogue tree, in the order of its roots. The first two hold copies of
// items of the others, which every item belongs to.
enum class CatalogueSection { MostUsed, LastUsed, Keys, Functions, Advanced, File, Internet, Media, Mouse };
inline constexpr int kCatalogueSectionCount = 9;
extern const std::array<std::string_view, kCatalogueSectionCount> CatalogueSections;

// One item of the command language that the edit window offers: its name in the tree, the text
// it inserts (completed by a picker for some, see CatalogueTemplates.h) and the description the
// status bar shows.
struct CatalogueItem {
  std::string_view name;
  std::string_view templateText;
  std::string_view description;
  CatalogueSection section;
};

// The items in their fixed order. The order is part of the settings file: [MostUsed] keeps each
// item's count under its index, so items are only ever added at the end.
inline constexpr int kCatalogueSize = 158;
extern const std::array<CatalogueItem, kCatalogueSize> FunctionCatalogue;

// The web address that the Internet Explorer item proposes, selected after insertion.
inline constexpr std::string_view kDefaultWebAddress = "http://www.example.com";
// "{IE " + the address + ",10}", spelled out: a constant expression cannot join texts.
inline constexpr std::string_view kInternetExplorerNavigateTemplate = "{IE http://www.example.com,10}";
static_assert(kInternetExplorerNavigateTemplate.substr(4, kDefaultWebAddress.size()) == kDefaultWebAddress);

// The index of the item whose name equals name exactly; -1 when there is none.
int FindKeyItemIndex(std::string_view name);

}  // namespace qlr
