/*
 * Shows one campaign stage and leads from it to the hero choice or the sweep dialog. showInfo
 * stores the stage that the other methods read, fills the texts and lists, and starts the talk
 * last because a speaker is picked from the enemy list. Campaign events arrive between
 * construction and destruction and redraw the stars and the attack count through showProgress. The
 * hero choice gets its data and two callbacks from onBtnMarch, and the callbacks carry the stage
 * ID instead of this dialog.
 */
#include "UI/pve/CPveAttackUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/pve/CHeroTips.h"
#include "UI/pve/CPveAutoFightUI.h"
#include "UI/pve/CPveHeroExpeditionUI.h"
#include "UI/pve/CPveItemCell.h"
#include "UI/pve/CPveMonsterHeadCell.h"
#include "UI/pve/PveLineUpRules.h"
#include "UI/pve/PveResultRules.h"
#include "app/audio/AudioManager.h"
#include "app/screens/BattleLoadingUI.h"
#include "base/Saturate.h"
#include "config/campaign/CPveConfig.h"
#include "config/campaign/CampaignArmy.h"
#include "config/campaign/CampaignAttacks.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/hero/ClientHeroInfo.h"
#include "data/hero/HeroDataManager.h"
#include "data/pve/CPveManager.h"

#include <cstdlib>
#include <optional>

namespace {

// The first line comes after 1 second and a later one 3 seconds after the one before, which is
// also how long a bubble stays, so one goes as the next comes.
constexpr double kFirstLineSeconds = 1.0;
constexpr double kNextLineSeconds = 3.0;
constexpr int kBubbleSeconds = 3;

std::optional<int> armyPlaceOf(const PveHeroInfo* row)
{
    const ClientHeroInfo* hero = HeroDataManager::singleton()->getHeroInfoByID(row->heroId);
    if (!hero)
        return std::nullopt;
    return hero->getSoldierInfo()->place;
}

} // namespace

CPveAttackUI::CPveAttackUI()
{
    CPveManager::singleton()->RegListener(this);
}

CPveAttackUI::~CPveAttackUI()
{
    CPveManager::singleton()->UnRegListener(this);
}

// Listening starts in the constructor, before a stage is set, and showProgress reads m_stage
// unchecked, so the stage is tested first. A refresh counts for whichever stage is shown, a stage
// change just when its value is this stage's ID.
void CPveAttackUI::onPveEvent(E_PVE_EVENT event, int value)
{
    if (m_stage &&
        (event == E_PVE_EVENT::Refresh || (event == E_PVE_EVENT::StageChanged && value == m_stage->LengthID)))
        showProgress();
}

void CPveAttackUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label :
         {"m_pTextOpponent", "m_pTextNeed_energy", "m_pTextProbability", "m_pTextTroops_Atk", "m_pTextPveclearance"})
        fillText(find.get<engine::Text>(label));
    for (const char* button : {"m_pBtn", "m_pBtnSweep", "m_pBtnMarch"})
        fillText(find.get<engine::Widget>(button));

    find(m_pPanel_1, "m_pPanel_1");
    find(m_pPanel_2, "m_pPanel_2");
    m_titleFormat = findSavedText(find, m_pTextInfo, "m_pTextInfo");
    m_energyFormat = findSavedText(find, m_pTextNeed_energy_num, "m_pTextNeed_energy_num");
    m_powerFormat = findSavedText(find, m_pTextTroops, "m_pTextTroops");
    m_conditionFormat = findSavedText(find, m_pTextPveclearance_condition, "m_pTextPveclearance_condition");
    find(m_pTextPveclearance, "m_pTextPveclearance");
    find(m_pListView_Hero, "m_pListView_Hero");
    find(m_pListView, "m_pListView");
    m_attackCountFormat = findSavedText(find, m_pTextMax_num, "m_pTextMax_num");

    // The handlers, not the names, tell what a button does: m_pBtn and m_pBtnSweep both open the
    // hero choice, and m_pBtnMarch opens the sweep dialog.
    onClick("m_pBtn", [this] { onBtnMarch(); });
    onClick("m_pBtnSweep", [this] { onBtnMarch(); });
    onClick("m_pBtnMarch", [this] { onBtnAutoFight(); });

    setText(m_pTextPveclearance_condition, m_conditionFormat,
            starPercent(CPveConfig::singleton()->getPassCondition(0)));
    if (m_pTextPveclearance)
        engine::layOut(m_pTextPveclearance);
}

