#include "UI/troops/CFariyProduceUI.h"

#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/Slider.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/common/speedup/CItemSpeedUpUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/shop/resource/CBuyResourceUI.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "UI/troops/TroopRules.h"
#include "base/ClampToInt.h"
#include "base/Formatting.h"
#include "config/city/CBuildingFunctionConfig.h"
#include "config/item/CItemSpeedUpConfigManager.h"
#include "config/settings/CClientGlobalConfig.h"
#include "config/troop/CFariyConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/troops/CFairyManager.h"

namespace {

constexpr const char* kStaticLabels[] = {
    "m_pTextFairypro_immed",
    "m_pTextFairypro_revive",
    "m_pTextFairyrevive_info",
    "m_pTextType",
    "m_pTextOwn",
    "m_pTextNeed",
    "m_pTextinfo",
    "m_pTextFairypro_item",
    "m_pTextFairypro_numtxt",
};

float costCut()
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getLordEffectPerValue(EffectType::TrainCostCut) : 0;
}

int64_t held(AttributeNumber resource)
{
    const PlayerUser* player = GetMainPlayer();
    return player ? player->getValue(resource) : 0;
}

} // namespace

void CFariyProduceUI::showUI(bool flag, const ShowData& data)
{
    if (CBuildingDataManager::singleton()->getBuildingByType(BuildingType::TroopTraining))
        IUniqueDialog::showUI<CFariyProduceUI>(flag, data);
}

CFariyProduceUI::CFariyProduceUI()
{
    CUserManager::singleton()->RegListener(this);
}

CFariyProduceUI::~CFariyProduceUI()
{
    clearResourceNeeds();
    CUserManager::singleton()->UnRegListener(this);
}

void CFariyProduceUI::handleCustomData(const ShowData& data)
{
    m_slot = data.slot;
    m_troopType = data.troopKind;
    refreshData();
}

const FariyData* CFariyProduceUI::troopRow() const
{
    return CFariyConfig::singleton()->getFariyData(m_troopType);
}

void CFariyProduceUI::refreshData()
{
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    const FariyFunction* training = building ? building->getFariyFunction() : nullptr;
    if (!training)
        return;
    if (const produceFairyInfo* batch = CFairyManager::singleton()->getNormalFairyInfo()) {
        m_running = true;
        m_troopType = batch->troopType;
        m_count = batch->count;
    } else {
        m_running = false;
        m_troopType = building->getFairyType();
        m_count = 0;
        for (const auto& [troopType, count] : training->fair_info) {
            if (troopType == m_troopType) {
                m_count = count;
                break;
            }
        }
    }
    CBuildingDataManager::singleton()->getAllFairProduceMax(m_limits);
    changeMaxByType();
}

void CFariyProduceUI::changeMaxByType()
{
    for (const auto& [troopType, limit] : m_limits) {
        if (troopType == m_troopType)
            m_maxCount = limit;
    }
    if (m_pSlider)
        m_pSlider->setMaxPercent(m_maxCount);
}

void CFariyProduceUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pBtnNormal, "m_pBtnFairyrevive_revive");
    find(m_pBtnGold, "m_pBtnFairyrevive_gold");
    find(m_pBtnItem, "m_pBtnFairyrevive_item");
    find(m_pSlider, "Slider_3");
    find(m_pTextNum, "m_pTextFairyrevivelist_num");
    find(m_pTextNumMax, "m_pTextFairyrevivelist_nummax");
    find(m_pTextNeed1, "m_pTextFairyrevive_resource1");
    find(m_pTextHave1, "m_pTextFairyrevive_have_1");
    find(m_pBtnResource1, "m_pBtnResource_1");
    find(m_pTextNeed2, "m_pTextFairyrevive_resource2");
    find(m_pTextHave2, "m_pTextFairyrevive_have_2");
    find(m_pBtnResource2, "m_pBtnResource_2");
    find(m_pTextTime, "m_pTextFairyrevive_time");
    find(m_pTextItemTime, "m_pTextFairypro_itemtime");
    find(m_pTextGold, "m_pTextFairypro_goldnum");
    find(m_pTextOwn, "m_pTextFairypro_own");
    for (const char* label : kStaticLabels)
        fillText(find.get<engine::Text>(label));

    onClick("m_pBtnFairyrevive_revive", [this] { onClickNormalCreate(); });
    onClick("m_pBtnFairyrevive_gold", [this] { onClickGoldCreate(); });
    onClick("m_pBtnFairyrevive_item", [this] { onClickItem(); });
    onClick("m_pBtnResource_1", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Wood}); });
    onClick("m_pBtnResource_2", [] { CBuyResourceUI::showUI(false, {AttributeNumber::Food}); });
    if (m_pSlider) {
        m_pSlider->setEventCallback([this](engine::Slider*, engine::Slider::Event) {
            m_count = m_pSlider->getPercent();
            refreshAll();
        });
    }
    if (m_pTextNum) {
        m_pTextNum->setHorizontalAlignment(engine::TextAlign::Center);
        setText(m_pTextNum, "build_fairypro_numinput", m_count);
        m_pTextNum->setEventCallback([this](engine::TextField*, engine::TextField::Event) { onTextFieldUpdate(); });
    }
    AddRepeatClickEventTo(find.get("m_pBtnAdd"), [this](float step) { addSliderPercent(step); });
    AddRepeatClickEventTo(find.get("m_pBtnLess"), [this](float step) { decSliderPercent(step); });
    changeMaxByType();
}

