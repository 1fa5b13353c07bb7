/*
 * Checks how the two command line parameters of a second start are judged, carried and understood
 * by the program that receives them. The sender's side checks their lengths and packs two atoms
 * into one 32-bit value; the receiver unpacks the atoms and reads the two texts as a command to
 * show, press or import. The texts stay apart all the way, so commas in them need no special
 * treatment.
 */
#include "app/lifecycle/ForwardedCommand.h"

#include <gtest/gtest.h>

namespace qlr {
namespace {

struct ReadCase {
  std::string first, second;
  ForwardKind kind;
  std::string group, caption, path;
};

// The second text decides first: if it is filled, the command is a press, with or without a group.
// If it is empty, a filled first text is a path to import, even a plain word such as "Mail", and
// two empty texts mean show.
TEST(ForwardedCommand, ReadsTheThreeReactionsFromTheParametersApart) {
  // One character over the limit, so the caption is cut to its first 100 characters and not
  // refused.
  const std::string longCaption(101, 'x');
  const ReadCase cases[] = {
      {"", "", ForwardKind::Show, "", "", ""},
      {"Mail", "Signature", ForwardKind::Press, "Mail", "Signature", ""},
      {"", "Signature", ForwardKind::Press, "", "Signature", ""},
      {"Mail", "a,b", ForwardKind::Press, "Mail", "a,b", ""},
      // A caption that ends in a comma is still a caption, not a group file.
      {"Work", "B,", ForwardKind::Press, "Work", "B,", ""},
      {"Work,", "B", ForwardKind::Press, "Work,", "B", ""},
      {"G", longCaption, ForwardKind::Press, "G", longCaption.substr(0, 100), ""},
      {"C:\\groups\\mail.qgf", "", ForwardKind::Import, "", "", "C:\\groups\\mail.qgf"},
      {"Mail", "", ForwardKind::Import, "", "", "Mail"},
      {"C:\\a,b\\x.qgf", "", ForwardKind::Import, "", "", "C:\\a,b\\x.qgf"},
      {"C:\\a\\x,.qgf,", "", ForwardKind::Import, "", "", "C:\\a\\x,.qgf,"},
  };
  for (const auto& c : cases) {
    const ForwardedCommand got = ReadForwardedParameters(c.first, c.second);
    EXPECT_EQ(got.kind, c.kind) << c.first << " | " << c.second;
    EXPECT_EQ(got.group, c.group) << c.first << " | " << c.second;
    EXPECT_EQ(got.caption, c.caption) << c.first << " | " << c.second;
    EXPECT_EQ(got.path, c.path) << c.first << " | " << c.second;
  }
}

TEST(ForwardedCommand, EachParameterMustFitAnAtom) {
  EXPECT_EQ(CheckForwardParameters("", ""), ForwardStatus::Empty);
  EXPECT_EQ(CheckForwardParameters("Mail", "Sig"), ForwardStatus::Ready);
  EXPECT_EQ(CheckForwardParameters("", "Sig"), ForwardStatus::Ready);

  // A Windows string atom holds at most 255 bytes, so 255 passes and 256 fails, in either
  // position.
  const std::string fits(255, 'p');
  EXPECT_EQ(CheckForwardParameters(fits, fits), ForwardStatus::Ready);
  const std::string tooLong(256, 'p');
  EXPECT_EQ(CheckForwardParameters(tooLong, ""), ForwardStatus::TooLong);
  EXPECT_EQ(CheckForwardParameters("Mail", tooLong), ForwardStatus::TooLong);
}

TEST(ForwardedCommand, TheTwoAtomsShareOneMessageParameter) {
  const ForwardedAtoms sent{0xC012, 0xC345};
  const std::uint32_t packed = PackForwardedAtoms(sent);
  // The first atom takes the low 16 bits and the second the high 16 bits. An atom is never 0, so a
  // zero half stands for an absent parameter.
  EXPECT_EQ(packed, 0xC345C012u);
  const ForwardedAtoms got = UnpackForwardedAtoms(static_cast<std::intptr_t>(packed));
  EXPECT_EQ(got.first, sent.first);
  EXPECT_EQ(got.second, sent.second);
  EXPECT_EQ(PackForwardedAtoms({}), 0u) << "no parameters: the message carries 0, as before";
  EXPECT_EQ(UnpackForwardedAtoms(0xC012).second, 0u);
}

}  // namespace
}  // namespace qlr
