/*
 * Lets the player choose a number of sweeps between zero and the largest that can be made, and
 * sends the request. showInfo works out the limit and a starting choice, the stepper reports
 * changes back into m_chosen, and updateInfo redraws the count, cost and buttons from m_chosen and
 * m_largest. User events arrive from construction to destruction, and a change of energy runs
 * showInfo again.
 */
#include "UI/pve/CPveAutoFightUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/pve/PveLineUpRules.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "config/campaign/CPveConfig.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/pve/CPveManager.h"

#include <algorithm>

namespace {

constexpr int kEnergyShop = 19;

} // namespace

CPveAutoFightUI::CPveAutoFightUI()
{
    CUserManager::singleton()->RegListener(this);
}

CPveAutoFightUI::~CPveAutoFightUI()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CPveAutoFightUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label :
         {"m_pTextInfo", "m_pTextRaids", "m_pTextEnergy", "m_pTextExit", "m_pTextMarch", "m_pTextMax"})
        fillText(find.get<engine::Text>(label));
    m_costFormat = findSavedText(find, m_pTextEnergy_Num, "m_pTextEnergy_Num");
    m_countFormat = findSavedText(find, m_pTextNum, "m_pTextNum");
    find(m_pBtnMarch, "m_pBtnMarch");
    find(m_pBtnLess, "m_pBtnLess");
    find(m_pBtnAdd, "m_pBtnAdd");
    find(m_pBtnAddEnergy, "m_pBtnAddEnergy");

    // A held button passes a step level, truncated to a whole one.
    m_count.setHeldSteps([](float level) { return repeatStep(static_cast<int>(level)); });
    // m_chosen is a copy of the stepper's count, refreshed here, so code that changes the count
    // goes through m_count.
    m_count.bind(find, onClick, {nullptr, nullptr, "m_pBtnAdd", "m_pBtnLess"}, CountStepper::Style::Steps, [this] {
        m_chosen = m_count.getCount();
        updateInfo();
    });
    onClick("m_pBtnMax", [this] { onBtnMax(); });
    onClick("m_pBtnMarch", [this] { onBtnMarch(); });
    onClick("m_pBtnExit", [this] { onBtnClose(); });
    onClick("m_pBtnAddEnergy", [this] { onAddEnergy(); });
}

void CPveAutoFightUI::initData(const ShowData& data)
{
    showInfo(CPveConfig::singleton()->getPointInfo(data.stageId));
}

void CPveAutoFightUI::showInfo(const CheckpointInfo* stage)
{
    if (!stage)
        return;
    const PlayerUser* player = GetMainPlayer();
    const auto energy = static_cast<int32_t>(player ? player->getValue(AttributeNumber::Energy) : 0);
    m_largest =
        mostSweeps(stage->Number, CPveManager::singleton()->getCurHasAttack(stage->LengthID), energy, stage->Energy);
    // Starts at one sweep when at least one can be made. Since an energy change comes through here
    // too, it also puts back to 1 a higher number the player had picked.
    m_chosen = m_largest > 0 ? 1 : 0;
    // The limit goes in before the count, so that the count is set against the new limit and not
    // the last one.
    m_count.setMost(m_largest);
    m_count.setCount(m_chosen);
    m_stage = stage;
    updateInfo();
}

void CPveAutoFightUI::updateInfo()
{
    if (!m_stage)
        return;
    setText(m_pTextNum, m_countFormat, m_chosen, m_largest);
    setText(m_pTextEnergy_Num, m_costFormat, m_chosen * m_stage->Energy);
    // With a largest of 3, zero greys minus and march and shows the button for more energy, 1 and
    // 2 leave plus and minus working, and 3 greys plus.
    const bool some = m_chosen >= 1;
    for (engine::Button* button : {m_pBtnMarch, m_pBtnLess}) {
        SetButtonGray(button, !some);
        safeEnableButton(button, some);
    }
    const bool more = m_chosen < m_largest;
    SetButtonGray(m_pBtnAdd, !more);
    safeEnableButton(m_pBtnAdd, more);
    safeVisible(m_pBtnAddEnergy, m_chosen == 0);
}

void CPveAutoFightUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if ((attribute == AttributeNumber::Energy || attribute == AttributeNumber::All) && m_stage)
        showInfo(m_stage);
}

void CPveAutoFightUI::onBtnLess(int level)
{
    if (m_chosen >= 1)
        m_count.stepBy(-repeatStep(level));
}

void CPveAutoFightUI::onBtnAdd(int level)
{
    if (m_chosen < m_largest)
        m_count.stepBy(repeatStep(level));
}

void CPveAutoFightUI::onBtnMax()
{
    // Steps by the difference instead of writing m_chosen, so the change goes through the stepper:
    // from 2 with a largest of 7 it steps by 5.
    if (m_chosen < m_largest)
        m_count.stepBy(m_largest - m_chosen);
}

void CPveAutoFightUI::onBtnMarch()
{
    if (m_stage)
        CPveManager::singleton()->requestAutoFight(m_stage->LengthID, static_cast<unsigned>(m_chosen));
    // Closes at once, without waiting for the answer to the request.
    closeUI();
}

void CPveAutoFightUI::onBtnClose()
{
    closeUI();
}

void CPveAutoFightUI::onAddEnergy()
{
    CIndependentShopListUI::showUI(false, {.shopKind = kEnergyShop});
}
