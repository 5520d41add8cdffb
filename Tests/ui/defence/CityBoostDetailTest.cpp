#include "Tests/support/game/UiTest.h"
#include "UI/defence/CCityPlusDetail.h"
#include "data/defence/CCityPlusManager.h"
#include "net/MessageSubject.h"
#include "net/messages/boosts.h"

namespace {

/// The open boost detail as the boosts change under it.
struct CityBoostDetail : UiTest {
    void receiveBoost(int buffId, int secondsLeft, int totalSeconds)
    {
        CMSG_STATUS_INFO boosts;
        boosts.boosts = {{.buffId = buffId, .totalSeconds = totalSeconds, .secondsLeft = secondsLeft}};
        MessageSubject::singleton()->dispatch(boosts.toFrame().data());
        // The open dialogs are brought up to date when the frame ends.
        step();
    }
};

} // namespace

TEST_F(CityBoostDetail, ReopensWithTheRunningBoostsTimesAndWithNoneOnceItHasRunOut)
{
    constexpr int kLoad = 7;
    CCityPlusManager::singleton();
    receiveBoost(kLoad, 600, 3600);
    CCityPlusDetail::showUI(false, {.type = kLoad, .secondsLeft = 0, .totalSeconds = 1});
    receiveBoost(kLoad, 500, 3600);
    ASSERT_TRUE(isOpen<CCityPlusDetail>());
    EXPECT_EQ(CCityPlusDetail::_getDialog()->getCityPlusDetailData().secondsLeft, 500);
    EXPECT_EQ(CCityPlusDetail::_getDialog()->getCityPlusDetailData().totalSeconds, 3600);

    // The record stays with the boosts after its end, but it is no running boost.
    receiveBoost(kLoad, 0, 3600);
    ASSERT_TRUE(isOpen<CCityPlusDetail>());
    EXPECT_EQ(CCityPlusDetail::_getDialog()->getCityPlusDetailData().secondsLeft, 0);
    EXPECT_EQ(CCityPlusDetail::_getDialog()->getCityPlusDetailData().totalSeconds, 0);
}
