#include "triggers/PhraseIndex.h"

#include <gtest/gtest.h>

#include "store/GroupTable.h"

namespace qlr {
namespace {

GroupRec GroupWithPhrases(std::vector<std::string> phrases) {
  GroupRec group;
  for (auto& phrase : phrases) {
    ButtonRec button;
    button.ShortcutPhrase = std::move(phrase);
    group.AddButton(std::move(button));
  }
  return group;
}

TEST(PhraseIndex, FindsEveryButtonWithAPhraseInGroupAndButtonOrder) {
  GroupTable table;
  const std::string untypeable(300, 'q');
  table.AppendGroup(GroupWithPhrases({"sig", "", "xsig", "Sig"}));
  table.AppendGroup(GroupWithPhrases({"SIG", untypeable}));
  PhraseIndex index;
  index.Build(table);

  const auto all = index.FindAll("sIg");
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].group, 1);
  EXPECT_EQ(all[0].button, 1);
  EXPECT_EQ(all[1].button, 4);
  EXPECT_EQ(all[2].group, 2);
  EXPECT_EQ(all[2].button, 1);
  EXPECT_EQ(index.FindAll("ig").size(), 0u) << "only whole phrases";
  EXPECT_EQ(index.FindAll("").size(), 0u);

  // A phrase too long to be typed is still known to belong to its button, but typing never finds it.
  ASSERT_EQ(index.FindAll(untypeable).size(), 1u);
  EXPECT_EQ(index.LongestPhrase(), 4u);
  EXPECT_FALSE(index.Find(std::string(300, 'Q')).has_value());
  // Typing still finds the first of equal phrases.
  const auto typed = index.Find("ASIG");
  ASSERT_TRUE(typed.has_value());
  EXPECT_EQ(typed->button, 1);
}

}  // namespace
}  // namespace qlr
