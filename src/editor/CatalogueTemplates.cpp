#include "editor/CatalogueTemplates.h"

#include <algorithm>
#include <array>

#include "base/TextFunctions.h"
#include "editor/FunctionCatalogue.h"

namespace qlr {

namespace {

enum class Picker { File, Input, WindowTitle, Application, Activate, WindowFor, Pixel, MousePos, MouseSelect };

// A template that asks one picker and inserts template + value + suffix. first and second are the
// picker's arguments: the file filter (second "ask" when a large file needs a question), the input
// box's caption and prompt, the window question's feature or sentence.
struct ValueRow {
  std::string_view templateText;
  Picker picker;
  std::string_view first = {};
  std::string_view second = {};
  std::string_view suffix = "}";
};

constexpr std::string_view kAsk = "ask";
constexpr std::string_view kAreaDefault = "0,0,100,100";

constexpr std::array<ValueRow, 25> kValueRows = {{
    {"{File ", Picker::File, kAllFilesFilter, kAsk},
    {"{FileList ", Picker::File, kAllFilesFilter, kAsk},
    {"{PasteFile ", Picker::File, kAllFilesFilter, kAsk},
    {"{PastePic ", Picker::File, kPictureFilesFilter},
    {"{Run ", Picker::File, kAllFilesFilter},
    {"{RunMin ", Picker::File, kAllFilesFilter},
    {"{Sound ", Picker::File, kSoundFilesFilter},
    {"{Window ", Picker::WindowTitle, "Window"},
    {"{WinWait ", Picker::WindowTitle, "WinWait", {}, ",1}"},
    {"{App ", Picker::Application},
    {"{Activate ", Picker::Activate},
    {"{Var Load ", Picker::Input, "Load Variable", "Load Variable Name:"},
    {"{Var Save ", Picker::Input, "Save Variable", "Save Variable Name:"},
    {"{Var Delete ", Picker::Input, "Delete Variable", "Delete Variable Name:"},
    {"{Var GetEnvVar ", Picker::Input, "Get environment variable", "Environment variable name:"},
    {"{Var Name ", Picker::Input, "Name Variable", "Variable Name:"},
    {"{Var File,1,", Picker::File, kAllFilesFilter, kAsk},
    {"{Var Pixel ", Picker::Pixel},
    {"{Var FileList ", Picker::File, kAllFilesFilter, kAsk},
    {"{Pixel ", Picker::Pixel, {}, {}, ",10}"},
    {"{WinMax ", Picker::WindowFor, "This function allows Quillora to maximize a specific window."},
    {"{WinMin ", Picker::WindowFor, "This function allows Quillora to minimize a specific window."},
    {"{MouseMove ", Picker::MousePos},
    {"{MouseSelect ", Picker::MouseSelect},
    {"{Var GetPixel ", Picker::Pixel},
}};

std::optional<std::string> Ask(const ValueRow& row, CataloguePickers& pickers) {
  switch (row.picker) {
    case Picker::File:
      return pickers.SelectFileName(row.second != kAsk, row.first);
    case Picker::Input:
      return pickers.InputBox(row.first, row.second);
    case Picker::WindowTitle:
      return pickers.AskWindowTitle(row.first);
    case Picker::Application:
      return pickers.AskApplicationName();
    case Picker::Activate:
      return pickers.AskActivateTitle();
    case Picker::WindowFor:
      if (auto window = pickers.AskWindowTitleFor(row.first)) return std::move(window->title);
      return std::nullopt;
    case Picker::Pixel:
      return pickers.SelectPixel();
    case Picker::MousePos:
      return pickers.GetMousePos();
    case Picker::MouseSelect:
      return pickers.GetMouseSelect();
  }
  return std::nullopt;
}

// An empty answer counts as a cancel, as with a query box answered without typing.
bool Given(const std::optional<std::string>& value) { return value && !value->empty(); }

bool HoldsBrace(std::string_view text) { return text.find_first_of("{}") != std::string_view::npos; }

// A picked window title comes from another program. An item's argument can hold no brace of its
// own (a brace would close the item or open a new one, so a title could plant an item in the
// button), and a "|" would start the item's alternative. A title with a brace is therefore
// inserted as a partial title: its longest stretch without braces and "|", followed by "*", which
// matches any window whose title holds that stretch. A title with no such stretch is not taken.
std::optional<std::string> SafeWindowReference(std::string title) {
  if (!HoldsBrace(title)) return title;
  std::string_view best;
  std::string_view rest = title;
  while (!rest.empty()) {
    const std::size_t cut = rest.find_first_of("{}|");
    const std::string_view stretch = rest.substr(0, cut);
    if (stretch.find_first_not_of(' ') != std::string_view::npos && stretch.size() > best.size()) best = stretch;
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  if (best.empty()) return std::nullopt;
  return std::string(best) + "*";
}

// What a picker of outside names answers, fit for an item's argument: a window title as a safe
// reference, a program or file name only without braces (neither has a partial form).
std::optional<std::string> SafeValue(Picker picker, std::optional<std::string> value) {
  if (!Given(value)) return value;
  switch (picker) {
    case Picker::WindowTitle:
    case Picker::Activate:
    case Picker::WindowFor:
      return SafeWindowReference(std::move(*value));
    case Picker::Application:
    case Picker::File:
      if (HoldsBrace(*value)) return std::nullopt;
      return value;
    default:
      return value;
  }
}

// A value that was changed to be safe is selected, so that the user sees what went in.
CatalogueInsertion WithValueSelected(std::string_view templateText, const std::string& value, std::string_view suffix,
                                     bool changed) {
  std::string text = std::string(templateText) + value + std::string(suffix);
  if (!changed) return SelectionAfter(std::move(text));
  return CatalogueInsertion{std::move(text), templateText.size(), value.size()};
}

// The template closed without a value, the caret where the value goes.
CatalogueInsertion Unfilled(std::string_view templateText, std::string_view suffix) {
  return CatalogueInsertion{std::string(templateText) + std::string(suffix), templateText.size(), 0};
}

CatalogueInsertion Filled(std::string text) { return SelectionAfter(std::move(text)); }

// Window position and size take two numbers from the picked window's rectangle.
CatalogueInsertion WindowPlace(std::string_view templateText, bool size, CataloguePickers& pickers) {
  const std::string_view sentence = size ? "This function allows Quillora to resize a specific window."
                                         : "This function allows Quillora to move a window to a specified position on "
                                           "the screen.";
  const auto window = pickers.AskWindowTitleFor(sentence);
  if (!window || window->title.empty()) return Unfilled(templateText, "}");
  const auto reference = SafeWindowReference(window->title);
  if (!reference) return Unfilled(templateText, "}");
  const Rect& r = window->rect;
  const int first = size ? r.Width() : r.left;
  const int second = size ? r.Height() : r.top;
  const std::string numbers = std::to_string(first) + "," + std::to_string(second) + ",";
  return WithValueSelected(std::string(templateText) + numbers, *reference, "}", *reference != window->title);
}

CatalogueInsertion SetEnvironmentVariable(std::string_view templateText, CataloguePickers& pickers) {
  const auto name = pickers.InputBox("Set environment variable", "Environment variable name:");
  if (!Given(name)) return Unfilled(templateText, "}");
  // Without a value the item still names the variable; the value is typed in after the comma.
  const auto value = pickers.InputBox("Set environment variable", "New environment variable value:");
  return Filled(std::string(templateText) + *name + "," + value.value_or("") + "}");
}

// The file functions name their file "FileName" in the template: the picked file takes its place.
// Cancelled, the word stays and is selected for typing over.
CatalogueInsertion FileFunction(std::string_view templateText, CataloguePickers& pickers) {
  if (const auto file = SafeValue(Picker::File, pickers.SelectFileName(true, kAllFilesFilter)); Given(file)) {
    return Filled(ReplaceAllIgnoringAsciiCase(templateText, "FileName", *file));
  }
  constexpr std::string_view word = "FileName";
  const std::size_t at = FindIgnoringAsciiCase(templateText, word);
  if (at == std::string_view::npos) return Filled(std::string(templateText));
  return CatalogueInsertion{std::string(templateText), at, word.size()};
}

}  // namespace

CatalogueInsertion InsertionFor(std::string_view templateText, CataloguePickers& pickers) {
  if (templateText == "{Password}") {
    auto password = pickers.GeneratePassword();
    if (!Given(password)) return {};
    const std::size_t length = password->size();
    return CatalogueInsertion{std::move(*password), length, 0};
  }
  if (templateText == "{WinPos " || templateText == "{WinSize ") {
    return WindowPlace(templateText, templateText == "{WinSize ", pickers);
  }
  if (templateText == "{Var SetEnvVar ") return SetEnvironmentVariable(templateText, pickers);
  const auto row = std::find_if(kValueRows.begin(), kValueRows.end(),
                                [&](const ValueRow& r) { return r.templateText == templateText; });
  if (row != kValueRows.end()) {
    const auto asked = Ask(*row, pickers);
    auto value = SafeValue(row->picker, asked);
    if (row->picker == Picker::MouseSelect && !Given(value)) {
      // The area keeps its default, selected so that typed coordinates replace it.
      return CatalogueInsertion{std::string(templateText) + std::string(kAreaDefault) + "}", templateText.size(),
                                kAreaDefault.size()};
    }
    if (!Given(value)) return Unfilled(templateText, row->suffix);
    const bool madeSafe = *value != *asked;
    if (templateText == "{Var GetPixel ") {
      // The magnifier answers "x,y,RRGGBB"; this item wants the position only.
      constexpr std::size_t colourPart = 7;
      value->resize(value->size() > colourPart ? value->size() - colourPart : 0);
    }
    return WithValueSelected(templateText, *value, row->suffix, madeSafe);
  }
  if (templateText.starts_with("{File ")) return FileFunction(templateText, pickers);
  return Filled(std::string(templateText));
}

namespace {

// The items whose one-character argument is selected.
constexpr std::array<std::string_view, 11> kLastCharacterSelected = {
    "{Alt a}", "{Shift a}", "{Ctrl a}", "{Delay 5}", "{WinKey a}",   "{Speed 5}",
    "{Pause 1}", "{F1}",    "{IEWait 5}", "{Num 0}", "{ClipButton 1}"};

// The items that wait for an argument typed before their closing brace.
constexpr std::array<std::string_view, 23> kCaretBeforeBrace = {
    "{Repeat 2,}", "{Group }",     "{List }",    "{Paste }",     "{Run }",     "{Wrap }",   "{Window }", "{Activate }",
    "{App }",      "{AltNum }",    "{MouseMove }", "{Var List }", "{WinPos }", "{WinSize }", "{WinMax }", "{WinMin }",
    "{Sub }",      "{Var Pixel }", "{MouseMoveRel }", "{Msg }",   "{RunMin }",  "{Code }",   "{Type }"};

// Items with a placeholder inside: the placeholder is selected.
struct Placeholder {
  std::string_view item;
  std::string_view part;
};
constexpr std::array<Placeholder, 11> kPlaceholders = {{
    {"{Dial Number,Name,Comment}", "Number,Name,Comment"},
    {"{MouseLeftDrag 50,2,10}", "50,2,10"},
    {"{MouseRightDrag 50,2,10}", "50,2,10"},
    {"{MouseWheel 500}", "500"},
    {"{Dialog 0,Information,[Yes,No],Text Here}", "Text Here"},
    {"{*** Comment ***}", "Comment"},
    {"{Goto Label}", "Label"},
    {"{Label Name}", "Name"},
    {"{Shell 1,Command}", "Command"},
    {"{Split input,sep,num,varnum}", "input,sep,num,varnum"},
    {"{SPLITCSV input,num,varnum}", "input,num,varnum"},
}};

bool Among(std::string_view text, const auto& list) { return std::find(list.begin(), list.end(), text) != list.end(); }

}  // namespace

CatalogueInsertion SelectionAfter(std::string text) {
  const std::size_t length = text.size();
  if (Among(text, kLastCharacterSelected)) return CatalogueInsertion{std::move(text), length - 2, 1};
  if (text == kInternetExplorerNavigateTemplate) {
    return CatalogueInsertion{std::move(text), 4, kDefaultWebAddress.size()};
  }
  if (Among(text, kCaretBeforeBrace)) return CatalogueInsertion{std::move(text), length - 1, 0};
  for (const Placeholder& p : kPlaceholders) {
    if (text == p.item) return CatalogueInsertion{std::move(text), p.item.find(p.part), p.part.size()};
  }
  return CatalogueInsertion{std::move(text), length, 0};
}

}  // namespace qlr
