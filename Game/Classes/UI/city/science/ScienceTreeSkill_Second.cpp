/*
 * Shows what the next level of a research needs and sends the request that starts it. The record's
 * snapshot in m_item supplies the layout path, the texts and the price, while the list and the
 * start rules ask for the level learned now. Greying is shared state: the rule checks grey the
 * gold button as a side effect, and a click on it later goes by that look. Each way of starting
 * ends in sendStudy and then closes the dialog, telling the research screen through m_screen what
 * to keep. The science manager's callback rebuilds the list once no study runs.
 */
#include "UI/city/science/ScienceTreeSkill_Second.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/city/science/ScienceBuildLv.h"
#include "UI/city/science/SciencePropose.h"
#include "UI/city/science/ScienceResourceList.h"
#include "UI/city/science/ScienceResourceTime.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/lists/CNoneCellText.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/shop/resource/ResourceNeed.h"
#include "base/Formatting.h"
#include "base/ValueParsing.h"
#include "config/science/ScienceConfig.h"
#include "data/city/CBuildingDataManager.h"
#include "data/city/CMainCityBuilding.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"

#include <algorithm>

namespace {

constexpr unsigned kTimeParts = 3;

std::vector<NumberValue> pairsOf(const std::string& text)
{
    std::vector<NumberValue> pairs;
    convertSSStringToTypeValueVec(SSString(text.c_str()), pairs);
    return pairs;
}

// A current id below 1 means that nothing is being studied.
bool researchIsRunning()
{
    return CScienceManager::singleton()->getAllScienceInfo()->currentId >= 1;
}

} // namespace

ScienceTreeSkill_Second::ScienceTreeSkill_Second()
{
    CScienceManager::singleton()->bindScienceActionBack(this, [this](ScienceAction) { onReciveServerMsgReturn(); });
}

ScienceTreeSkill_Second::~ScienceTreeSkill_Second()
{
    // The bound callback captures this, so it must not outlast the dialog.
    CScienceManager::singleton()->unBindScienceActionBack(this);
    // updateUIInfo records a need for each resource row; they are dropped together with the dialog
    // that listed them.
    clearResourceNeeds();
}

void ScienceTreeSkill_Second::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnScience_now", [this] { onClickMoneySkillUp(); });
    onClick("m_pBtnScience_check", [this] { onClickSearchAndSpeed(); });
    onClick("m_pBtnScience_help", [this] { onClickSkillUp(); });
    onClick("m_pBtnClose", [this] { onClickClose(); });
    find(m_pBtnScience_now, "m_pBtnScience_now");
    find(m_pBtnScience_check, "m_pBtnScience_check");
    find(m_pBtnScience_help, "m_pBtnScience_help");
    find(m_pTextScience_info, "m_pTextScience_info");
    find(m_pTextScience_maintype, "m_pTextScience_maintype");
    find(m_pTextScience_mainneed, "m_pTextScience_mainneed");
    find(m_pTextScience_mainhave, "m_pTextScience_mainhave");
    find(m_pTextScience_time, "m_pTextScience_time");
    find(m_pTextScience_time_help, "m_pTextScience_time_help");
    find(m_pTextScience_useglod, "m_pTextScience_useglod");
    find(m_pTextGold_num, "m_pTextGold_num");
    find(m_pTextScience_research, "m_pTextScience_research");
    find(m_pTextScience_help, "m_pTextScience_help");
    find(m_pLayer_Science_list, "m_pLayer_Science_list");
    find(m_pImgScience_help, "m_pImgScience_help");
    find(m_pLayerline_1_1, "m_pLayerline_1_1");
    m_view.bind(find, m_item);
}

