/*
 * Plays out the end of a campaign fight on a card: an effect and sounds, then a panel that slides
 * in, then hero levels and bars that fill. handleCustomData picks the layout by kind,
 * bindController hides what may stay unused, and initControls fills the card and starts two
 * timers. The panel timer leads to setNodeVisabal, which slides the panel in and half a second
 * later runs showHeroLvUpEffect. A won card lists rewards and heroes, a lost one puts reasons in
 * the hero slots. Done and replay run the owner's callbacks before the card closes.
 */
#include "UI/pve/CPveFightResult.h"

#include "Engine/actions/Actions.h"
#include "Engine/scene/Director.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/IbaseBagList.h"
#include "UI/equip/materials/EquipItemTexts.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/UIChangeValueTo.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/pve/CPveFightDetailInfo.h"
#include "UI/pve/CPvePassChapterUI.h"
#include "UI/pve/PveResultRules.h"
#include "app/audio/AudioManager.h"
#include "config/campaign/CPveConfig.h"
#include "config/hero/HeroConfig.h"
#include "config/settings/CClientGlobalConfig.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/item/ItemManager.h"
#include "data/pve/CPveManager.h"

#include <cstdio>

namespace {

constexpr int kLevelUpEffect = 1173;
constexpr int kVictoryEffect = 1174;
constexpr int kDefeatEffect = 1175;
constexpr uint16_t kVictorySound = 93;
constexpr uint16_t kStarSound = 96;
constexpr uint16_t kDefeatSound = 182;

// A defeat brings its panel in a second sooner than a win. Star sounds begin before a win's panel,
// at 2000 ms, and follow 300 ms apart.
constexpr int kDefeatPanelDelayMs = 1500;
constexpr int kPanelDelayMs = 2500;
constexpr int kFirstStarSoundMs = 2000;
constexpr int kNextStarSoundMs = 300;
constexpr double kPanelSlideSeconds = 0.3;
constexpr float kPanelSlideEase = 0.1f;
constexpr double kLevelsAfterPanelSeconds = 0.5;
constexpr double kFillSeconds = 0.5;
constexpr double kLevelRollSecondsPerLevel = 0.5;
/// How far an odd number of rewards, or an even number of heroes or reasons, moves to sit centred.
constexpr float kRewardShift = 80;
constexpr float kHeroShift = -70;
/// What a short screen keeps clear above and below the card.
constexpr float kScreenMargin = 12;

const char* layoutOf(CPveFightResult::Kind kind)
{
    switch (kind) {
    case CPveFightResult::Kind::FirstClear:
        return "ui/card_reward_first.csb";
    case CPveFightResult::Kind::Won:
        return "ui/card_reward_win.csb";
    default:
        return "ui/card_reward_lose.csb";
    }
}

const char* starAnimation(int stars)
{
    switch (stars) {
    case 3:
        return "starthree1";
    case 2:
        return "startwo1";
    default:
        return "starone1";
    }
}

template <class Control, size_t N>
void findNumbered(const Finder& find, std::array<Control*, N>& controls, const char* format)
{
    for (size_t i = 0; i < N; ++i)
        find(controls[i], numberedName(format, static_cast<int>(i + 1)));
}

/// The controls of a numbered series that the layout has, in order.
template <class Control>
std::vector<Control*> findPresent(const Finder& find, const char* format, int count)
{
    // Missing controls leave no gap, so an index here is a position among those found: if number 2
    // is absent, number 3 sits at index 1. Callers check against size() because the list can be
    // shorter than count.
    std::vector<Control*> controls;
    for (int i = 1; i <= count; ++i)
        if (auto* control = find.optional<Control>(numberedName(format, i)))
            controls.push_back(control);
    return controls;
}

void shiftX(engine::Node* node, float by)
{
    if (node)
        node->setPositionX(node->getPositionX() + by);
}

/// What a hero's row needs of the hero and of the fight.
struct HeroGrowth {
    const ClientHeroInfo* hero = nullptr;
    PveExpBar bar;
};

// The hero's record already holds the level and experience after the fight, so the level before is
// found by taking off the levels gained: level 12 with 2 gained looks up the need of level 10. A
// hero that is missing or not owned gives an empty result, and callers test its hero pointer.
HeroGrowth growthOf(const CMSG_PVE_FIGHT_RESULT::HeroUpGrade& record, uint32_t fightExp)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(static_cast<int>(record.heroId));
    if (!hero || !hero->isOwned)
        return {};
    const HeroConfig& table = *HeroConfig::singleton();
    PveExpBar bar;
    bar.level = hero->level;
    bar.levelsGained = record.levelsGained;
    bar.expBefore = record.expBefore;
    bar.exp = hero->exp;
    bar.fightExp = fightExp;
    bar.fraction = hero->getExpPercent();
    bar.needBefore = table.getLvGrowExp(hero->level - record.levelsGained, hero->lvGrowType);
    bar.needNow = table.getLvGrowExp(hero->level, hero->lvGrowType);
    return {hero, bar};
}

} // namespace

