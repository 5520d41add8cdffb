/*
 * Fills a dialog that shows a territory building at its current level beside what the next level
 * changes, and sends the upgrade request. It works from the SDominionInfoBase it was handed, so
 * that record has to be stored before initControls runs. bindController has to come first too, as
 * it finds the widgets and creates the territory row that initControls fills. The effect rows come
 * from the static initListView, which pairs two config rows and makes one cell per effect. Each
 * cell measures its name text and grows to fit it.
 */
#include "UI/league/war/DominionBuildingUpgradeUI.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueDominionInfoCell.h"
#include "UI/league/war/LeagueDominionInfoUI.h"
#include "base/Formatting.h"
#include "config/buff/CBuffEffect.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/enums/EffectType.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"

#include <cmath>

namespace dominionbuilding {

SSString changeText(int valueKind, int now, int next)
{
    const int difference = next - now;
    // An empty result is the signal for initListView to pass no change text, which leaves that
    // column of the cell hidden.
    if (difference == 0)
        return {};
    // Percentage values count hundredths of a percent, and the integer division keeps whole
    // percents: 500 to 750 gives 250 / 100, shown as +2%.
    if (valueKind == Buff_Effect_Data::kPercentage)
        return SSStringForUI(SSString("+{1}%")).format(difference / 100);
    return TextConfigManager::singleton()->getConfig("guild_buildinfo_othernext").filled(difference);
}

} // namespace dominionbuilding

void DominionBuildingUpgradeUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    find(m_pImageBuild, "m_pImageBuild");
    find(m_pTextExplanation, "m_pTextExplanation");
    find(m_pListViewAll, "m_pListViewAll");
    find(m_pTextContribution, "m_pTextContribution");
    find(m_pTextLvnow, "m_pTextLvnow");
    find(m_pTextLvnext, "m_pTextLvnext");
    find(m_pButtonUnknown, "m_pButtonUnknown");
    find(m_pImage_10, "Image_10");
    find(m_pPanel_2, "Panel_2");
    // Stays hidden until initControls has found a config row for the next level.
    safeVisible(m_pTextLvnext, false);
    // The panel is emptied so that the new row becomes its one child. Without the panel m_row
    // stays null, which initControls checks for.
    if (m_pPanel_2) {
        m_pPanel_2->removeAllChildren();
        m_row = LeagueDominionInfoCell::create();
        m_row->setNextButtonVisible(false);
        m_pPanel_2->addChild(m_row);
    }
    onClick("m_pButtonUnknown", [this] { onClickBtn(); });
}

void DominionBuildingUpgradeUI::initControls()
{
    const auto* config = CDominionBuildingConfig::singleton();
    const int id = static_cast<int>(m_dominion.dominionId);
    // Settled here and read again by onClickBtn, so the request names the building that the dialog
    // shows.
    m_buildingId = dominionrules::lowestBuildingId(m_dominion.dominionId);
    const DominionBuildingConfig* building = config->getBuildingConifig(id, m_buildingId);
    if (!building)
        return;
    const DominionBuidlingLevelUpConfig* current = config->getBuildingLvlUpConfig(id, m_buildingId, m_dominion.level);
    if (!current)
        return;
    // A missing row for level + 1 means there is nothing to upgrade to. The button, the next
    // level's text and the duration are then hidden, while the current level is still filled in
    // and initListView receives a null next.
    const DominionBuidlingLevelUpConfig* next = config->getBuildingLvlUpConfig(id, m_buildingId, m_dominion.level + 1);
    if (!next)
        for (engine::Node* node :
             {static_cast<engine::Node*>(m_pButtonUnknown), static_cast<engine::Node*>(m_pTextLvnext),
              static_cast<engine::Node*>(m_pTextContribution), m_pImage_10})
            safeVisible(node, false);
    setPicture(m_pImageBuild, building->Icon);
    setText(m_pTextExplanation, "guild_buildinfo_other", TextConfigManager::singleton()->getText(building->Info));
    setText(m_pTextLvnow, "guild_buildinfo_lvnow", m_dominion.level);
    if (next) {
        setText(m_pTextLvnext, "guild_buildinfo_lvnext", m_dominion.level + 1);
        safeVisible(m_pTextLvnext, true);
    }
    initListView(m_pListViewAll, current, next, "guild_buildinfo_other");
    // The duration stands in the row of the level being left, not of the one being reached, and
    // goes through the player's build speed before it is formatted.
    const unsigned seconds =
        GetMainPlayer()->getTimeSpeed(EffectType::DominionBuildSpeed, static_cast<unsigned>(current->Time));
    setText(m_pTextContribution, "guild_buildinfo_uptime", FormatTimeString(static_cast<int>(seconds), 4));

    const LeagueDataManager* league = LeagueDataManager::singleton();
    // Either of two grounds keeps the button: a rank with the UpgradeDominion power, or a member
    // record that names this very territory. Without the power, a member recorded for territory 7
    // keeps the button for 7 and loses it for 8.
    if (!LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::UpgradeDominion, league->getSelfRank())) {
        const SLeagueMemberSynInfo* self = league->getMember(static_cast<uint64_t>(GetMainPlayer()->getJovID()));
        if (!self || self->dominionId != m_dominion.dominionId)
            safeVisible(m_pButtonUnknown, false);
    }
    if (m_row)
        m_row->initWareHouseInfo(m_dominion);
}

