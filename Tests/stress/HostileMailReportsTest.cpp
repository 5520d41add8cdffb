/*
 * Opens the battle detail of a mail with a report near the largest accepted size and checks both
 * how much of it is shown and how much processor time that takes. One text crowds each side with
 * players, the other crowds a single player with heroes, so the limit on blocks and the limit on
 * rows are each reached in turn.
 */
#include "Engine/widgets/ListView.h"
#include "Tests/support/ThreadClock.h"
#include "Tests/support/game/UiTest.h"
#include "UI/mail/CMailBattleDetailUI.h"
#include "UI/mail/detail/CBattleDetailPage.h"
#include "UI/mail/detail/CBattleDetailUser.h"
#include "app/windows/CLoadingManager.h"
#include "data/mail/CBattleReport.h"

#include <cstdio>
#include <string>

namespace {

using HostileMailReports = UiTest;

/// The test thread's processor time, which neither the test's clock nor a busy machine stretches.
int64_t cpuMillis()
{
    return static_cast<int64_t>(threadCpuTime().count() * 1000);
}

/// A detail as large as the game takes, of far more than any battle holds: one player after another, each with a
/// hero, or one player with a hero after another.
std::string crowdedDetail(size_t mostBytes, bool onePlayer)
{
    std::string side;
    // The 64 bytes leave room for one more entry, and the 100 for each side's share of the
    // wrapping. With mostBytes at 10,000 a side ends below 4,900 and the whole text below 9,900. A
    // mostBytes under 330 would add no entry and leave nothing for pop_back.
    for (int queue = 0; side.size() + 64 < mostBytes / 2 - 100; ++queue) {
        side += onePlayer ? R"({"id":1001,"level":)" + std::to_string(queue) + "},"
                          : R"({"name":"P","queue_id":)" + std::to_string(queue) + R"(,"heros":[{"id":1001}]},)";
    }
    // Drops the comma after the last entry, which JSON does not allow.
    side.pop_back();
    if (onePlayer)
        side = R"({"name":"P","heros":[)" + side + "]}";
    return R"({"summary":{"attackers":[)" + side + R"(],"defenders":[)" + side + R"(]}})";
}

TEST_F(HostileMailReports, ADetailAsLargeAsTheGameTakesShowsItsFirstBlocksAndRowsWithoutAFreeze)
{
    for (const bool onePlayer : {false, true}) {
        const std::string text = crowdedDetail(CBattleReport::mostTextBytes(), onePlayer);
        CMailBattleDetailUI::showUI(false);
        int64_t start = cpuMillis();
        CMailBattleDetailUI::_getDialog()->showInfo(text.c_str());
        CLoadingManager::singleton()->onMsg(1);
        step();
        const int64_t opening = cpuMillis() - start;
        start = cpuMillis();
        // Timed apart from the opening, so that work put off to the following frames shows up
        // here.
        step(3);
        const int64_t frames = cpuMillis() - start;
        const auto& list = control<engine::ListView>("m_pListViewAll");
        const auto* const page = list.getItem<CBattleDetailPage>(list.getItemCount() - 1);
        ASSERT_NE(page, nullptr);
        const engine::ListView* const attackers = page->getSideList(0);
        if (onePlayer) {
            ASSERT_EQ(attackers->getItemCount(), 1);
            EXPECT_EQ(attackers->getItem<CBattleDetailUser>(0)->getRowList()->getItemCount(),
                      static_cast<int>(CBattleDetailUser::kMostRows));
        } else {
            EXPECT_EQ(attackers->getItemCount(), static_cast<int>(CBattleDetailPage::kMostBlocks));
        }
        // Two frames are counted with the closing, so cleanup that waits for the next frame is
        // included.
        start = cpuMillis();
        CMailBattleDetailUI::closeUI();
        step(2);
        const int64_t closing = cpuMillis() - start;
        std::printf("%s, %zu bytes: opened in %lld ms, three frames in %lld ms, closed in %lld ms\n",
                    onePlayer ? "one player" : "many players", text.size(), static_cast<long long>(opening),
                    static_cast<long long>(frames), static_cast<long long>(closing));
        // Expectations rather than assertions, so a slow first shape still lets the second one
        // run.
        EXPECT_LT(opening, 5000);
        EXPECT_LT(frames, 300);
        EXPECT_LT(closing, 2000);
    }
}

} // namespace