void CPveAttackUI::initData(const ShowData& data)
{
    showInfo(CPveConfig::singleton()->getPointInfo(data.stageId), data.state);
}

int CPveAttackUI::getStageId() const
{
    return m_stage ? m_stage->LengthID : 0;
}

void CPveAttackUI::showInfo(const CheckpointInfo* stage, E_FIGHT_STATE)
{
    if (!stage)
        return;
    const int id = stage->LengthID;
    m_stage = stage;
    showProgress();

    // The ID packs three numbers: 10203 gives difficulty 10203 / 10000 = 1, chapter 102 % 100 = 2
    // and stage 3.
    const SSString difficulty = tableText("pve_ui_chapter_section_" + std::to_string(id / 10000));
    setText(m_pTextInfo, m_titleFormat, id / 100 % 100, id % 100, difficulty);
    setText(m_pTextNeed_energy_num, m_energyFormat, stage->Energy);
    setText(m_pTextTroops, m_powerFormat, stage->Power);

    showEnemies();
    showRewards();
    doNpcTalk(0);
}

void CPveAttackUI::showProgress()
{
    const CPveManager& campaign = *CPveManager::singleton();
    const int id = m_stage->LengthID;
    const int stars = campaign.getStarByPoint(id);
    // Exactly one of the two panels is meant to show, the second once the stage has its full
    // stars.
    safeVisible(m_pPanel_1, stars < CPveManager::kStarsPerStage);
    safeVisible(m_pPanel_2, stars >= CPveManager::kStarsPerStage);
    setText(m_pTextMax_num, m_attackCountFormat, campaign.getCurHasAttack(id), m_stage->Number);
}

void CPveAttackUI::showEnemies()
{
    if (!m_pListView_Hero)
        return;
    m_pListView_Hero->removeAllItems();
    std::vector<const PveHeroInfo*> rows;
    for (const int rowId : m_stage->HeroForm)
        if (const PveHeroInfo* row = CPveConfig::singleton()->getHeroInfo(rowId))
            rows.push_back(row);
    // Stable, so enemies with the same place keep the order the stage lists them in.
    stableSortKnownFirst(rows, armyPlaceOf, std::less<int>());
    for (const PveHeroInfo* row : rows) {
        CPveMonsterHeadCell* head = CPveMonsterHeadCell::create();
        head->showInfo(row->heroId, row->heroLevel, row->soldierId, row->soldierLevel);
        m_pListView_Hero->pushBackItem(head);
    }
}

void CPveAttackUI::showRewards()
{
    if (!m_pListView)
        return;
    m_pListView->removeAllItems();
    for (const int rewardId : m_stage->DropItemShow) {
        CPveItemCell* cell = CPveItemCell::create();
        cell->showInfo(rewardId);
        m_pListView->pushBackItem(cell);
    }
}

// Queues one line and, when its delay is over, calls itself for the next. With two lines, index 0
// speaks at 1 second, index 1 at 4 seconds, and index 2 is past the end and stops the chain. A
// line without a text stops it too. The guard on the item count also keeps the modulo below from
// dividing by zero.
void CPveAttackUI::doNpcTalk(int index)
{
    if (!m_stage || m_stage->Tid.empty() || !m_pListView_Hero || m_pListView_Hero->getItemCount() == 0 || index < 0 ||
        index >= static_cast<int>(m_stage->Tid.size()))
        return;
    // Which enemy speaks is only for the look.
    engine::Node* head = m_pListView_Hero->getItem<engine::Node>(std::rand() % m_pListView_Hero->getItemCount());
    const TextInfo* line = TextConfigManager::singleton()->tryGetConfig(m_stage->Tid[index]);
    if (!head || !line)
        return;
    // The weak reference lets the bubble be skipped if the head is gone by then: create returns
    // null for a null node.
    engine::WeakRef<engine::Node> speaker(head);
    head->runAction(
        engine::act::callAfter(index == 0 ? kFirstLineSeconds : kNextLineSeconds, [this, speaker, line, index] {
            CHeroTips::create(line, speaker.get(), kBubbleSeconds);
            doNpcTalk(index + 1);
        }));
}

