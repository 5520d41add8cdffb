#include "Sandbox/server/features/WorldMap.h"
#include "Tests/support/game/Journey.h"
#include "UI/march/HeroExpeditionUI.h"
#include "config/enums/MarchType.h"
#include "data/hero/HeroDataManager.h"
#include "net/MessageSubject.h"
#include "net/messages/march.h"

namespace {

using namespace std::chrono_literals;

/// The march dispatch dialog over the sandbox's kingdom.
struct Dispatch : Journey {
    void SetUp() override
    {
        Journey::SetUp();
        enterCity();
    }

    /// A field of the home kingdom, as the server keeps it.
    SResourceSyncInfoBase field() { return sandbox::homeRealm(server).resourceFields.begin()->second; }

    void openForGathering(const SResourceSyncInfoBase& target)
    {
        const HeroExpeditionUI::DispatchCallback send = [target](const std::vector<int>& heroes) {
            CMSG_START_MARCH request;
            request.marchType = static_cast<uint8_t>(EMarchType::Gather);
            request.targetId = target.id;
            request.x = target.x;
            request.y = target.y;
            request.heroIds.assign(heroes.begin(), heroes.end());
            MessageSubject::singleton()->sendMessage(request);
        };
        HeroExpeditionUI::showUIWithStream(
            false,
            HeroExpeditionUI::writeShowData(
                {.dispatch = send, .marchKind = 1, .distance = 12, .resourceKind = static_cast<int>(target.typeId)}));
        settle();
    }
};

} // namespace

TEST_F(Dispatch, PicksAHeroAndSendsTheGatheringMarch)
{
    const SResourceSyncInfoBase target = field();
    openForGathering(target);
    ASSERT_TRUE(isOpen<HeroExpeditionUI>());
    shot("dispatch-empty");
    tap("m_pListView_1/m_pLayerHero");
    ASSERT_EQ(HeroExpeditionUI::_getDialog()->getSelectedHeroes().size(), 1u);
    shot("dispatch-filled");
    tap("m_pButtonGo");
    awaitReplies();
    EXPECT_FALSE(isOpen<HeroExpeditionUI>());
    ASSERT_EQ(server.count<CMSG_START_MARCH>(), 1u);
    const CMSG_START_MARCH sent = server.last<CMSG_START_MARCH>();
    EXPECT_EQ(sent.targetId, target.id);
    EXPECT_EQ(sent.heroIds.size(), 1u);
}