CPveFightResult::CPveFightResult()
{
    // The panel timer asks for the open card when it fires and does nothing if there is none.
    m_panelTimer = DelayCaller::create([](int) {
        if (CPveFightResult* open = _getDialog())
            open->setNodeVisabal(true);
    });
    m_starTimer = DelayCaller::create([this](int) { onStarSound(); });
}

void CPveFightResult::handleCustomData(const ShowData& data)
{
    m_kind = data.kind;
    m_layout = layoutOf(m_kind);
}

void CPveFightResult::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The card is made for a phone's height: a shorter screen, a tablet's, sees all of it made smaller.
    if (engine::Node* frame = find.optional<engine::Node>("m_pImageFrame")) {
        // With a window 640 high the room is 640 - 24 = 616, so a frame 770 high is scaled to 0.8.
        // A frame that fits keeps its scale.
        const float room = engine::Director::instance().getWinSize().height - 2 * kScreenMargin;
        const float height = frame->getContentSize().height;
        if (height > room && room > 0)
            frame->setScale(room / height);
    }
    onClick("m_pButton_1", [this] { onClickDone(); });
    onClick("m_pButton_2", [this] { onClickReplay(); });
    onClick("m_pButton_3", [this] { onClickInfo(); });
    // Taps are bound on won cards too; there m_loseReasons is empty and onClickLoseReason returns.
    for (int n = 1; n <= kMostHeroes; ++n)
        onClick(numberedName("m_pLayerHero_%d", n), [this, n] { onClickLoseReason(n); });

    find(m_pNodeEffect, "m_pNodeEffect");
    if (find(m_panel, "Panel_16")) {
        m_panel->setVisible(false);
        m_panelHome = m_panel->getPosition();
        // The panel waits hidden off to the left: with a home x of 300 and a width of 500 it
        // stands at -800. movePanel brings it back to m_panelHome, which therefore has to be saved
        // before this line.
        m_panel->setPosition({-(m_panelHome.x + m_panel->getContentSize().width), m_panelHome.y});
    }

    m_expTexts = findPresent<engine::Text>(find, "m_pTextExp_%d", kMostHeroes);
    find(m_pTextRound, "m_pTextRound");
    for (const char* name : {"Text_127", "Text_126", "Text_125"})
        fillText(find.get<engine::Text>(name));
    // The two headings have their plain text already and are kept because a card without rewards
    // rewrites one and a card without heroes hides the other.
    find(m_pTextRewards, "Text_126");
    find(m_pTextHeroes, "Text_127");

    m_rewardNames = findPresent<engine::Text>(find, "m_pText_%d", kMostRewards);
    for (engine::Text* name : m_rewardNames)
        name->setVisible(false);
    m_rewardSlots = findPresent<engine::Widget>(find, "m_pLayerBaglistback_%d", kMostRewards);
    for (engine::Widget* slot : m_rewardSlots)
        slot->setVisible(false);

    findNumbered(find, m_heroFrames, "Image_%d");
    for (engine::ImageView* frame : m_heroFrames)
        safeVisible(frame, false);
    findNumbered(find, m_heroPictures, "m_pImgHero_photo_%d");
    findNumbered(find, m_expBars, "m_pLoadingBar_%d");
    for (engine::LoadingBar* bar : m_expBars)
        setProgress(bar, 0);
    findNumbered(find, m_heroSlots, "m_pLayerHero_%d");
    for (engine::Widget* slot : m_heroSlots)
        safeVisible(slot, false);

    findNumbered(find, m_heroLevels, "m_pTextHeroLv_%d");
    for (engine::Text* level : m_heroLevels)
        safeVisible(level, false);

    for (int i = 0; i < kStars; ++i) {
        find(m_starTexts[i], numberedName("m_pTextStar_%d", i + 1));
        // The text from the layout is saved now because starTextLogic writes over it and needs it
        // to build the finished line.
        m_starFormats[i] = saveString(m_starTexts[i]).AsStdString();
    }
    findNumbered(find, m_starLights, "m_pPanelPveLight_%d");
}