void ScienceTreeSkill_Second::initControls()
{
    const ScienceItem& item = m_item;
    const bool highest = item.isAtHighestLevel();
    const Science_Lv_Info* next = scienceLevelRow(item.category, item.id, item.level + 1);

    m_view.fill(item);
    if (item.info)
        setText(m_pTextScience_info, "check_main_info", tableText(item.info->Info));

    safeVisible(m_view.nextLevel, !highest);
    safeVisible(m_view.nextLevelEffect, !highest);
    safeVisible(m_pLayerline_1_1, !highest);
    if (!highest) {
        // At level 2 of 5 this writes 3. The empty text is for a research whose level equals its
        // row count without having a row, such as level 0 of a research with no levels.
        if (next || item.level != item.levelCount())
            fillText(m_view.nextLevel, item.level + 1);
        else
            fillText(m_view.nextLevel, "");
        setEffectValueUI(m_view.nextLevelEffect, getEffectID(item.category, item.id, item.level + 1));
    }
    for (engine::Text* caption : {m_pTextScience_maintype, m_pTextScience_mainneed, m_pTextScience_mainhave,
                                  m_pTextScience_useglod, m_pTextScience_research, m_pTextScience_help})
        fillText(caption);

    if (item.info) {
        if (highest) {
            // The last level has nothing left to study, so its time is 0. Below it, a missing next
            // row leaves both time texts untouched.
            fillText(m_pTextScience_time, 0);
        } else if (next) {
            const SSString time = FormatTimeString(researchSeconds(*next), kTimeParts);
            fillText(m_pTextScience_time, time);
            // The same time serves both texts, because the check and help buttons start the same
            // normal study.
            fillText(m_pTextScience_time_help, time);
        }
    }
    setGoldNumUiInfo();
    safeVisible(m_pImgScience_help, LeagueDataManager::singleton()->isSelfInLeague());
}

void ScienceTreeSkill_Second::initData(const ShowData& data)
{
    // Kept for studyNormally and studyWithGold, which report to the research screen after the
    // request is sent.
    m_screen = data.screen;
    updateUIInfo();
    // At the last level updateUIInfo only greys the buttons; here they go away altogether.
    if (m_item.isAtHighestLevel()) {
        for (engine::Button* button : {m_pBtnScience_now, m_pBtnScience_check, m_pBtnScience_help})
            safeVisible(button, false);
    }
}

void ScienceTreeSkill_Second::setGoldNumUiInfo()
{
    if (!m_pTextGold_num)
        return;
    // No price and a price of 0 are different cases: a missing row hides the text, while 0 is
    // shown as free.
    const std::optional<int64_t> price = goldStudyPrice(m_item.category, m_item.id, m_item.level + 1);
    safeVisible(m_pTextGold_num, price.has_value());
    if (!price)
        return;
    if (*price == 0) {
        // A colour left from an earlier price above 0 would otherwise stay on the free text.
        clearPriceColour(m_pTextGold_num);
        setText(m_pTextGold_num, "ui_gold_free");
    } else {
        showPriceText(m_pTextGold_num, AttributeNumber::Gold, *price, "shop_resources_gold", "shop_resources_gold_red");
    }
}

// The order decides what happens to the gold button. A research that is unknown or fully learned
// returns before anything is greyed; a running study, the building and the prerequisites grey it.
// Resources are tested last and leave it alone, because the gold price already includes the
// shortfall.
bool ScienceTreeSkill_Second::checkIsCanUpSkill(ScienceType category, int id, bool ignoreRunning)
{
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfo(category, id);
    const int learned = learnedScienceLevel(id);
    if (!info || learned >= static_cast<int>(info->levels.size()))
        return false;
    if (!ignoreRunning && researchIsRunning()) {
        SetButtonGray(m_pBtnScience_now, true);
        return false;
    }
    if (!bShowGreenWord(category, id))
        return false;
    const Science_Lv_Info* next = scienceLevelRow(category, id, learned + 1);
    return next && resourcesMet(*next);
}

bool ScienceTreeSkill_Second::bShowGreenWord(ScienceType category, int id)
{
    const int learned = learnedScienceLevel(id);
    const Science_Lv_Info* next = scienceLevelRow(category, id, learned + 1);
    // The prerequisites are read from the current level's row, that of level 1 before the first.
    const Science_Lv_Info* current = scienceLevelRow(category, id, std::max(learned, 1));
    // With level 3 learned, the building is tested against row 4 and the prerequisites against row
    // 3; with nothing learned, both come from row 1. A missing row blocks nothing here.
    if ((next && !buildingLevelMet(*next)) || (current && !prerequisitesMet(*current))) {
        SetButtonGray(m_pBtnScience_now, true);
        return false;
    }
    return true;
}

