#include "UI/city/science/ScienceTreeSkill_First.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/ScienceGoldConfirm.h"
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

#include <cstdio>

namespace {

constexpr int kRefreshMs = 1000;
constexpr int kMarkerEffect = 1049;
constexpr float kMarkerLift = 8;

} // namespace

ScienceTreeSkill_First::ScienceTreeSkill_First()
{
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
    find(m_pTextScience_titalname, "m_pTextScience_titalname");
    find(m_pTextScience_titalname_info, "m_pTextScience_titalname_info");
    find(m_pTextScience_info, "m_pTextScience_info");
    find(m_pTextScience_lv, "m_pTextScience_lv");
    find(m_pTextScience_lv_num, "m_pTextScience_lv_num");
    find(m_pTextScience_nextlv, "m_pTextScience_nextlv");
    find(m_pTextScience_nextlv_num, "m_pTextScience_nextlv_num");
    find(m_pTextScience_lvinfo, "m_pTextScience_lvinfo");
    if (find(m_pTextScience_usetime, "m_pTextScience_usetime"))
        m_usetimeTextId = ownTextId(m_pTextScience_usetime).AsStdString();
    else
        std::printf("saveString ,pLabel is a nil value");
    find(m_pTextScience_useglod, "m_pTextScience_useglod");
    find(m_pTextGold_num, "m_pTextGold_num");
    find(LoadingBar_1, "LoadingBar_1");
    find(m_pTextSpeed_up, "m_pTextSpeed_up");
    find(m_pImage_1, "m_pImage_1");
    find(m_pTextTechnology_power_text, "m_pTextTechnology_power_text");
    find(m_pTextTechnology_power_value, "m_pTextTechnology_power_value");
    if (m_item.info && find(m_pimgScience_logo, "m_pimgScience_logo")) {
        setImageTexture(m_pimgScience_logo, m_item.info->icon);
        SetSpriteGray(m_pimgScience_logo, m_item.level == 0);
    }
}

void ScienceTreeSkill_First::initControls()
{
    if (m_pImage_1) {
        m_pImage_1->setPositionY(m_pImage_1->getPositionY() + kMarkerLift);
        if (IEffect* effect = IEffect::createFromID(kMarkerEffect, m_pImage_1))
            effect->setParticleReferNode(m_pImage_1);
    }
    const ScienceItem& item = m_item;
    if (item.info) {
        const SSString name = tableText(item.info->Tid);
        fillText(m_pTextScience_titalname, name);
        if (m_pTextScience_lvinfo)
            setText(m_pTextScience_lvinfo, "check_main_have_value",
                    tableText(ownTextId(m_pTextScience_lvinfo), item.level, item.levelCount()));
        fillText(m_pTextScience_titalname_info, name);
        fillText(m_pTextScience_info, tableText(item.info->Info));
    }
    fillText(m_pTextScience_lv, item.level);
    setEffectValueUI(m_pTextScience_lv_num, getEffectID(item.category, item.id, item.level));
    if (item.info) {
        if (item.level == item.levelCount())
            fillText(m_pTextScience_nextlv, "");
        else
            fillText(m_pTextScience_nextlv, item.level + 1);
    }
    setEffectValueUI(m_pTextScience_nextlv_num, getEffectID(item.category, item.id, item.level + 1));
    fillText(m_pTextScience_useglod);

    const Science_Lv_Info* next = scienceLevelRow(item.category, item.id, item.level + 1);
    if (item.levelRow)
        fillText(m_pTextTechnology_power_text, item.levelRow->Power);
    else if (item.level != 0)
        safeVisible(m_pTextTechnology_power_text, false);
    else
        fillText(m_pTextTechnology_power_text, 0);
    if (m_pTextTechnology_power_value) {
        if (next)
            fillText(m_pTextTechnology_power_value, next->Power);
        else
            safeVisible(m_pTextTechnology_power_text, false);
    }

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
    const int price = getGoldCostData(AttributeNumber::ResearchTime, CScienceManager::singleton()->getEndingTime());
    if (price == 0)
        setText(m_pTextGold_num, "ui_gold_free");
    else
        setText(m_pTextGold_num,
                GetMainPlayer()->getValue(AttributeNumber::Gold) < price ? "shop_resources_gold_red"
                                                                         : "shop_resources_gold",
                price);
}

void ScienceTreeSkill_First::updateLoadingBarInfo()
{
    if (!m_pTextScience_usetime)
        return;
    const ScienceState& state = *CScienceManager::singleton()->getAllScienceInfo();
    if (state.duration == 0)
        closeUI();
    if (state.currentId < 1 || state.duration < 1)
        return;

    const int left = CScienceManager::singleton()->getEndingTime();
    setText(m_pTextScience_usetime, m_usetimeTextId);
    m_pTextScience_usetime->stopAllActions();
    m_pTextScience_usetime->runAction(
        CTimeTextCounterAction::create(left, 0, static_cast<unsigned>(std::max(left, 0))));

    int total = 0;
    if (const Science_Info* running = ScienceConfig::singleton()->getScienceInfoByScienceId(state.currentId))
        if (const Science_Lv_Info* row = scienceLevelRow(running->category(), state.currentId, state.currentLevel + 1))
            total = researchSeconds(*row);
    const int elapsed = total - left;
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
    TextInfo content = texts.getConfig("mesbox_queue_research_check");
    content.text = tableText("mesbox_queue_research_check", info->Return);
    ConfirmParam param;
    param.reset();
    param.content = &content;
    param.buttonText = texts.tryGetConfig("mesbox_queue_research_btn");
    CMessageBoxMgr::singleton()->showConfirm(param, [](eMessageBoxEvent result) {
        if (result == eMessageBoxEvent::Confirm)
            CScienceManager::singleton()->sendMsgToCancelScienceResearch();
    });
}