void CPveFightResult::initControls()
{
    // The card closes through its buttons alone.
    if (m_touchClose)
        m_touchClose->setTouchEnabled(false);
    AudioManager::singleton()->unloadAllAudio();
    CWorldTrendManager* trend = CWorldTrendManager::singleton();
    trend->setFightType(FightResultType::Campaign);
    const PveFightData& fight = trend->getPveFightData();

    int panelDelay = kPanelDelayMs;
    // Sound and the shorter defeat delay hang on the effect node: without it neither tune is
    // played here and the panel waits the full 2500 ms.
    if (m_pNodeEffect) {
        if (m_kind == Kind::Lost) {
            if (IEffect* effect = IEffect::createFromID(kDefeatEffect, m_pNodeEffect, "autoplay1"))
                effect->m_bAutoRemove = false;
            playLoserMusic();
            panelDelay = kDefeatPanelDelayMs;
        } else {
            playVictoryMusic();
            IEffect::createFromID(kVictoryEffect, m_pNodeEffect, starAnimation(fight.stars));
        }
    }
    m_panelTimer->start(panelDelay);

    // Written on a lost card as well, where showLoseReasons later puts the reasons into the same
    // texts, so this has to come first.
    for (engine::Text* text : m_expTexts)
        fillText(text, fight.heroExp);
    fillText(m_pTextRound);

    // Zero stars need no special case: the first call of onStarSound finds nothing to play and
    // does not start the timer again.
    m_starsToSound = fight.stars;
    m_starTimer->start(kFirstStarSoundMs);
    for (int i = 0; i < kStars; ++i)
        safeVisible(m_starLights[i], m_kind != Kind::Lost && fight.stars > i);
    starTextLogic();

    if (m_kind != Kind::Lost)
        showRewards();
    if (m_kind == Kind::Lost)
        showLoseReasons();
    else
        showHeroes();
}

// Plays one star and starts the timer for the next. Three stars sound at about 2000, 2300 and 2600
// ms, and the call at 2900 ms finds the count at zero and ends the chain. The count goes down even
// when this is not the open card, so the chain ends in that case too.
void CPveFightResult::onStarSound()
{
    if (m_starsToSound <= 0)
        return;
    if (_getDialog() == this)
        playStarMusic();
    m_starTimer->start(kNextStarSoundMs);
    --m_starsToSound;
}

void CPveFightResult::starTextLogic()
{
    const CPveConfig& table = *CPveConfig::singleton();
    for (int i = 0; i < kStars; ++i) {
        if (!m_starTexts[i])
            continue;
        // The last star's text has no percentage to fill in, so no pass condition is read for it.
        const SSString condition = i < kStars - 1 ? tableText(m_starFormats[i], starPercent(table.getPassCondition(i)))
                                                  : tableText(m_starFormats[i]);
        setText(m_starTexts[i], "pve_clearance_text9", condition);
    }
}

void CPveFightResult::showRewards()
{
    const CWorldTrendManager::Drops& rewards = CWorldTrendManager::singleton()->getPveReward();
    // A battle of the game's own is won without rewards.
    if (rewards.empty())
        setText(m_pTextRewards, "pve_result_no_rewards");
    for (size_t i = 0; i < rewards.size(); ++i) {
        const SSimpleDropInfoEx& reward = rewards[i];
        if (IbaseBagList* icon = createBagIcon(reward.id)) {
            icon->setItemID(reward.id);
            icon->setItemCount(reward.count);
            if (i < m_rewardSlots.size()) {
                addFitted(m_rewardSlots[i], icon);
                m_rewardSlots[i]->setVisible(true);
            }
        }
        // Any item of the table is named, held or not; resources and equipment have no item record. The display
        // name fills in what a piece's name leaves open (the item it makes).
        const ClientItem* item = ItemManager::singleton()->getItemByID(reward.id);
        if (item && item->info && i < m_rewardNames.size()) {
            fillText(m_rewardNames[i], SSString(itemDisplayName(reward.id)));
            m_rewardNames[i]->setVisible(true);
        }
    }
    if (isOddRewardCount(rewards.size()))
        for (engine::Widget* slot : m_rewardSlots)
            shiftX(slot, kRewardShift);
}