void CFariyProduceUI::initControls()
{
    safeEnableButton(m_pBtnNormal, true);
    safeEnableButton(m_pBtnGold, true);
    if (!m_running) {
        m_count = m_maxCount;
        if (m_pSlider)
            m_pSlider->setPercent(m_maxCount);
        refreshAll();
    }
    if (m_pTextNumMax) {
        setText(m_pTextNumMax, "build_fairyrevive_nummax", m_maxCount);
        engine::layOut(m_pTextNumMax);
    }
    showOwnFairyNum();
}

void CFariyProduceUI::refreshAll()
{
    showInTextField();
    showNeedResource();
    showBtns();
    showCreateTime();
    updateGoldNum();
}

void CFariyProduceUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    showNeedResource();
    showBtns();
    updateGoldNum();
}

void CFariyProduceUI::showInTextField()
{
    if (!m_pTextNum)
        return;
    m_pTextNum->setString(std::to_string(m_count));
    engine::layOut(m_pTextNum);
}

void CFariyProduceUI::onTextFieldUpdate()
{
    if (!m_pTextNum || !m_pSlider)
        return;
    m_count = typedCount(m_pTextNum->getString(), m_maxCount);
    refreshAll();
    m_pSlider->setPercent(m_count);
}

void CFariyProduceUI::decSliderPercent(float)
{
    m_count = std::clamp(m_count - 1, m_minCount, std::max(m_maxCount, m_minCount));
    if (m_pSlider)
        m_pSlider->setPercent(m_count);
    refreshAll();
}

void CFariyProduceUI::addSliderPercent(float step)
{
    const int level = static_cast<int>(step);
    if (level <= 1 || !m_pSlider) {
        m_count = heldPlusCount(m_count, m_count, 0, m_maxCount);
        if (m_pSlider)
            m_pSlider->setPercent(m_count);
        refreshAll();
        return;
    }
    // The slider holds the count within its range.
    m_count = heldPlusCount(m_count, m_pSlider->getPercent(), level, m_pSlider->getMaxPercent());
    m_pSlider->setPercent(m_count);
    refreshAll();
}

void CFariyProduceUI::onSilderChange()
{
    if (!m_pSlider)
        return;
    m_count = m_pSlider->getPercent();
    refreshAll();
}

void CFariyProduceUI::addCurrentFair(int count)
{
    m_count =
        static_cast<int>(std::clamp<int64_t>(int64_t{m_count} + count, m_minCount, std::max(m_maxCount, m_minCount)));
}

int64_t CFariyProduceUI::needOf(int perTroop) const
{
    return troopNeed(perTroop, m_count, costCut());
}

void CFariyProduceUI::showNeedResource()
{
    const FariyData* row = troopRow();
    if (!row)
        return;
    for (const auto& [resource, perTroop] : row->OneProNeedR) {
        if (!CClientGlobalConfig::singleton()->getUICommonIcon(resource))
            continue;
        const int64_t need = needOf(perTroop);
        const auto attribute = static_cast<AttributeNumber>(resource);
        showResource(attribute, need);
        // The table holds resources 0 to 9 only.
        recordResourceNeed(attribute, need);
    }
}

void CFariyProduceUI::showResource(AttributeNumber resource, int64_t need)
{
    engine::Text* needLabel = nullptr;
    engine::Text* haveLabel = nullptr;
    engine::Button* buy = nullptr;
    if (resource == AttributeNumber::Wood) {
        needLabel = m_pTextNeed1;
        haveLabel = m_pTextHave1;
        buy = m_pBtnResource1;
    } else if (resource == AttributeNumber::Food) {
        needLabel = m_pTextNeed2;
        haveLabel = m_pTextHave2;
        buy = m_pBtnResource2;
    } else {
        return;
    }
    const int64_t have = held(resource);
    const bool shortOf = !holdsEnough(have, need);
    setText(needLabel, "build_fairypro_resource", need);
    setText(haveLabel, shortOf ? "build_fairypro_resource_red" : "build_fairypro_resource_woodnow", have);
    safeVisible(buy, shortOf);
}

