// Web addresses dropped on a form: one event with the address, its title, the point and the
// control under it; and the dropped data they are read from.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "DropFormTest.h"
#include "ui/LinkDropData.h"
#include "ui/headless/HeadlessUser.h"

namespace qlr::ui {
namespace {

using LinkDropTest = DropFormTest;

TEST_F(LinkDropTest, ALinkArrivesWithItsTitleAnywhereOnTheForm) {
  headless::DropLink(memo, "https://www.example.com/a,b?x={y}", "Shortcut to Example");
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0].url, "https://www.example.com/a,b?x={y}") << "the address arrives as it is";
  EXPECT_EQ(links[0].title, "Shortcut to Example");
  EXPECT_EQ(links[0].target, &memo);
  EXPECT_EQ(form.ControlAt(links[0].at), &memo);
  EXPECT_TRUE(drops.empty()) << "a link is no file drop";

  pages.SetVisible(false);  // the pages fill the middle of the form
  headless::DropLink(form, "http://a.b", "");
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(links[1].target, nullptr);
  EXPECT_EQ(links[1].title, "");
}

TEST_F(LinkDropTest, AFormThatTakesNoLinksOrIsHiddenGetsNone) {
  form.SetAcceptsLinks(false);  // files are still taken
  EXPECT_THROW(headless::DropLink(name, "http://a.b", "A"), std::logic_error);
  form.UserDroppedLink("http://a.b", "A", {15, 15});  // a late drop after the form stopped taking links
  form.SetAcceptsLinks(true);
  form.Hide();
  EXPECT_THROW(headless::DropLink(form, "http://a.b", "A"), std::logic_error);
  form.UserDroppedLink("http://a.b", "A", {15, 15});
  EXPECT_TRUE(links.empty());
}

TEST_F(LinkDropTest, AnEmptyAddressIsNoEventAndAnErrorInTheHandlerGoesToTheApplication) {
  headless::DropLink(name, "", "Title only");
  EXPECT_TRUE(links.empty());
  std::string caught;
  ui.app.OnException = [&](const std::exception& error, std::string_view) { caught = error.what(); };
  form.OnDropLink = [](Form&, const LinkDrop&) { throw std::runtime_error("cannot make a button"); };
  headless::DropLink(name, "http://a.b", "A");
  EXPECT_EQ(caught, "cannot make a button");
}

std::string Wide(std::u16string_view text) {
  std::string bytes;
  for (const char16_t unit : text) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

TEST(LinkDropData, TheAddressIsTheTextUpToItsEndInEitherWidth) {
  struct Case {
    std::string bytes;
    TextWidth width;
    std::string address;
  };
  const Case cases[] = {
      {Wide(u"https://www.example.com/a,b?x={y}") + std::string("\0\0junk", 6), TextWidth::Wide,
       "https://www.example.com/a,b?x={y}"},
      {std::string("http://a.b/\xFC\0junk", 16), TextWidth::Ansi, "http://a.b/\xFC"},
      {"http://no.end", TextWidth::Ansi, "http://no.end"},
      {Wide(u"http://x/") + "h", TextWidth::Wide, "http://x/"},  // a last half character is no character
      {Wide(u"http://b\u00FCcher.de/\u20AC"), TextWidth::Wide, "http://b\xFC" "cher.de/\x80"},
      // Characters the code page lacks stay the same address, percent-encoded as UTF-8, never "?".
      {Wide(u"https://ex.com/\u043F?q=\U0001F600"), TextWidth::Wide, "https://ex.com/%D0%BF?q=%F0%9F%98%80"},
      {Wide(u"http://x/\xD800y"), TextWidth::Wide, "http://x/%EF%BF%BDy"},
      {"", TextWidth::Wide, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DroppedLinkAddress(c.bytes, c.width), c.address) << c.address;
}

// A descriptor as the drop gives it: the count, then each record's fixed fields (filled with
// stray bytes, which must not leak into the name) and its name field of 260 characters.
std::string Descriptor(std::uint32_t count, std::u16string_view name, TextWidth width) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) bytes += static_cast<char>((count >> (8 * i)) & 0xFF);
  bytes += std::string(72, '\x41');
  std::u16string field(name);
  field.resize(260, u'\0');
  if (width == TextWidth::Wide) return bytes + Wide(field);
  for (const char16_t unit : field) bytes += static_cast<char>(unit);
  return bytes;
}

TEST(LinkDropData, TheTitleIsTheFirstShortcutFileNameWithoutItsType) {
  struct Case {
    std::string bytes;
    TextWidth width;
    std::string title;
  };
  const std::string full = Descriptor(1, u"Example.url", TextWidth::Wide);
  const Case cases[] = {
      {Descriptor(1, u"Shortcut to Example.url", TextWidth::Wide), TextWidth::Wide, "Shortcut to Example"},
      {Descriptor(2, u"Example.URL", TextWidth::Ansi), TextWidth::Ansi, "Example"},
      {Descriptor(1, u"notes.txt", TextWidth::Wide), TextWidth::Wide, "notes.txt"},
      {Descriptor(1, u".url", TextWidth::Wide), TextWidth::Wide, ""},
      {Descriptor(1, u"Caf\u00E9 \u043C\u0438\u0440.url", TextWidth::Wide), TextWidth::Wide, "Caf\xE9 ???"},
      {Descriptor(0, u"Example.url", TextWidth::Wide), TextWidth::Wide, ""},
      {full.substr(0, full.size() - 1), TextWidth::Wide, ""},  // cut short
      {"\x01", TextWidth::Ansi, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(DroppedLinkTitle(c.bytes, c.width), c.title) << c.title;
}

}  // namespace
}  // namespace qlr::ui
