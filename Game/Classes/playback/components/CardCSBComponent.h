#pragma once

#include "Engine/core/Object.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "base/SSString.h"
#include "base/core/Component.h"
#include "playback/stage/PlaybackRegistry.h"

#include <map>

class Finder;
class BindByName;
class BindByPtr;

namespace battle {
class CFightArmy;
class CFightHero;
} // namespace battle
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One hero card of a battle video: the hero's half-body picture, its soldiers' icon, its level, its soldiers and
/// their level. It publishes its widgets and its layout reader for the card's other components, keeps the soldier
/// count in step, and while the video is paused opens the hero's card in detail when the picture is tapped.
class CardCSBComponent : public Core::Component {
public:
    static constexpr PlaybackComponent kType = PlaybackComponent::Card;
    static constexpr const char* sc_bottom_card_csb = "ui/card_cell_1.csb";
    static constexpr const char* sc_top_card_csb = "ui/card_cell_5.csb";

    /// The bonuses that the card's detail lists, by the ids its table knows them by.
    enum CardBuff : int {
        kAttack = 1,
        kSoldierLimit = 2,
        kAttackRate = 3,
        kDefenceRate = 4,
        kAttackSpeedRate = 5,
        kHealthRate = 6,
        kCrit = 7,
        kDodge = 8,
        kParry = 9,
        kDamageAddition = 10,
        kDamageReduction = 11,
    };

    static Core::Component* create(Core::Dancer* dancer) { return new CardCSBComponent(dancer); }
    explicit CardCSBComponent(Core::Dancer* dancer);
    ~CardCSBComponent() override;

    void initialize() override;
    void onLoaded(bool loaded) override;
    void onSetActive(bool active) override;
    void update(float /*dt*/) override {}

    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr);
    void onArmyCountChanged(const int& old, const int& now);
    void onPush(const playback::PushPayload& push);
    void onCardClicked();

    /// The card's bonuses that are worth showing (1 or more), by buff id. `tableSoldiers` is what the hero table gives
    /// the hero at its level.
    static std::map<int, int> cardBuffs(const playback::CardFiguresPayload& figures, int tableSoldiers);

private:
    engine::ImageView* m_pImageSoldiericon = nullptr;
    engine::ImageView* m_pImageHero = nullptr;
    engine::Text* m_pTextHerolv = nullptr;
    engine::Text* m_pTextHerotroops = nullptr;
    engine::Text* m_pTextTrooplv = nullptr;
    engine::Node* m_pNodeDef = nullptr;
    engine::Node* m_pNodeAtk = nullptr;
    SSString m_heroLvTid;
    SSString m_troopsTid;
    SSString m_troopLvTid;
    SimpleCSReader m_reader;
    engine::Ref<engine::Node> m_root;
};
