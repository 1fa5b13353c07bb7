#pragma once
#include <string>
#include <string_view>

namespace qlr {

struct GroupTable;

inline constexpr char kShortcutReportFile[] = "Quillora Report File.txt";
// Stands in the variables' section for their texts while the data file has a password of its own:
// the report is plain text, and those texts are kept enciphered everywhere else.
inline constexpr char kVariableTextsLeftOut[] =
    "Texts of the user variables are left out because the data file is protected by a password.";

// The report of every group key, monitor, button phrase, button key and window watch, and of the
// user variables: seven sections, each a title line and one line per entry ("None." for none),
// CRLF line ends. With passwordSet the variables are listed without their texts.
std::string ShortcutReportText(const GroupTable& table, bool passwordSet);

// A window-watch text as the report shows it: the title without its marker bytes, and where in a
// window's title it is looked for.
struct WatchDescription {
  std::string title;
  std::string_view match;
};
WatchDescription DescribeWatch(std::string_view watch);

}  // namespace qlr