// Sets the two normal buttons both ways, grey or bright. The gold button can only turn grey
// through the check; greyStudyButtons is what brightens it again.
void ScienceTreeSkill_Second::setButtonRefresh(ScienceType category, int id, bool ignoreRunning)
{
    setGoldNumUiInfo();
    if (m_pBtnScience_check && m_pBtnScience_now) {
        const bool canStudy = checkIsCanUpSkill(category, id, ignoreRunning);
        SetButtonGray(m_pBtnScience_check, !canStudy);
        SetButtonGray(m_pBtnScience_help, !canStudy);
    }
}

void ScienceTreeSkill_Second::onResourceChanged(int researchId)
{
    // The caller knows only the research id, so the category comes from the table; an unknown id
    // changes nothing.
    if (const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(researchId))
        setButtonRefresh(info->category(), researchId, false);
}

void ScienceTreeSkill_Second::updateUIInfo()
{
    // Read afresh instead of taken from m_item, because this also runs after a study has ended,
    // when the snapshot may be a level behind.
    const int learned = learnedScienceLevel(m_item.id);
    const Science_Lv_Info* next = scienceLevelRow(m_item.category, m_item.id, learned + 1);
    // Without a next row there are no needs to list: the buttons turn grey and the list gets one
    // placeholder cell of half its height.
    if (!next || !m_pLayer_Science_list) {
        if (m_pBtnScience_check && m_pBtnScience_now)
            greyStudyButtons(true);
        if (m_pLayer_Science_list) {
            const engine::Size size = m_pLayer_Science_list->getContentSize();
            if (CNoneCellText* none = CNoneCellText::createCell({size.width, size.height / 2}, "check_main_max",
                                                                "ui/none_march_queue_0.csb", false))
                m_pLayer_Science_list->pushBackItem(none);
        }
        return;
    }

    // This runs again on a later show and when a study ends, so the old rows have to go or they
    // would be listed twice.
    m_pLayer_Science_list->removeAllItems();
    for (const auto& [attribute, amount] : pairsOf(next->Resource)) {
        recordResourceNeed(static_cast<AttributeNumber>(attribute), amount);
        ScienceResourceList* row = ScienceResourceList::createCell();
        m_pLayer_Science_list->pushBackItem(row);
        row->initData(static_cast<AttributeNumber>(attribute), amount, m_item.id);
    }
    ScienceBuildLv* building = ScienceBuildLv::createCell();
    building->initData(m_item.id, learned);
    m_pLayer_Science_list->pushBackItem(building);

    // The same row that bShowGreenWord tests, so the prerequisites listed are the ones that
    // decide.
    const Science_Lv_Info* current = scienceLevelRow(m_item.category, m_item.id, std::max(learned, 1));
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(m_item.id);
    if (current && info) {
        // Called for its answer and also for its side effect of greying the gold button.
        const bool canStudy = checkIsCanUpSkill(info->category(), m_item.id, false);
        if (!canStudy)
            SetButtonGray(m_pBtnScience_check, true);
        for (const auto& [research, level] : pairsOf(current->Previous)) {
            // prerequisitesMet lets the same pairs pass, so a pair that cannot block gets no row.
            if (research < 1 || level < 1)
                continue;
            SciencePropose* row = SciencePropose::createCell();
            row->initData(research, level, canStudy);
            m_pLayer_Science_list->pushBackItem(row);
        }
    }

    const ScienceState& state = *CScienceManager::singleton()->getAllScienceInfo();
    // A running study blocks a normal start, so it is listed too, after the needs of the level
    // itself.
    if (state.currentId >= 1) {
        if (const Science_Info* running = ScienceConfig::singleton()->getScienceInfoByScienceId(state.currentId)) {
            ScienceResourceTime* row = ScienceResourceTime::createCell();
            row->initData(running->Tid);
            m_pLayer_Science_list->pushBackItem(row);
        }
    }
}

