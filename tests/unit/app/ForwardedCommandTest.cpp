#include "app/lifecycle/ForwardedCommand.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

struct ParseCase {
  std::string text;
  ForwardKind kind;
  std::string group, caption, path;
};

TEST(ForwardedCommand, ParsesTheThreeReactions) {
  const std::string longCaption(101, 'x');
  const ParseCase cases[] = {
      {"", ForwardKind::Show, "", "", ""},
      {"Mail,Signature", ForwardKind::Press, "Mail", "Signature", ""},
      {",Signature", ForwardKind::Press, "", "Signature", ""},
      {"Mail,a,b", ForwardKind::Press, "Mail", "a,b", ""},
      {"NoComma", ForwardKind::Press, "", "NoComma", ""},
      {"G," + longCaption, ForwardKind::Press, "G", longCaption.substr(0, 100), ""},
      {"C:\\groups\\mail.qgf,", ForwardKind::Import, "", "", "C:\\groups\\mail.qgf"},
      {"Mail,", ForwardKind::Import, "", "", "Mail"},
      // A path with a comma in it still imports: the trailing comma marks a single parameter.
      {"C:\\a,b\\x.qgf,", ForwardKind::Import, "", "", "C:\\a,b\\x.qgf"},
  };
  for (const auto& c : cases) {
    const ForwardedCommand got = ParseForwardedText(c.text);
    EXPECT_EQ(got.kind, c.kind) << c.text;
    EXPECT_EQ(got.group, c.group) << c.text;
    EXPECT_EQ(got.caption, c.caption) << c.text;
    EXPECT_EQ(got.path, c.path) << c.text;
  }
}

TEST(ForwardedCommand, ComposesWhatTheAtomCanHold) {
  EXPECT_EQ(ComposeForwardText("", "").status, ForwardStatus::Empty);
  EXPECT_EQ(ComposeForwardText("Mail", "Sig").text, "Mail,Sig");
  EXPECT_EQ(ComposeForwardText("file.qgf", "").text, "file.qgf,");
  EXPECT_EQ(ComposeForwardText("", "Sig").text, ",Sig");

  const std::string fits(254, 'p');  // plus the comma: 255
  EXPECT_EQ(ComposeForwardText(fits, "").status, ForwardStatus::Ready);
  const std::string tooLong(255, 'p');
  EXPECT_EQ(ComposeForwardText(tooLong, "").status, ForwardStatus::TooLong);
  EXPECT_TRUE(ComposeForwardText(tooLong, "").text.empty());
}

TEST(ForwardedCommand, ComposeAndParseAgree) {
  const ForwardedCommand press = ParseForwardedText(ComposeForwardText("Work", "Greeting").text);
  EXPECT_EQ(press.kind, ForwardKind::Press);
  EXPECT_EQ(press.group, "Work");
  EXPECT_EQ(press.caption, "Greeting");
  const ForwardedCommand import = ParseForwardedText(ComposeForwardText("D:\\x, y.qgf", "").text);
  EXPECT_EQ(import.kind, ForwardKind::Import);
  EXPECT_EQ(import.path, "D:\\x, y.qgf");
}

}  // namespace
}  // namespace qlr
