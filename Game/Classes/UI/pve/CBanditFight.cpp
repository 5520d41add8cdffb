/*
 * Shows the result of a monster fight, or passes it on to the defeat dialog if the report says it
 * was lost. Binding finds and hides the slots and notes their places; each show then runs
 * initData(), which fills heroes, figures and rewards. The report comes from CWorldTrendManager
 * and the heroes from VideoBattleManager, so both must be up to date before the show, which itself
 * carries just the done function. The button and _doClose() both end through m_done, which lets
 * that function run once.
 */
#include "UI/pve/CBanditFight.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Panel.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/pve/CBanditItemCell.h"
#include "UI/pve/CBanditLoseUI.h"
#include "data/dominion/CWorldTrendManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/player/PlayerUser.h"
#include "playback/stage/VideoBattleManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr int kWinEffect = 1195;
constexpr const char* kWinAnimation = "starone1";

} // namespace

void CBanditFight::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    // The caption of row 3 is filled here because the shared table leaves that row out.
    for (const char* caption : {"Text_1", "m_pTextRound", "Text_126", "m_pTextOver_1_3"})
        fillText(find.get<engine::Text>(caption));
    find(m_pNodeEffect, "m_pNodeEffect");
    find(m_pListView_5, "m_pListView_5");
    expTextId = findSavedText(find, m_pTextExp[0], "m_pTextExp_1");
    // Starts at 1, since slot 0 was found above together with the text id that showHeroes() uses
    // for all five labels.
    for (size_t slot = 1; slot < kSlots; ++slot)
        find(m_pTextExp[slot], banditSlotName("m_pTextExp_", slot));
    for (size_t slot = 0; slot < kSlots; ++slot) {
        find(m_pTextHeroLv[slot], banditSlotName("m_pTextHeroLv_", slot));
        safeVisible(m_pTextHeroLv[slot], false);
        find(m_pLayerHero[slot], banditSlotName("m_pLayerHero_", slot));
        safeVisible(m_pLayerHero[slot], false);
        // Kept so that showHeroes() can place the slots from the layout's own position on each
        // show, instead of shifting an already shifted one.
        if (m_pLayerHero[slot])
            m_slotX[slot] = m_pLayerHero[slot]->getPositionX();
        find(m_pImage[slot], banditSlotName("Image_", slot));
        safeVisible(m_pImage[slot], false);
        find(m_pImgHero_photo[slot], banditSlotName("m_pImgHero_photo_", slot));
    }
    m_table.bind(find);
    onClick("m_pButton_2", [this] { onClickDone(); });
}

void CBanditFight::initData(const ShowData& data)
{
    // A fresh wrapper for each show, so that a function settled by the last show does not block
    // this one.
    m_done = BanditDone(data.done);
    CWorldTrendManager* const trend = CWorldTrendManager::singleton();
    trend->setFightType(FightResultType::Monster);
    if (m_pNodeEffect) {
        m_pNodeEffect->removeAllChildren();
        if (IEffect* const effect = IEffect::createFromID(kWinEffect, m_pNodeEffect, kWinAnimation))
            effect->m_bAutoRemove = false;
    }
    const MonsterExBattleReport& report = trend->getMonsterExBattleReport();
    if (!report.bWin) {
        // The defeat dialog takes over, and the done function goes to it.
        m_done.handOver();
        // The hand-over above has to come before _doClose(false), which would otherwise run the
        // done function and end the replay while the defeat dialog is opening.
        CBanditLoseUI::showUI(false, {.done = data.done});
        _doClose(false);
        return;
    }
    showHeroes(report);
    // Without a player the heroes are still shown, but the table and the rewards are not filled.
    if (const PlayerUser* const player = GetMainPlayer()) {
        m_table.fill(report, player->getName());
        showRewards(report);
    }
}

void CBanditFight::showHeroes(const MonsterExBattleReport& report)
{
    const std::vector<int> heroes = VideoBattleManager::singleton()->getOwnerHoerIDByAttackMonster();
    const size_t shown = std::min(heroes.size(), kSlots);
    if (!heroes.empty()) {
        // Shared among all heroes that fought, not just those with a slot: 600 experience for 6
        // heroes shows 100 in each of the five slots.
        const uint32_t each = banditExperiencePerHero(report.nExp, heroes.size());
        for (engine::Text* label : m_pTextExp)
            setText(label, expTextId, each);
    }
    for (size_t slot = 0; slot < shown; ++slot) {
        const ClientHeroInfo* const hero = HeroDataManager::singleton()->getHeroInfoByID(heroes[slot]);
        if (!hero)
            continue;
        setImageTexture(m_pImage[slot], hero->qualityImage);
        safeVisible(m_pImage[slot], true);
        setImageTexture(m_pImgHero_photo[slot], hero->iconSmall);
    }
    const bool even = shown == 2 || shown == 4;
    for (size_t slot = 0; slot < kSlots; ++slot) {
        if (!m_pLayerHero[slot])
            continue;
        m_pLayerHero[slot]->setVisible(slot < shown);
        // With an odd number the slots return to their layout places. With two, slots at 0 and 140
        // from the middle move to -70 and 70.
        m_pLayerHero[slot]->setPositionX(m_slotX[slot] - (even ? kBanditEvenShift : 0.0F));
    }
}

void CBanditFight::showRewards(const MonsterExBattleReport& report)
{
    // First-kill rewards lead the list. The assignment also drops the rewards of an earlier show
    // before the ordinary ones are added.
    m_rewards = report.first_kill_drop;
    m_rewards.insert(m_rewards.end(), report.drop.begin(), report.drop.end());
    if (!m_pListView_5)
        return;
    m_pListView_5->removeAllItems();
    float used = 0;
    for (unsigned i = 0; i < m_rewards.size(); ++i) {
        CBanditItemCell* const cell = CBanditItemCell::create();
        cell->initData(m_rewards, i);
        m_pListView_5->pushBackItem(cell);
        // The margin counts between cells, not before the first: three cells of 100 with a margin
        // of 10 use 320.
        used += cell->getContentSize().width + (i == 0 ? 0 : m_pListView_5->getItemsMargin());
    }
    // A few rewards sit in the middle of the row; more than it holds scroll from its start.
    m_pListView_5->setPadding(std::max(0.0F, (m_pListView_5->getContentSize().width - used) / 2));
}

void CBanditFight::onClickDone()
{
    m_done.run();
    // The done function may have closed the dialog already, so it is closed here only if it is
    // still the current one.
    if (_getDialog() == this)
        _doClose(false);
}

void CBanditFight::_doClose(bool byGame)
{
    // Otherwise the player would be left before the video's last scene with nothing to tap.
    if (!byGame && _getDialog() == this)
        m_done.run();
    IUniqueDialog::_doClose(byGame);
}