void ScienceTreeSkill_Second::greyStudyButtons(bool grey)
{
    for (engine::Button* button : {m_pBtnScience_now, m_pBtnScience_check, m_pBtnScience_help})
        SetButtonGray(button, grey);
}

void ScienceTreeSkill_Second::onReciveServerMsgReturn()
{
    const ScienceState& state = *CScienceManager::singleton()->getAllScienceInfo();
    // Both must be 0 before the dialog reacts; actions that arrive while a study is still running
    // change nothing here.
    if (state.currentId != 0 || state.duration != 0)
        return;
    // Brightening comes before the rebuild, since updateUIInfo only greys: whatever still stands
    // in the way turns its button grey again.
    if (m_pBtnScience_check && m_pBtnScience_now)
        greyStudyButtons(false);
    updateUIInfo();
}

bool ScienceTreeSkill_Second::studyNormally()
{
    // Asked again at the click, because resources, levels or a running study may have changed
    // since the buttons were last drawn.
    if (!checkIsCanUpSkill(m_item.category, m_item.id, false))
        return false;
    const int id = m_item.id;
    CScienceManager::singleton()->sendStudy(id);
    close();
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(id);
    // m_screen is read after close(), so the dialog object has to last until this function
    // returns.
    if (info && m_screen.keepCategory)
        engine::callCopyOf(m_screen.keepCategory, info->category());
    return true;
}

void ScienceTreeSkill_Second::onClickSkillUp()
{
    studyNormally();
}

void ScienceTreeSkill_Second::onClickSearchAndSpeed()
{
    // Only a request that went out has a reply to open the speed-up on.
    if (studyNormally())
        CScienceManager::singleton()->setReseachBeSpeed(true);
}

const GoldAsk kStudyWithGold{"research: study with gold", {.textId = "mesbox_use_gold_research_check"}};

void ScienceTreeSkill_Second::onClickMoneySkillUp()
{
    // A running study, a low building or an open prerequisite has greyed this button, and its look
    // is taken as the refusal. Missing resources do not stop the click, as gold pays for them.
    if (m_pBtnScience_now && !m_pBtnScience_now->isBright())
        return;
    const int learned = learnedScienceLevel(m_item.id);
    // The button shows the state of the last refresh, so the building is tested once more against
    // the level learned now. A missing row does not stop the click here.
    if (const Science_Lv_Info* next = scienceLevelRow(m_item.category, m_item.id, learned + 1);
        next && !buildingLevelMet(*next))
        return;
    const int64_t price =
        static_cast<int32_t>(goldStudyPrice(m_item.category, m_item.id, m_item.level + 1).value_or(0));
    // The answer comes later, so the callback, which uses this, goes through guarded. The id is
    // captured by value and stays that of the research the question was about.
    askToSpendGold(kStudyWithGold, {.gold = price}, guarded([this, id = m_item.id] { studyWithGold(id); }));
}

void ScienceTreeSkill_Second::studyWithGold(int id)
{
    CScienceManager::singleton()->sendStudy(id, true);
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfoByScienceId(id);
    // Both links are told before the close below, which may rebuild the research screen; the
    // category and the list place have to be noted by then.
    if (info && m_screen.keepCategory)
        engine::callCopyOf(m_screen.keepCategory, info->category());
    if (info && m_screen.keepListPlace)
        engine::callCopyOf(m_screen.keepListPlace, info->category());
    closeAndMaybeReopenResearch();
}

void ScienceTreeSkill_Second::onClickClose()
{
    closeAndMaybeReopenResearch();
}

void ScienceTreeSkill_Second::closeAndMaybeReopenResearch()
{
    // The flag is read before close(), so the decision does not depend on the dialog's state
    // afterwards.
    const bool reopen = m_updateOnClose;
    close();
    if (!reopen)
        return;
    // The open screen is closed first so that showUI builds it anew with current data. Without a
    // research building it stays closed.
    CScienceMainUI::closeUI();
    if (const CMainCityBuilding* building =
            CBuildingDataManager::singleton()->getBuildingByType(BuildingType::Research))
        CScienceMainUI::showUI(false, {building->getIndex(), building->getClientInfo()});
}
