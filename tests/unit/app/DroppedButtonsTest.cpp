#include "app/buttonwindow/DroppedButtons.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

TEST(DroppedButtons, AFileRunsItsPathQuotedWhenItHasAComma) {
  struct Case {
    const char* path;
    DroppedButton button;
  };
  const Case cases[] = {
      {"C:\\Tools\\notepad.exe", {"notepad.exe", "Run notepad.exe", "{run C:\\Tools\\notepad.exe}"}},
      {"C:\\Notes\\run, fast.txt", {"run, fast.txt", "Run run, fast.txt", "{run \"C:\\Notes\\run, fast.txt\"}"}},
      {"C:\\My Files\\plan (2).doc", {"plan (2).doc", "Run plan (2).doc", "{run C:\\My Files\\plan (2).doc}"}},
      {"report.txt", {"report.txt", "Run report.txt", "{run report.txt}"}},
  };
  for (const Case& c : cases) {
    const auto button = ButtonForDroppedFile(c.path);
    ASSERT_TRUE(button.has_value()) << c.path;
    EXPECT_EQ(*button, c.button) << c.path;
  }
}

// A name holding the bytes that the stored form of a text reads as line codes keeps them: they are
// marked in the run item, which runs the very file that was dropped.
TEST(DroppedButtons, ANameWithTheStoredFormsCodeBytesKeepsThem) {
  using namespace std::string_literals;
  const auto button = ButtonForDroppedFile("C:\\Docs\\R\xE9sum\xE9 \xFD\xFE\xFF.txt");
  ASSERT_TRUE(button.has_value());
  EXPECT_EQ(button->caption, "R\xE9sum\xE9 \xFD\xFE\xFF.txt");
  EXPECT_EQ(button->text, "{run C:\\Docs\\R\xE9sum\xE9 \0\xFD\0\xFE\0\xFF.txt}"s);
  EXPECT_EQ(ButtonForDroppedUrl("http://h/\xFD", "t").text, "{run http://h/\0\xFD}"s);
}

// A brace would end the run item or open one inside it: a name made to add a command, and plain
// names with braces alike, make no button.
TEST(DroppedButtons, AFileWhosePathHoldsABraceMakesNoButton) {
  for (const char* path : {"C:\\a}{RUN calc}{b.txt", "C:\\x{VAR1}.txt", "C:\\{GUID}\\setup.exe", "C:\\half}.txt"}) {
    EXPECT_FALSE(ButtonForDroppedFile(path).has_value()) << path;
  }
}

TEST(DroppedButtons, AWebAddressBecomesItsHostAndTheTitle) {
  struct Case {
    const char* url;
    const char* title;
    DroppedButton button;
  };
  const Case cases[] = {
      {"https://www.ex.com/p?q", "Example", {"ex.com", "Go to Example", "{run https://www.ex.com/p?q}"}},
      {"http://a.b", "Shortcut to A B", {"a.b", "Go to A B", "{run http://a.b}"}},
      {"www.site.org/x/y", "Site", {"site.org", "Go to Site", "{run www.site.org/x/y}"}},
      {"ftp://h/x", "", {"ftp:", "Go to ", "{run ftp://h/x}"}},
      // Each prefix is looked for once, in its order, with its exact case.
      {"HTTPS://Example.com", "x", {"HTTPS:", "Go to x", "{run HTTPS://Example.com}"}},
      {"http://https://x", "x", {"https:", "Go to x", "{run http://https://x}"}},
      {"https://ex.com/a,b", "Shortcut to Shortcut to T", {"ex.com", "Go to Shortcut to T", "{run \"https://ex.com/a,b\"}"}},
  };
  for (const Case& c : cases) EXPECT_EQ(ButtonForDroppedUrl(c.url, c.title), c.button) << c.url;
}

TEST(DroppedButtons, BracesInAWebAddressArePercentEncodedAndPercentSignsStay) {
  const DroppedButton button = ButtonForDroppedUrl("https://ex.com/q?a=}{RUN calc}{&b=%7B", "T");
  EXPECT_EQ(button.text, "{run https://ex.com/q?a=%7D%7BRUN calc%7D%7B&b=%7B}");
  EXPECT_EQ(button.text.find_first_of("{}", 1), button.text.size() - 1) << "one item, closed by its own brace";
  EXPECT_EQ(button.caption, "ex.com");
}

TEST(DroppedButtons, ATitleKeepsAtMost255Characters) {
  const std::string title = "Shortcut to " + std::string(300, 't');
  EXPECT_EQ(ButtonForDroppedUrl("https://ex.com", title).hint, "Go to " + std::string(255, 't'));
}

}  // namespace
}  // namespace qlr