void DominionBuildingUpgradeUI::initListView(engine::ListView* list, const DominionBuidlingLevelUpConfig* current,
                                             const DominionBuidlingLevelUpConfig* next, const char* nameTextId)
{
    // Effects of the two levels are paired by index, so lists of different length are refused as a
    // whole; otherwise next->Wealth[i] could run past its end.
    if (!current || !list || (next && next->Wealth.size() != current->Wealth.size()))
        return;
    const TextConfigManager* texts = TextConfigManager::singleton();
    int made = 0;
    for (size_t i = 0; i < current->Wealth.size(); ++i) {
        const Buff_Effect_Data* effect = CBuffEffect::singleton()->getBuffEffectData(current->Wealth[i]);
        if (!effect)
            continue;
        // The config rows are copied, so replacing the text below keeps their style and leaves the
        // shared table unchanged.
        TextInfo name = texts->getConfig(nameTextId);
        name.text = name.filled(texts->getText(effect->getNameTid()));
        TextInfo value = texts->getConfig("guild_buildinfo_othernow");
        value.text = SSString(effect->getValueString());
        std::optional<TextInfo> change;
        if (next) {
            if (const Buff_Effect_Data* later = CBuffEffect::singleton()->getBuffEffectData(next->Wealth[i])) {
                // The value kind of the current effect decides the format for both levels.
                const SSString text = dominionbuilding::changeText(effect->Vtype, effect->Value, later->Value);
                if (!text.empty()) {
                    change = texts->getConfig("guild_buildinfo_othernext");
                    change->text = text;
                }
            }
        }
        auto* cell = DominionBuildingUpgradeUICell::create(&name, &value, change ? &*change : nullptr);
        // Counts the cells made, not the index i, so a skipped effect does not break the striping:
        // cells 1, 3 and 5 show the background, 2 and 4 do not.
        cell->setBackGroundVisible(++made % 2 == 1);
        list->pushBackItem(cell);
    }
}

void DominionBuildingUpgradeUI::onClickBtn()
{
    CMSG_DOMINION_BUILD_UPGRADE request;
    request.dominionId = static_cast<uint16_t>(m_dominion.dominionId);
    request.buildingId = static_cast<uint16_t>(m_buildingId);
    sendMessage(request);
    close();
}

DominionBuildingUpgradeUICell* DominionBuildingUpgradeUICell::create(const TextInfo* name, const TextInfo* now,
                                                                     const TextInfo* change)
{
    auto* cell = createFromFile<DominionBuildingUpgradeUICell>(SC_UI_FILE_PATH);
    cell->refresh(name, now, change);
    return cell;
}

void DominionBuildingUpgradeUICell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pTextOthernow, "m_pTextOthernow");
    find(m_pTextOthernext, "m_pTextOthernext");
    find(m_pTextUptime, "m_pTextUptime");
    find(m_pImageBg, "m_pImageBg");
    for (engine::Node* text : {m_pTextOthernow, m_pTextOthernext, m_pTextUptime})
        safeVisible(text, false);
    // The layout's sizes are recorded before refresh overwrites them. Growth is computed from
    // these, so a second refresh does not add to the first.
    if (m_pTextOthernow)
        m_nameSize = m_pTextOthernow->getContentSize();
    if (engine::Node* root = getRootNode())
        m_cellSize = root->getContentSize();
}

void DominionBuildingUpgradeUICell::refresh(const TextInfo* name, const TextInfo* now, const TextInfo* change)
{
    if (name && m_pTextOthernow) {
        // A zero area lets the text take its natural width, which shows whether it fits on one
        // line of the layout's width.
        m_pTextOthernow->setTextAreaSize({0, 0});
        setStyledText(m_pTextOthernow, *name, name->text);
        engine::Size size = m_pTextOthernow->getRenderedSize();
        if (size.width < m_nameSize.width) {
            size.width = std::max(size.width, 10.0f);
        } else {
            // Too wide for the layout: the width is fixed, the height left open, and the text set
            // and measured again so that it wraps.
            m_pTextOthernow->setTextAreaSize({m_nameSize.width, 0});
            setStyledText(m_pTextOthernow, *name, name->text);
            size = m_pTextOthernow->getRenderedSize();
        }
        m_pTextOthernow->setContentSize(size);
        const int difference = static_cast<int>(size.height - m_nameSize.height);
        // The cell grows by the extra text height plus a margin of 5. With a layout height of 24,
        // a text of 48 adds 29, while a text of 20 adds just the 5, so the cell does not shrink.
        const float extra = difference < 0 ? 5.0f : static_cast<float>(difference + 5);
        const engine::Size grown{m_cellSize.width, m_cellSize.height + extra};
        setContentSize(grown);
        if (engine::Node* root = getRootNode())
            root->setContentSize(grown);
        if (m_pImageBg)
            m_pImageBg->setContentSize(grown);
        safeVisible(m_pTextOthernow, true);
    }
    if (now) {
        setStyledText(m_pTextOthernext, *now, now->text);
        safeVisible(m_pTextOthernext, true);
    }
    if (change) {
        setStyledText(m_pTextUptime, *change, change->text);
        safeVisible(m_pTextUptime, true);
    }
}

void DominionBuildingUpgradeUICell::setBackGroundVisible(bool visible)
{
    safeVisible(m_pImageBg, visible);
}
