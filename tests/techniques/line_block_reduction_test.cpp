/*
 * Checks that LineBlockReduction returns false on the grid that NewGrid has just set up.
 */
#include "technique_fixture.h"
#include "techniques/techniques.h"

namespace vadivu::testing {
namespace {

using LineBlockReductionTest = TechniqueFixture;

TEST_F(LineBlockReductionTest, NothingToFind) {
  NewGrid();
  EXPECT_FALSE(LineBlockReduction(s));
}

}  // namespace
}  // namespace vadivu::testing