void CPveFightResult::showLoseReasons()
{
    const int stageId = CWorldTrendManager::singleton()->getPveFightData().stageId;
    // Stage 10203 is looked up in chapter 10203 / 100 = 102.
    const PveInfo* chapter = CPveConfig::singleton()->getPveInfoById(stageId / 100);
    if (!chapter)
        return;
    const auto stage = chapter->stages.find(stageId);
    if (stage == chapter->stages.end())
        return;
    // Kept for the taps: slot n stands for entry n - 1 of this list. A reason that is not found
    // leaves its slot hidden, and the next one does not move up, so slots and list stay in step.
    m_loseReasons = stage->second.LoseReason;
    for (size_t i = 0; i < m_loseReasons.size() && i < kMostHeroes; ++i) {
        const PveLoseReason* reason = CClientGlobalConfig::singleton()->getPveLoseReason(m_loseReasons[i]);
        if (!reason)
            continue;
        setImageTexture(m_heroPictures[i], reason->icon);
        if (i < m_expTexts.size()) {
            setText(m_expTexts[i], reason->txt_1);
            runShowLongTextAction(m_expTexts[i]);
        }
        safeVisible(m_heroSlots[i], true);
    }
    if (isEvenRowCount(m_loseReasons.size()))
        for (engine::Widget* slot : m_heroSlots)
            shiftX(slot, kHeroShift);
}

void CPveFightResult::showHeroes()
{
    const PveFightData& fight = CWorldTrendManager::singleton()->getPveFightData();
    const size_t count = std::min<size_t>(fight.heroGrowth.size(), kMostHeroes);
    for (size_t i = 0; i < count; ++i) {
        const HeroGrowth growth = growthOf(fight.heroGrowth[i], fight.heroExp);
        if (!growth.hero)
            continue;
        setImageTexture(m_heroFrames[i], growth.hero->qualityImage);
        safeVisible(m_heroFrames[i], true);
        setImageTexture(m_heroPictures[i], growth.hero->iconSmall);
        setProgress(m_expBars[i], growth.bar.startPercent());
    }
    for (size_t i = 0; i < count; ++i)
        safeVisible(m_heroSlots[i], true);
    safeVisible(m_pTextHeroes, count > 0);
    if (isEvenRowCount(count))
        for (engine::Widget* slot : m_heroSlots)
            shiftX(slot, kHeroShift);
}

void CPveFightResult::setNodeVisabal(bool show)
{
    safeVisible(m_panel, show);
    // The slide takes 0.3 seconds and this waits 0.5, so the levels start to roll once the panel
    // stands still. The card is looked up again when the wait ends, in case it has closed.
    runAction(engine::act::callAfter(kLevelsAfterPanelSeconds, [] {
        if (CPveFightResult* open = _getDialog())
            open->showHeroLvUpEffect();
    }));
    movePanel();
}

void CPveFightResult::movePanel()
{
    if (!m_panel)
        return;
    // Ends a slide still under way, so that two moves do not pull at the panel together.
    m_panel->stopAllActions();
    m_panel->runAction(engine::act::easeIn(engine::act::moveTo(kPanelSlideSeconds, m_panelHome), kPanelSlideEase));
}