// False without a stage, so onBtnMarch still has to test m_stage itself. The message box opens as
// a side effect of asking, so call it on a button press, not to poll.
bool CPveAttackUI::isMaxAttack() const
{
    if (!m_stage ||
        campaignAttacksLeft(m_stage->Number, CPveManager::singleton()->getCurHasAttack(m_stage->LengthID)) > 0)
        return false;
    ConfirmParam param;
    param.reset();
    const TextConfigManager& texts = *TextConfigManager::singleton();
    param.content = texts.tryGetConfig("pve_ui_info_max_note");
    param.buttonText = texts.tryGetConfig("ui_msg_btn_confirm");
    CMessageBoxMgr::singleton()->showConfirm(
        param, [](const eMessageBoxEvent&) {}, false);
    return true;
}

void CPveAttackUI::onBtnMarch()
{
    if (isMaxAttack() || !m_stage)
        return;
    const CPveConfig& table = *CPveConfig::singleton();
    CPveHeroExpeditionUI::ShowData data;
    data.energy = m_stage->Energy;
    data.stageId = m_stage->LengthID;
    for (const int rowId : m_stage->HeroNpc)
        if (const PveHeroInfo* row = table.getHeroInfo(rowId))
            data.npcHeroes.push_back(
                {row->heroId, row->heroLevel, saturate<int>(static_cast<double>(lentHeroPower(*row))), row->soldiers});
    // Lent heroes take places in the queue first and the last team fills the rest: were the limit
    // 5 with 2 lent, at most 3 of the last team would be preselected.
    const size_t npcs = data.npcHeroes.size();
    const std::set<unsigned>& lastTeam = CPveManager::singleton()->getLastSelectHero();
    if (CClientGlobalConfig::singleton()->isAutoPveID(data.stageId) && !lastTeam.empty() &&
        npcs <= CPveHeroExpeditionUI::SC_HERO_IN_QUEUE_MAX_COUNT - 1) {
        for (const unsigned heroId : lastTeam) {
            if (npcs + data.preselected.size() >= CPveHeroExpeditionUI::SC_HERO_IN_QUEUE_MAX_COUNT)
                break;
            data.preselected.push_back({static_cast<int>(heroId), 0, 0});
        }
    }
    // The callbacks hold the ID by value and look the stage up again, so they do not need this
    // dialog to be still open when the player marches.
    const int stageId = m_stage->LengthID;
    data.onMarch = [stageId](const std::vector<unsigned>& heroIds) {
        const CheckpointInfo* stage = CPveConfig::singleton()->getPointInfo(stageId);
        CPveManager::singleton()->doFightRevenge(stage, heroIds);
        CPveHeroExpeditionUI::closeUI();
        BattleLoadingUI::showUI({}, {}, true);
        // Dropping the last two digits gives the chapter: stage 10203 belongs to chapter 102.
        if (const PveInfo* chapter = CPveConfig::singleton()->getPveInfoById(stageId / 100))
            AudioManager::singleton()->PlayBackground(static_cast<uint16_t>(chapter->Sound), true);
    };
    data.tipFor = [stageId](const std::vector<int>& heroIds) {
        return CPveManager::singleton()->doHeloInfoTip(CPveConfig::singleton()->getPointInfo(stageId), heroIds);
    };
    CPveHeroExpeditionUI::showUI(false, data);
}

void CPveAttackUI::onBtnAutoFight()
{
    if (isMaxAttack())
        return;
    CPveAutoFightUI::showUI(false, {.stageId = getStageId()});
}