void CFariyProduceUI::showBtns()
{
    const FariyData* row = troopRow();
    if (!row)
        return;
    bool enough = true;
    for (const auto& [resource, perTroop] : row->OneProNeedR) {
        const int64_t need = needOf(perTroop);
        if (static_cast<uint64_t>(held(static_cast<AttributeNumber>(resource))) < static_cast<uint64_t>(need))
            enough = false;
    }
    safeEnableButton(m_pBtnNormal, enough);
    safeEnableButton(m_pBtnItem, enough);
    const itemSpeedUpData* items = CItemSpeedUpConfigManager::singleton()->getInfo(itemSpeedUpType::Training);
    if (!items || !ItemManager::singleton()->isHaveItem(items->ItemId)) {
        safeVisible(m_pBtnItem, false);
        SetNodeGray(m_pBtnItem, true);
    }
}

int CFariyProduceUI::secondsToTrain() const
{
    const FariyData* row = troopRow();
    const PlayerUser* player = GetMainPlayer();
    if (!row || !player)
        return 0;
    const int seconds = std::max(clampToInt(int64_t{m_count} * row->OneProTime), 0);
    return clampToInt(int64_t{player->getTimeSpeed(EffectType::TrainSpeed, static_cast<unsigned>(seconds))});
}

void CFariyProduceUI::showCreateTime()
{
    if (!troopRow())
        return;
    const SSString shown = FormatTimeString(secondsToTrain(), 3);
    setText(m_pTextTime, "build_fairypro_time", shown);
    setText(m_pTextItemTime, "build_fairypro_time", shown);
}

int64_t CFariyProduceUI::getGold() const
{
    const FariyData* row = troopRow();
    const PlayerUser* player = GetMainPlayer();
    if (!row || !player)
        return 0;
    std::vector<NumberValue> needs{{static_cast<int>(AttributeNumber::TroopTime), secondsToTrain()}};
    for (const auto& [resource, perTroop] : row->OneProNeedR)
        needs.push_back({resource, clampToInt(needOf(perTroop))});
    return player->getResourceAndTimeCost(needs);
}

void CFariyProduceUI::updateGoldNum()
{
    if (!m_pTextGold || !GetMainPlayer())
        return;
    const int64_t price = getGold();
    const bool shortOf = held(AttributeNumber::Gold) < price;
    setText(m_pTextGold, shortOf ? "build_fairypro_button_goldnum_red" : "build_fairypro_button_goldnum", price);
}

void CFariyProduceUI::showOwnFairyNum()
{
    if (!troopRow() || !m_pTextOwn)
        return;
    setText(m_pTextOwn, "build_fairypro_num",
            FormatThousandsSeparator(CFairyManager::singleton()->getNormalFairyNum(m_troopType)));
    engine::layOut(m_pTextOwn);
}

bool CFariyProduceUI::canSend() const
{
    const CMainCityBuilding* building = CBuildingDataManager::singleton()->getBuilding(m_slot);
    return m_count > 0 && building && building->getFariyFunction();
}

void CFariyProduceUI::onClickNormalCreate()
{
    if (!canSend())
        return;
    safeEnableButton(m_pBtnNormal, false);
    CFairyManager::singleton()->sendNoarmalRequest(m_slot, m_troopType, m_count);
    close();
}

void CFariyProduceUI::onClickGoldCreate()
{
    if (!GetMainPlayer() || !canSend())
        return;
    // What is sent is what was priced, whatever the dialog shows by the time the player confirms.
    const int slot = m_slot;
    const int troopType = m_troopType;
    const int count = m_count;
    askToSpendGold({.gold = getGold(), .checkGold = false, .askWhenFree = true}, [slot, troopType, count] {
        CFairyManager::singleton()->sendNormalGoldRequest(slot, troopType, count);
    });
}

void CFariyProduceUI::onClickItem()
{
    if (!canSend())
        return;
    CFairyManager::singleton()->sendNoarmalRequest(m_slot, m_troopType, m_count);
    CItemSpeedUpUI::showUI(
        false,
        {.target = m_slot, .flag = true, .job = itemSpeedUpType::Training, .onNoItem = guarded([this] { close(); })});
}

void CFariyProduceUI::onClickSpeedUp()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player || !CBuildingDataManager::singleton()->getBuilding(m_slot))
        return;
    if (player->getValue(AttributeNumber::Gold) < getGold())
        CMessageBoxMgr::singleton()->buyGold();
    else
        CFairyManager::singleton()->sendNormalGoldSpeed(m_slot);
}

void CFariyProduceUI::onClose()
{
    CBuildingDataManager::singleton()->setFairyType(m_slot, m_troopType);
}
