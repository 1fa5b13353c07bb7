// The report of all shortcuts: its seven sections, the watch markers, CSV quoting, and the user
// variables' texts left out while the data file has a password.
#include <gtest/gtest.h>

#include "settings/ShortcutReport.h"
#include "store/GroupTable.h"

namespace qlr {
namespace {

// The exact text for a table with nothing to list: seven titles in fixed order, each followed by
// None., and every line ended by \r\n.
const std::string kEmptyReport =
    "**GROUP SHORTCUT KEY**\r\nNone.\r\n**GROUP MONITOR APPLICATION**\r\nNone.\r\n**GROUP MONITOR WINDOW**\r\nNone.\r\n"
    "**BUTTON SHORTCUT PHRASE**\r\nNone.\r\n**BUTTON SHORTCUT KEY**\r\nNone.\r\n**BUTTON WINDOW WATCH**\r\nNone.\r\n"
    "**USER VARIABLES**\r\nNone.\r\n";

GroupRec Group(std::string name) {
  GroupRec group;
  group.Name = std::move(name);
  return group;
}

ButtonRec Button(std::string name) {
  ButtonRec button;
  button.Name = std::move(name);
  return button;
}

TEST(ShortcutReport, ASetupWithoutShortcutsHasSevenTitlesEachWithNone) {
  GroupTable table;
  table.AppendGroup(Group("Work"));
  EXPECT_EQ(ShortcutReportText(table, false), kEmptyReport);
}

TEST(ShortcutReport, EverySectionListsItsEntriesQuotedInTableOrder) {
  GroupTable table;
  GroupRec work = Group("Say \"hi\", then");
  // The modifier sits above the low byte and the key in it: 2 * 256 + 'W' is 599 and is reported
  // as <CTRL>W, while 1 * 256 + 'S' is 339 and comes out as <ALT>S.
  work.ShortcutKey = 2 * 256 + 'W';
  work.MonitorApplication = "notepad.exe";
  ButtonRec sign = Button("Sign");
  sign.ShortcutPhrase = "sg";
  sign.ShortcutKey = 1 * 256 + 'S';
  // The marker bytes follow the title: 0xFA selects Beginning, and the 0xFD after it changes
  // neither the title nor the match that is reported.
  sign.WindowWatch = std::string("Inbox") + static_cast<char>(0xFA) + static_cast<char>(0xFD);
  work.AddButton(sign);
  GroupRec mail = Group("Mail");
  mail.MonitorWindow = "Inbox - Mail";
  // A button with no phrase, key or watch must appear in none of the sections.
  mail.AddButton(Button("Plain"));
  table.AppendGroup(work);
  table.AppendGroup(mail);
  table.UserVars.push_back(VarRec{"Sig", "signature", "Regards"});
  // Inner quotes are doubled and the whole name is quoted, so the comma in it does not split the
  // field. Work has no monitor window and Mail has nothing else, which shows that each section
  // skips groups without an entry of its kind.
  EXPECT_EQ(ShortcutReportText(table, false),
            "**GROUP SHORTCUT KEY**\r\n\"Say \"\"hi\"\", then\",<CTRL>W\r\n"
            "**GROUP MONITOR APPLICATION**\r\n\"Say \"\"hi\"\", then\",\"notepad.exe\"\r\n"
            "**GROUP MONITOR WINDOW**\r\n\"Mail\",\"Inbox - Mail\"\r\n"
            "**BUTTON SHORTCUT PHRASE**\r\n\"Say \"\"hi\"\", then\",\"Sign\",\"sg\"\r\n"
            "**BUTTON SHORTCUT KEY**\r\n\"Say \"\"hi\"\", then\",\"Sign\",<ALT>S\r\n"
            "**BUTTON WINDOW WATCH**\r\n\"Say \"\"hi\"\", then\",\"Sign\",\"Inbox\",Beginning\r\n"
            "**USER VARIABLES**\r\n\"Sig\",\"signature\",\"Regards\"\r\n");
}

TEST(ShortcutReport, WatchMarkersWithAndWithoutAutomaticPress) {
  const char fa = static_cast<char>(0xFA), fb = static_cast<char>(0xFB), fc = static_cast<char>(0xFC),
             fd = static_cast<char>(0xFD);
  struct Case {
    std::string watch;
    const char* title;
    const char* match;
  };
  // Each match marker is tried alone and followed by 0xFD. The last row has 0xFD without a match
  // marker: it is still cut from the title, and the match stays Anywhere.
  const Case cases[] = {
      {std::string("Mail") + fa, "Mail", "Beginning"}, {std::string("Mail") + fa + fd, "Mail", "Beginning"},
      {std::string("Mail") + fb, "Mail", "Ending"},    {std::string("Mail") + fb + fd, "Mail", "Ending"},
      {std::string("Mail") + fc, "Mail", "Excatly"},   {std::string("Mail") + fc + fd, "Mail", "Excatly"},
      {"Mail", "Mail", "Anywhere"},                    {std::string("Mail") + fd, "Mail", "Anywhere"},
  };
  for (const Case& c : cases) {
    const WatchDescription described = DescribeWatch(c.watch);
    EXPECT_EQ(described.title, c.title) << c.match;
    EXPECT_EQ(described.match, c.match) << c.title;
  }
}

// The report is a plain text file beside the data: with a password the variables' texts, which
// are enciphered everywhere else, stay out of it, and the report says so.
TEST(ShortcutReport, WithAPasswordTheVariableTextsAreLeftOutAndTheReportSaysSo) {
  GroupTable table;
  table.AppendGroup(Group("Work"));
  table.UserVars.push_back(VarRec{"Pin", "bank", "1234"});
  const std::string report = ShortcutReportText(table, true);
  // The digits occur only in the variable's text, so finding them anywhere in the report would be
  // a leak.
  EXPECT_EQ(report.find("1234"), std::string::npos) << report;
  // The notice comes directly under the section title, and the row then ends after its second
  // field, with no empty third one.
  EXPECT_NE(report.find("**USER VARIABLES**\r\n" + std::string(kVariableTextsLeftOut) + "\r\n\"Pin\",\"bank\"\r\n"),
            std::string::npos)
      << report;
  // The same table without a password shows the third field, so the flag alone decides the
  // omission.
  EXPECT_NE(ShortcutReportText(table, false).find("\"Pin\",\"bank\",\"1234\""), std::string::npos);
}

}  // namespace
}  // namespace qlr
