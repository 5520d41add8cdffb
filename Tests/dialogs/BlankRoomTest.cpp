#include "Tests/support/game/BlankRoom.h"
#include "Tests/support/game/EveryDialog.h"

#include <cstdio>

namespace {

struct BlankRoomOnScreens : Journey, testing::WithParamInterface<ScreenShape> {
    BlankRoomOnScreens() : Journey(Graphics::OnlyForShots, GetParam().pixels)
    {
        setShotSuffix(std::string("-") + GetParam().name);
    }
};

// Every dialog class opened with its sample data, and whatever it opens in turn: a row that it hides keeps no band of
// it empty, unless its column's file says that the room stays.
TEST_P(BlankRoomOnScreens, NoHiddenRowKeepsABandOfADialogEmpty)
{
    enterCity();
    int looked = 0;
    float bands = 0;
    visitEveryDialog(*this, {}, [&](const DialogVisit& visit, const std::vector<engine::Node*>& shown) {
        ++looked;
        shot("dialog-" + visit.name);
        for (const engine::Node* top : shown) {
            for (const BlankRoom& band : bandsOfHiddenRows(*top)) {
                bands += band.height;
                ADD_FAILURE() << visit.name << ": hidden rows keep a band of " << band.height << " points empty in "
                              << band.where;
            }
        }
    });
    std::printf("%d dialogs looked at; hidden rows keep %.0f points empty in all\n", looked, bands);
    EXPECT_GT(looked, 100);
}

const ScreenShape kScreens[] = {
    {"Phone", SceneTest::kPhoneScreen},
    {"Tablet", SceneTest::kTabletScreen},
};

INSTANTIATE_TEST_SUITE_P(, BlankRoomOnScreens, testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
