#include "playback/components/CardCSBComponent.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/text/NumberText.h"
#include "UI/hero/CardHeroInfo.h"
#include "base/Saturate.h"
#include "battle/tables/BattleEnv.h"
#include "battle/units/CFightArmy.h"
#include "battle/units/CFightHero.h"
#include "config/hero/HeroConfig.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "playback/stage/DancerManagerChannel.h"
#include "playback/stage/PlaybackProperties.h"
#include "playback/stage/PlaybackStage.h"
#include "playback/worker/BattleInterface.h"

#include <cmath>
#include <optional>

using namespace engine;
using namespace playback;

CardCSBComponent::CardCSBComponent(Core::Dancer* dancer) : Component(dancer, static_cast<uint32_t>(kType)) {}

CardCSBComponent::~CardCSBComponent() = default;

void CardCSBComponent::initialize()
{
    watch(getOwner(), prop::soldierAmount, this,
          [this](const int& old, const int& now) { onArmyCountChanged(old, now); });
    listen<kPush>(this, &CardCSBComponent::onPush);
}

void CardCSBComponent::onLoaded(bool loaded)
{
    if (!loaded)
        return;
    Core::Dancer* const self = getOwner();
    const char* const path = get(self, prop::dancerPosition) != 0 ? sc_bottom_card_csb : sc_top_card_csb;
    Node* const layout = m_reader.Read(path);
    Node* root = nullptr;
    if (layout != nullptr) {
        bindController(Finder(m_reader), BindByName(m_reader), BindByPtr());
        // A timeline stops every action of the node it plays on, so the card's own animations play on the layout and
        // its flights, scaling and fading run on this holder: a hit while the card flies in leaves the flight alone.
        root = engine::create<Node>();
        root->setContentSize(layout->getContentSize());
        root->setCascadeOpacityEnabled(true);
        root->addChild(layout);
    }
    set(self, prop::animController, &m_reader);
    set(self, prop::rootNode, root);
    m_root = root;
}

void CardCSBComponent::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    Core::Dancer* const self = getOwner();
    const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(self->getID().id);
    if (hero == nullptr)
        return;

    find(m_pImageSoldiericon, "m_pImageSoldiericon");
    find(m_pImageHero, "m_pImageHero");
    find(m_pTextHerolv, "m_pTextHerolv");
    find(m_pTextHerotroops, "m_pTextHerotroops");
    find(m_pTextTrooplv, "m_pTextTrooplv");
    find(m_pNodeAtk, "m_pNodeAtk");
    find(m_pNodeDef, "m_pNodeDef");
    m_heroLvTid = saveString(m_pTextHerolv);
    m_troopsTid = saveString(m_pTextHerotroops);
    m_troopLvTid = saveString(m_pTextTrooplv);

    set(self, prop::soldierIconNode, m_pImageSoldiericon);
    set(self, prop::heroLvNode, m_pTextHerolv);
    set(self, prop::armyCountNode, m_pTextHerotroops);
    set(self, prop::armyLvNode, m_pTextTrooplv);
    set(self, prop::topBloodbarNode, m_pNodeAtk);
    set(self, prop::bottomBloodbarNode, m_pNodeDef);

    setImageTexture(m_pImageSoldiericon, hero->getSoldierInfo()->model);
    setImageTexture(m_pImageHero, hero->iconHalf);
    setText(m_pTextHerolv, m_heroLvTid, get(self, prop::heroLv));
    setNumberText(m_pTextHerotroops, m_troopsTid.view(), get(self, prop::soldierAmount));
    setText(m_pTextTrooplv, m_troopLvTid, get(self, prop::soldierLv));
    onClick("m_pImageHero", [this] { onCardClicked(); });
    // Cards take taps only while the video is paused.
    if (m_pImageHero != nullptr)
        m_pImageHero->setTouchEnabled(false);
}

void CardCSBComponent::onArmyCountChanged(const int&, const int&)
{
    setNumberText(m_pTextHerotroops, m_troopsTid.view(), get(getOwner(), prop::soldierAmount));
}

void CardCSBComponent::onPush(const PushPayload& push)
{
    if (m_pImageHero != nullptr)
        m_pImageHero->setTouchEnabled(push.paused != 0);
}

std::map<int, int> CardCSBComponent::cardBuffs(const CardFiguresPayload& figures, int tableSoldiers)
{
    std::map<int, int> buffs{
        {kAttack, figures.attackBuff},
        {kSoldierLimit, saturatingSubtract(figures.maxSoldiers, tableSoldiers)},
        {kAttackRate, figures.attackRate / 100},
        {kDefenceRate, figures.defenseRate / 100},
        {kAttackSpeedRate, figures.attackSpeedRate / 100},
        {kHealthRate, figures.hpRate / 100},
        {kCrit, figures.critRate / 100},
        {kDodge, figures.dodgeRate / 100},
        {kParry, figures.parryRate / 100},
        {kDamageAddition, figures.damageAddition / 100},
        {kDamageReduction, figures.damageReduce / 100},
    };
    std::erase_if(buffs, [](const auto& buff) { return buff.second < 1; });
    return buffs;
}

void CardCSBComponent::onCardClicked()
{
    Core::Dancer* const self = getOwner();
    // The fight runs a batch ahead of the screen: the card tells the hero as the events shown so far left him. A hero
    // of whom nothing was told is read from the fight, which may be read only while the worker is parked.
    std::optional<CardFiguresPayload> figures;
    if (const CardFiguresPayload* const shown = DancerManagerChannel::shownFigures(self->getID()))
        figures = *shown;
    else if (const std::shared_ptr<battle::CFightHero> hero =
                 DancerManagerChannel::getFightHeroBySessionID(self->getID()))
        figures = BattleInterface::figuresOf(hero);
    if (!figures)
        return;

    const int heroId = self->getID().id;
    int tableSoldiers = 0;
    // A record made from the table alone has star 0, for which the table gives no soldiers: the hero's star in
    // this battle is the one that its soldier count goes by.
    if (const std::unique_ptr<ClientHeroInfo> record = ClientHeroInfo::create(heroId))
        tableSoldiers = HeroConfig::singleton()->getSoldierNumByPopulationType(figures->heroLevel, figures->heroStar,
                                                                               record->populationType);
    const float singlePower = battle::BattleEnv::getArmySinglePower(static_cast<uint32_t>(figures->soldierId),
                                                                    static_cast<uint32_t>(figures->soldierLevel));
    const std::map<int, int> buffs = cardBuffs(*figures, tableSoldiers);

    CardHeroInfo::ShowData card{
        .heroId = int32_t{heroId},
        .heroLevel = figures->heroLevel,
        .soldierLevel = figures->soldierLevel,
        .power = saturate<int32_t>(singlePower * static_cast<float>(get(self, prop::soldierAmount))),
        .maxSoldiers = figures->maxSoldiers,
        // The soldiers are those that this card shows, as the power is.
        .soldiers = static_cast<int32_t>(get(self, prop::soldierAmount)),
        .buffs = {},
    };
    for (const auto& [buff, value] : buffs)
        card.buffs.emplace_back(int32_t{buff}, int32_t{value});
    CardHeroInfo::showUI(false, card);
}

void CardCSBComponent::onSetActive(bool active)
{
    if (active)
        return;
    if (Node* const root = get(getOwner(), prop::rootNode)) {
        root->removeFromParent(true);
        set(getOwner(), prop::rootNode, nullptr);
    }
    m_root = nullptr;
}
