/*
 * Builds the HTML function reference from two sources: the function catalogue, which decides what
 * entries there are, and a notes text, which adds paragraphs and examples. The notes are first
 * parsed into a map by function name; then each section's items are sorted and written, each
 * looking up its notes. Problems in either source are gathered as messages in the page's errors
 * and do not stop the work, so a caller has to look at them before using the HTML.
 */
#include "FunctionPage.h"

#include <algorithm>
#include <map>
#include <set>

#include "editor/FunctionCatalogue.h"

namespace qlr::help {

namespace {

// The paragraphs go into the page as they are and may hold markup; the example is plain text and
// is escaped when written.
struct Notes {
  std::vector<std::string> paragraphs;
  std::string example;
};

std::string_view Trimmed(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == ' ' || line.back() == '\t')) line.remove_suffix(1);
  while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
  return line;
}

bool IsCatalogueName(std::string_view name) {
  return std::any_of(FunctionCatalogue.begin(), FunctionCatalogue.end(),
                     [name](const CatalogueItem& item) { return item.name == name; });
}

// A name in brackets opens a function's notes, blank lines part its paragraphs, and a line that
// begins with "Example:" gives its example. The map's std::less<> allows a lookup by string_view
// without making a string.
std::map<std::string, Notes, std::less<>> ReadNotes(std::string_view text, std::vector<std::string>& errors) {
  constexpr std::string_view kExample = "Example:";
  std::map<std::string, Notes, std::less<>> notes;
  // Points into the map. It stays valid as further names are added, because a std::map does not
  // move its entries.
  Notes* current = nullptr;
  std::string paragraph;
  const auto endParagraph = [&] {
    if (current && !paragraph.empty()) current->paragraphs.push_back(paragraph);
    paragraph.clear();
  };
  int lineNumber = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const auto line = Trimmed(text.substr(0, end));
    // A last line without a line break has end at npos: substr has then taken all that was left,
    // and the empty view ends the loop.
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    // A comment line is counted for the messages but does not end a paragraph, so the lines before
    // and after it stay together.
    if (line.starts_with('#')) continue;
    if (line.starts_with('[') && line.ends_with(']')) {
      endParagraph();
      const std::string name(line.substr(1, line.size() - 2));
      if (!IsCatalogueName(name)) errors.push_back("line " + std::to_string(lineNumber) + ": the catalogue has no \"" + name + "\"");
      if (notes.contains(name)) errors.push_back("line " + std::to_string(lineNumber) + ": \"" + name + "\" has notes twice");
      // A repeated name gets its earlier entry back: new paragraphs are added to the old ones and
      // a new example replaces the old. An unknown name gets an entry too, so the lines below it
      // raise no further errors, but the page never asks for it.
      current = &notes[name];
    } else if (line.empty()) {
      endParagraph();
    } else if (!current) {
      errors.push_back("line " + std::to_string(lineNumber) + ": text before the first function's name");
    } else if (line.starts_with(kExample)) {
      // Only the rest of this one line is the example. Text on the next line starts a new
      // paragraph.
      endParagraph();
      current->example = std::string(Trimmed(line.substr(kExample.size())));
    } else {
      if (!paragraph.empty()) paragraph += '\n';
      paragraph += line;
    }
  }
  // The last paragraph may have no blank line or name after it to close it.
  endParagraph();
  return notes;
}

// A template that is a whole command serves as its own example; one that stops where the user
// goes on typing does not.
bool IsWholeCommand(std::string_view templateText) {
  // "{ENTER}" ends at depth 0 with a brace and counts as whole; "{SHIFT " stays at depth 1 and
  // does not; "{TAB}x" is balanced but fails on its last character.
  int depth = 0;
  for (const char c : templateText) {
    if (c == '{') ++depth;
    if (c == '}') --depth;
  }
  return depth == 0 && templateText.ends_with('}');
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Ignores the case of ASCII letters, so names that differ only in case count as equal and may come
// out in either order.
bool NameLess(const CatalogueItem* a, const CatalogueItem* b) {
  return std::lexicographical_compare(a->name.begin(), a->name.end(), b->name.begin(), b->name.end(),
                                      [](char x, char y) { return LowerAscii(x) < LowerAscii(y); });
}

// The section's value is the index of its title, so the enum and CatalogueSections must keep the
// same order. The prefix keeps a section's id apart from that of a function with the same name.
std::string SectionAnchor(CatalogueSection section) {
  return "section-" + FunctionAnchor(CatalogueSections[static_cast<int>(section)]);
}

// The sections that own items; the first two of the tree only copy them.
constexpr CatalogueSection kOwningSections[] = {CatalogueSection::Keys,     CatalogueSection::Functions,
                                                CatalogueSection::Advanced, CatalogueSection::File,
                                                CatalogueSection::Internet, CatalogueSection::Media,
                                                CatalogueSection::Mouse};

}  // namespace

