/*
 * Cancels a search partway, first in the main grid and then in a tracked child grid, and runs it
 * once more to show that cancelling leaves the setting usable.
 */
#include <gmock/gmock.h>

#include "search/engine/bishop_search.h"
#include "support/archives.h"
#include "support/impatient_view.h"

namespace oru::test {
namespace {

using testing::ElementsAre;

using CancelledSearch = DialogTest;

TEST_F(CancelledSearch, KeepsItsTrialsAndRestoresTheCase) {
    BishopSearch search;
    const CArcSetPass1& setting = search.useToeCircles({34, 36, 1}, {42, 44, 1}, {true, 5});
    const std::string bytes = storedBytes(search.section.theCase);

    ImpatientView inFirstGrid(2);
    const CRepMesh* grid = search.run(nullptr, &inFirstGrid.view);
    ASSERT_NE(grid, nullptr);
    EXPECT_FALSE(grid->IsParfect());
    EXPECT_TRUE(setting.interrupted);
    EXPECT_EQ(search.results().size(), 3U);
    EXPECT_EQ(grid->GetPoint(0, 0)->slipLine(), nullptr);
    EXPECT_THAT(search.childSizes(), testing::IsEmpty());
    EXPECT_EQ(storedBytes(search.section.theCase), bytes);

    // The main grid has 3 × 3 = 9 centres, fewer than 11, so this stop falls in the first child
    // grid: the main grid counts as complete although interrupted is set.
    ImpatientView inFirstChild(11);
    EXPECT_TRUE(search.run(nullptr, &inFirstChild.view)->IsParfect());
    EXPECT_TRUE(setting.interrupted);
    EXPECT_THAT(search.childSizes(), ElementsAre(3));

    search.run();
    EXPECT_FALSE(setting.interrupted);
}

}  // namespace
}  // namespace oru::test