// Rolls the heroes' level numbers up and fills their bars through the levels gained. With level 12
// and 2 gained, the number rolls from 10 to 12 in 1 second; the bar fills to 100, fills from 0 to
// 100, then goes from 0 to its end value, 1.5 seconds in total, with the level-up effect after
// both full bars.
void CPveFightResult::showHeroLvUpEffect()
{
    const PveFightData& fight = CWorldTrendManager::singleton()->getPveFightData();
    const size_t records = fight.heroGrowth.size();
    for (size_t i = 0; i < records; ++i) {
        const HeroGrowth growth = growthOf(fight.heroGrowth[i], fight.heroExp);
        if (!growth.hero)
            continue;
        const int gained = growth.bar.levelsGained;
        // Testing the number of records keeps i in range for the whole loop; the bars below are
        // guarded the same way.
        if (records <= m_heroLevels.size() && m_heroLevels[i]) {
            engine::Text* level = m_heroLevels[i];
            if (gained > 0) {
                // The roll writes the bare number, so the entry's own "{1}" is filled for the frame before it.
                setText(level, "pve_settlement_lv", growth.bar.level - gained);
                level->stopAllActions();
                level->runAction(UIChangeValueThousandTo::create(gained * kLevelRollSecondsPerLevel,
                                                                 growth.bar.level - gained, growth.bar.level));
            } else {
                setText(level, "pve_settlement_lv", growth.bar.level);
            }
            level->setVisible(m_kind != Kind::Lost);
        }
        if (records > m_expBars.size() || !m_expBars[i])
            continue;
        engine::LoadingBar* bar = m_expBars[i];
        const int slot = static_cast<int>(i);
        const auto levelUp = [slot] {
            if (CPveFightResult* open = _getDialog())
                open->createLvUpEffect(slot);
        };
        const float end = growth.bar.endPercent();
        if (gained > 0) {
            std::vector<engine::Action*> fills;
            fills.push_back(CLoadingBarProgressAction::create(growth.bar.levelUpStartPercent(), 100, kFillSeconds));
            fills.push_back(engine::act::call(levelUp));
            // Starts at 1 because the first level's fill is already in the list.
            for (int more = 1; more < gained; ++more) {
                fills.push_back(CLoadingBarProgressAction::create(0, 100, kFillSeconds));
                fills.push_back(engine::act::call(levelUp));
            }
            fills.push_back(CLoadingBarProgressAction::create(0, end, kFillSeconds));
            bar->runAction(engine::act::sequence(fills));
        } else {
            // On a lost card the start equals the end, so the bar goes straight to its value with
            // no visible growth.
            const float start = m_kind == Kind::Lost ? end : growth.bar.startPercent();
            bar->runAction(CLoadingBarProgressAction::create(start, end, kFillSeconds));
        }
    }
}

void CPveFightResult::createLvUpEffect(int slot)
{
    if (slot < 0 || slot >= kMostHeroes || !m_heroSlots[slot])
        return;
    engine::Widget* holder = m_heroSlots[slot];
    if (IEffect* effect = IEffect::createFromID(kLevelUpEffect, holder, "ani01")) {
        // The effect takes the slot's size; centred on the slot's middle, it covers the slot.
        const engine::Size size = holder->getContentSize();
        effect->setAnchorPoint({0.5f, 0.5f});
        effect->setPosition({size.width / 2, size.height / 2});
    }
}

void CPveFightResult::onClickDone()
{
    if (m_kind == Kind::FirstClear && CPveManager::singleton()->isPassEndChapter()) {
        // The card stays under the chapter's celebration until it has played.
        const auto afterChapter = [done = m_done] {
            if (done)
                done();
            closeUI();
        };
        // When the chapter dialog opens, closing the card is left to the completion. If it does
        // not open, the code goes on below, so the owner's callback still runs and the card still
        // closes.
        if (CPvePassChapterUI::showUI(false, {.completion = afterChapter}))
            return;
    }
    // The callback may replace itself, so a copy runs.
    if (const std::function<void()> done = m_done)
        done();
    closeCard();
}

void CPveFightResult::onClickReplay()
{
    if (const std::function<void()> replay = m_replay)
        replay();
    closeCard();
}

// Looks the card up again because the callback that ran before may have closed it already.
void CPveFightResult::closeCard()
{
    if (CPveFightResult* open = _getDialog())
        open->_doClose(false);
}

void CPveFightResult::onClickInfo()
{
    CPveFightDetailInfo::showUI(false);
}

void CPveFightResult::onClickLoseReason(int n)
{
    if (n < 1 || n > static_cast<int>(m_loseReasons.size()))
        return;
    // Stored before onClickDone, so that the reason is in place when the owner's callback runs.
    // Slot numbers start at 1: n = 2 reads the second reason.
    CWorldTrendManager::singleton()->setLoseJumpIndex(m_loseReasons[n - 1]);
    onClickDone();
}

void CPveFightResult::playVictoryMusic()
{
    AudioManager::singleton()->PlayEffect(kVictorySound, false);
}

void CPveFightResult::playLoserMusic()
{
    AudioManager::singleton()->PlayEffect(kDefeatSound, false);
}

void CPveFightResult::playStarMusic()
{
    AudioManager::singleton()->PlayEffect(kStarSound, false);
}