// Each run of other characters becomes one hyphen, with none at either end: "Key Down (x)" gives
// "key-down-x". Different names can meet in one anchor, as "A+" and "A-" both give "a", which
// BuildFunctionPage reports.
std::string FunctionAnchor(std::string_view name) {
  std::string anchor;
  for (const char c : name) {
    const char lower = LowerAscii(c);
    const bool plain = (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9');
    if (plain) {
      anchor += lower;
    } else if (!anchor.empty() && anchor.back() != '-') {
      anchor += '-';
    }
  }
  while (!anchor.empty() && anchor.back() == '-') anchor.pop_back();
  return anchor;
}

// One pass over the input, so the ampersands it adds are not escaped again. Bytes outside ASCII
// pass unchanged and must suit the windows-1252 charset that the page declares.
std::string EscapeHtml(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

FunctionPage BuildFunctionPage(std::string_view notesText) {
  FunctionPage page;
  const auto notes = ReadNotes(notesText, page.errors);

  // Kept across all sections, since an id must be unique in the whole page.
  std::set<std::string> anchors;
  std::string& html = page.html;
  html +=
      "<html>\n<head>\n<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
      "<title>Function reference</title>\n<link rel=\"stylesheet\" href=\"quillora.css\">\n</head>\n<body>\n"
      "<h1>Function reference</h1>\n"
      "<p>Every function that the edit window's list of functions offers, in the sections of that list. "
      "Each entry shows the text the list inserts, the line the edit window's status bar shows for it, "
      "what it does, and an example. How the language works as a whole is told in "
      "<a href=\"language.htm\">The command language</a>.</p>\n<p class=\"sections\">";
  for (const auto section : kOwningSections) {
    html += "<a href=\"#" + SectionAnchor(section) + "\">" +
            EscapeHtml(CatalogueSections[static_cast<int>(section)]) + "</a> ";
  }
  html += "</p>\n";

  for (const auto section : kOwningSections) {
    std::vector<const CatalogueItem*> items;
    for (const auto& item : FunctionCatalogue) {
      // An item of a section that is not in kOwningSections gets no entry.
      if (item.section == section) items.push_back(&item);
    }
    std::sort(items.begin(), items.end(), NameLess);
    html += "\n<h2 id=\"" + SectionAnchor(section) + "\">" + EscapeHtml(CatalogueSections[static_cast<int>(section)]) +
            "</h2>\n";
    for (const auto* item : items) {
      const auto anchor = FunctionAnchor(item->name);
      if (!anchors.insert(anchor).second) page.errors.push_back("two functions share the anchor \"" + anchor + "\"");
      const auto found = notes.find(item->name);
      const Notes* itemNotes = found == notes.end() ? nullptr : &found->second;
      std::string example = itemNotes ? itemNotes->example : std::string();
      // An example from the notes goes before the template. A function without notes is no error
      // as long as its template can stand in.
      if (example.empty() && IsWholeCommand(item->templateText)) example = std::string(item->templateText);
      if (example.empty()) page.errors.push_back("\"" + std::string(item->name) + "\" has no example");

      html += "<div class=\"function\">\n<h3 id=\"" + anchor + "\">" + EscapeHtml(item->name) + "</h3>\n";
      html += "<p class=\"template\">Inserts <code>" + EscapeHtml(item->templateText) + "</code> &mdash; " +
              EscapeHtml(item->description) + "</p>\n";
      if (itemNotes) {
        for (const auto& paragraph : itemNotes->paragraphs) html += "<p>" + paragraph + "</p>\n";
      }
      html += "<p class=\"example\">Example: <code>" + EscapeHtml(example) + "</code></p>\n</div>\n";
    }
  }
  html += "</body>\n</html>\n";
  return page;
}

}  // namespace qlr::help
