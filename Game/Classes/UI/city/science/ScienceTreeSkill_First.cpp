/*
 * Runs the dialog of a study in progress along two paths. A one-second timer, started by
 * initControls and started again by its own callback, refreshes the gold price. The science
 * manager's callback, bound from constructor to destructor, restarts the countdown and the bar, or
 * closes the dialog once the duration is 0. Between those callbacks, actions on the widgets
 * themselves move the countdown and the bar, so the timer leaves them alone.
 */
#include "UI/city/science/ScienceTreeSkill_First.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CLoadingBarProgressAction.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "config/science/ScienceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"

#include <cstdint>

namespace {

constexpr int kRefreshMs = 1000;
constexpr int kMarkerEffect = 1049;
constexpr float kMarkerLift = 8;

} // namespace

ScienceTreeSkill_First::ScienceTreeSkill_First()
{
    // The manager's callback captures this, so the destructor has to unbind it under the same key.
    CScienceManager::singleton()->bindScienceActionBack(this, [this](ScienceAction) { updateLoadingBarInfo(); });
    m_refresh = DelayCaller::create([this](int) {
        updateGoldNum();
        m_refresh->start(kRefreshMs);
    });
}

ScienceTreeSkill_First::~ScienceTreeSkill_First()
{
    CScienceManager::singleton()->unBindScienceActionBack(this);
}

void ScienceTreeSkill_First::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnScience", [this] { onClickQuickUpdate(); });
    onClick("m_pBtnSpeed_up", [this] { onClickSpeedByItem(); });
    find(m_pBtnScience, "m_pBtnScience");
    find(m_pBtnSpeed_up, "m_pBtnSpeed_up");
    find(m_pTextScience_info, "m_pTextScience_info");
    // The text's id is kept because updateLoadingBarInfo sets the text again before each new
    // countdown.
    m_usetimeTextId = findSavedText(find, m_pTextScience_usetime, "m_pTextScience_usetime").AsStdString();
    find(m_pTextScience_useglod, "m_pTextScience_useglod");
    find(m_pTextGold_num, "m_pTextGold_num");
    find(LoadingBar_1, "LoadingBar_1");
    find(m_pTextSpeed_up, "m_pTextSpeed_up");
    find(m_pImage_1, "m_pImage_1");
    m_view.bind(find, m_item);
}

void ScienceTreeSkill_First::initControls()
{
    if (m_pImage_1) {
        m_pImage_1->setPositionY(m_pImage_1->getPositionY() + kMarkerLift);
        if (IEffect* effect = IEffect::createFromID(kMarkerEffect, m_pImage_1))
            effect->setParticleReferNode(m_pImage_1);
    }
    const ScienceItem& item = m_item;
    m_view.fill(item);
    if (item.info)
        fillText(m_pTextScience_info, tableText(item.info->Info));
    // The level being studied; it is never hidden here.
    if (item.info)
        fillText(m_view.nextLevel,
                 item.level == item.levelCount() ? SSString() : SSString::fromInteger64(item.level + 1));
    // At the last level there is no row for level + 1, so the effect id passed on is 0.
    setEffectValueUI(m_view.nextLevelEffect, getEffectID(item.category, item.id, item.level + 1));
    fillText(m_pTextScience_useglod);

    updateGoldNum();
    updateLoadingBarInfo();
    fillText(m_pTextSpeed_up);
    m_refresh->pause();
    m_refresh->start(kRefreshMs);
}

void ScienceTreeSkill_First::updateGoldNum()
{
    if (!m_pTextGold_num)
        return;
    showGoldPrice(m_pTextGold_num,
                  getGoldCostData(AttributeNumber::ResearchTime, CScienceManager::singleton()->getEndingTime()));
}

void ScienceTreeSkill_First::updateLoadingBarInfo()
{
    if (!m_pTextScience_usetime)
        return;
    const ScienceState& state = *CScienceManager::singleton()->getAllScienceInfo();
    // closeUI does not leave this function; the next check, which a duration of 0 also fails, does
    // that before any countdown is started on a closing dialog.
    if (state.duration == 0)
        closeUI();
    if (state.currentId < 1 || state.duration < 1)
        return;

    const int left = CScienceManager::singleton()->getEndingTime();
    setText(m_pTextScience_usetime, m_usetimeTextId);
    // A speed-up changes the time left while a countdown runs; without this stop the old and the
    // new counter would both write to the text.
    m_pTextScience_usetime->stopAllActions();
    m_pTextScience_usetime->runAction(
        CTimeTextCounterAction::create(left, 0, static_cast<unsigned>(std::max(left, 0))));

    // The full time comes from the row of the level being studied, currentLevel + 1, worked out
    // for this player. It stays 0 when the research or the row is not in the table.
    int total = 0;
    if (const Science_Info* running = ScienceConfig::singleton()->getScienceInfoByScienceId(state.currentId))
        if (const Science_Lv_Info* row = scienceLevelRow(running->category(), state.currentId, state.currentLevel + 1))
            total = researchSeconds(*row);
    const int64_t elapsed = int64_t{total} - left;
    // With a total of 3600 and 900 left, 2700 have elapsed, so 75 percent is done and the bar
    // action gets 25, 0 and 900. Less than one elapsed second counts as 1 percent; a total of 0
    // with time left also takes that branch and is not divided by.
    const float done = elapsed >= 1 ? static_cast<float>(elapsed) / static_cast<float>(total) * 100 : 1;
    if (LoadingBar_1) {
        LoadingBar_1->stopAllActions();
        LoadingBar_1->runAction(CArcLoadingBarProgressAction::create(100 - done, 0, left));
    }
}

void ScienceTreeSkill_First::onClickQuickUpdate()
{
    confirmGoldSpeedUp();
}

void ScienceTreeSkill_First::onClickSpeedByItem()
{
    CItemSpeedUpUI::showUI(false, {.target = 0, .job = itemSpeedUpType::Research});
}

void ScienceTreeSkill_First::onClickCancel()
{
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(m_item.id);
    if (!info)
        return;
    TextConfigManager& texts = *TextConfigManager::singleton();
    // A copy of the table entry, because its text is replaced by one filled in with this
    // research's Return value.
    TextInfo content = texts.getConfig("mesbox_queue_research_check");
    content.text = tableText("mesbox_queue_research_check", info->Return);
    ConfirmParam param;
    param.content = &content;
    param.buttonText = texts.tryGetConfig("mesbox_queue_research_btn");
    // The callback captures nothing of the dialog, so it does not depend on the dialog still being
    // open when the answer comes.
    CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            CScienceManager::singleton()->sendMsgToCancelScienceResearch();
    });
}
