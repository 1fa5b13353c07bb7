// The name a new user variable gets: the first "New<n>" no row has, compared without regard to case.
#include <gtest/gtest.h>

#include "editor/VariablePanel.h"

namespace qlr {
namespace {

TEST(NextNewVariableName, TakesTheFirstNumberNoRowHasInAnyCase) {
  const struct {
    std::vector<std::string> rows;
    const char* name;
  } cases[] = {
      {{}, "New1"},
      {{"New1", "NEW2"}, "New3"},
      {{"new2", "Sig"}, "New1"},
      {{"New1", "New3"}, "New2"},
      {{"New01", "New 1", "New1x"}, "New1"},
  };
  for (const auto& c : cases) EXPECT_EQ(NextNewVariableName(c.rows), c.name);
}

}  // namespace
}  // namespace qlr
