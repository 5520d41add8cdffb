#pragma once

#include "app/reload/IGameReloaded.h"
#include "base/Registrations.h"
#include "base/core/DancerID.h"
#include "base/core/EventChannel.h"
#include "playback/events/PlaybackEvents.h"
#include "playback/events/ShowReport.h"
#include "playback/stage/CardOrder.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace battle {
class CFightHero;
class CFightSide;
} // namespace battle

namespace engine {
struct Vec2;
}

/// The named channel of the battle video. It turns the events that concern the whole video into actors: it hides
/// the main screen when a video starts, creates the scene and each side's cards and trumps, brings cards and cast
/// trumps onto the field, opens the result, and tears everything down at the end.
class DancerManagerChannel : public Core::EventChannel, public IGameReloaded {
public:
    static DancerManagerChannel* singleton();
    DancerManagerChannel();
    ~DancerManagerChannel() override;

    /// Whether the scene said that it is ready.
    bool isSceneFlag() const { return m_sceneReady; }
    bool isLoadingDone() const { return m_loadingDone; }
    bool isReentry() const { return m_reentry; }
    void setReentry(bool reentry) { m_reentry = reentry; }

    /// Told when a video starts, in registration order.
    void registerTutorialEvent(const CallbackOwner* owner, std::function<void()> callback);
    void unRegisterTutorialEvent(const CallbackOwner* owner);
    void onTutorialEvent() const;

    // Video start, scene and sides.
    void onEnterVedioPlay(const playback::ReportPayload& enter);
    void onExitVedioPlay();
    void onCreateScene(const playback::CreateScenePayload& read);
    void onCreateAllAttacker(const playback::CreateSidePayload& side);
    void onCreateAllDefancer(const playback::CreateSidePayload& side);
    void onCreateSceneEnd(const playback::ReportPayload& created);
    void onJumpToRound();
    void onDancerClearup(const playback::DancerClearupPayload& read);
    /// The loading screen has gone, however it closed.
    void onLoadingDone();
    /// Removes every actor of the video and gives the screen back to the game. Whichever way a video ends, this
    /// happens once; a further call finds nothing to release.
    void releaseStage();

    // Fight events. A cast, an attack and a hurt go on to the card with their stream as it came.
    void onCastSkill(const playback::CastSkillPayload& read, Core::DataStream* payload);
    void onCardAttack(const playback::UnitPayload& attack, Core::DataStream* payload);
    void onCardAttackInTrumps();
    void onHurtByOther(const playback::UnitPayload& hurt, Core::DataStream* payload);
    void onTrumpsHurtByOther();
    void onCardBorn(const playback::CardBornPayload& read);
    void onCastTrumpBorn(const playback::CastTrumpBornPayload& read);
    void onVideoShowResult(const playback::ShowResultPayload& read);
    void onCardFigures(const playback::CardFiguresPayload& read);
    void onTargetTrumpsBorn() {}

    /// Where card `index` of `count` stands in a row: side by side and centred when they fit, else evenly
    /// overlapping.
    static engine::Vec2 getCardPos(const engine::Vec2& area, const engine::Vec2& cardSize, const engine::Vec2& anchor,
                                   int count, int index);
    /// The fight side whose actors a dancer type shows; null for the scene and the cast trumps.
    static const battle::CFightSide* getFightSideDancerType(int dancerType);
    static std::shared_ptr<battle::CFightHero> getFightHeroBySessionID(const Core::DancerID& id);
    /// A hero's figures as the screen has reached them, for the detail of its card; null when none were told.
    static const playback::CardFiguresPayload* shownFigures(const Core::DancerID& card);
    /// Shakes the screen for a frame event made of the shake key, "=" and a shake id.
    static bool checkShankEffectFrame(const std::string& frameEventName);

    void OnGameReloaded() override;

private:
    void createSide(const playback::CreateSidePayload& read, bool attacking);
    /// Passes an attack or a hurt on to the card of the unit it names, in whichever queue it stands.
    static void forwardToCard(uint32_t eventId, const playback::UnitPayload& read, Core::DataStream* payload);
    // The creators of a side's cards, each reading the side's sorted ids and the side from its input: at most five
    // heroes stand on cards of their own; of more, three stand on cards and a trumps panel shows the rest.
    void createAttackCardTrumps(Core::DataStream& input);
    void createDefanceCardTrumps(Core::DataStream& input);
    void createAttackTrumps(Core::DataStream& input);
    void createDefanceTrumps(Core::DataStream& input);
    void createCards(Core::DataStream& input, bool attacking);
    void createTrumps(Core::DataStream& input, bool attacking);
    bool makeTrumpsCard(const Core::DancerID& id, const battle::CFightSide& side, bool attacking, uint32_t slots,
                        uint32_t slot);
    bool positionFlag(bool attacking) const;
    void startVideo();
    void tearDown();
    /// Drops the sides' card lists, for a video that starts again or ends.
    void forgetCards();
    /// Reports after the born delay, from the effect node's actions.
    void delayedReport(const ShowReport& report) const;
    /// Where a card of the given type stands in its side's row, given its place among the cards of its step. A card
    /// kept on the field from an earlier step of the turn has no place in the new step and would stand on a
    /// newcomer's spot: such cards take the row's left end and the step's cards follow them, each moved there.
    playback::SlotPayload placeOnRow(const Core::DancerID& id, int dancerType, int count, int index);

    bool m_sceneReady = false;
    bool m_loadingDone = false;
    bool m_reentry = false;
    /// Set while the game's screens are hidden for a video.
    bool m_entered = false;
    Registrations m_tutorialCallbacks;
    /// A side's cards as last formed, and the fight side they were formed from.
    struct SideCards {
        const battle::CFightSide* side = nullptr;
        playback::CardOrder order;
    };
    /// The attackers' and the defenders' cards, which event 16 hands to their panels.
    SideCards m_sideCards[2];
    /// The cards of each side's cast trump as last born: the attackers', then the defenders'.
    std::vector<Core::DancerID> m_castTrumpCards[2];
    /// The field's cards as the battle placed them: the number of cards of their step, and their place among them.
    std::map<Core::DancerID, playback::SlotPayload> m_stepSlots;
    /// Each hero's figures by card, as the events shown so far have told them.
    std::map<Core::DancerID, playback::CardFiguresPayload> m_cardFigures;
};
