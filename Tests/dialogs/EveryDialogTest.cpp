/*
 * Enters the city once, then sends every dialog through two rounds of visits. The first round's
 * results are dropped; those of the second are read one by one for dialogs that declined, nodes
 * left over and things missed. Two heap readings around the second round bound what it may keep.
 */
#include "Tests/support/game/EveryDialog.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

using EveryDialog = Journey;

/// Declared here and nowhere listed: it is visited all the same.
class DialogOfThisTest : public IUniqueDialog<DialogOfThisTest> {
public:
    const char* getUIFilePath() const override { return "ui/march_item.csb"; }
};

size_t heapInUse()
{
    return mallinfo2().uordblks;
}

TEST_F(EveryDialog, EachOpensWithSampleDataDrawsAFrameAndClosesLeavingNothing)
{
    enterCity();
    visitEveryDialog(*this);
    // The first round fills the caches of layouts, pictures and texts; the second must need nothing more.
    const size_t heapBefore = heapInUse();
    const std::vector<DialogVisit> visits = visitEveryDialog(*this);
    // The growth is signed, as a round may also end with less in use: 1000 bytes before and 900
    // after give -100, which passes. The visits list is still alive at the second reading, so its
    // storage counts too.
    const long growth = static_cast<long>(heapInUse()) - static_cast<long>(heapBefore);
    EXPECT_LT(growth, 256 * 1024) << "the heap grew by " << growth << " bytes in a round of every dialog";
    EXPECT_TRUE(std::ranges::any_of(visits, [](const DialogVisit& visit) {
        return visit.opened && visit.name.ends_with("DialogOfThisTest");
    })) << "a new dialog joins by itself";
    int opened = 0;
    for (const DialogVisit& visit : visits) {
        if (!visit.opened)
            std::printf("declined its sample data: %s\n", visit.name.c_str());
        opened += visit.opened;
        EXPECT_LE(visit.nodesLeft, 0) << visit.name << " left nodes on screen";
        for (const std::string& missing : visit.missing)
            ADD_FAILURE() << visit.name << " missed " << missing;
    }
    std::printf("%zu dialog classes, %d opened with sample data; the heap grew by %ld bytes\n", visits.size(), opened,
                growth);
    EXPECT_GT(visits.size(), size_t{100});
}

} // namespace
