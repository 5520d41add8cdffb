/*
 * Builds one page of the research tree from a layout file and opens the matching dialog when a
 * node is tapped. The layout drives the work: widgets are found by numbered names, and a layer's
 * custom property holds its research id, so names and node count have to agree with the layout.
 * Levels and conditions are drawn once, at creation; afterwards only the countdown cell and the
 * marker's effect are updated, through the pointers that bindNode stored for the running research.
 */
#include "UI/city/science/ScienceTreeUI.h"

#include "Engine/widgets/ImageView.h"
#include "UI/city/science/CScienceMainUI.h"
#include "UI/city/science/CScienceNameLvInfo.h"
#include "UI/city/science/CScienceUpgradeSkillTimeCell.h"
#include "UI/city/science/ScienceRules.h"
#include "UI/city/science/ScienceTreeSkill_First.h"
#include "UI/city/science/ScienceTreeSkill_Second.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "base/ValueParsing.h"
#include "config/science/ScienceConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/player/PlayerUser.h"
#include "data/science/CScienceManager.h"

#include <string>

using namespace engine;

namespace {

constexpr int kMarkerEffect = 1049;
constexpr float kMarkerLift = 8;
constexpr float kCountdownDrop = 40;

// Indexed by the numeric value of ScienceType, so the order has to follow that enum.
const char* const kPageLayouts[kScienceTypeCount] = {"ui/science_tree_1.csb", "ui/science_tree_2.csb",
                                                     "ui/science_tree_3.csb", "ui/science_tree_4.csb"};

std::string numbered(const char* format, int node)
{
    // Room for the widget names used here with their numbers; snprintf would cut a longer name,
    // and the lookup would then miss.
    char name[48];
    std::snprintf(name, sizeof name, format, node);
    return name;
}

std::string numbered(const char* format, int node, int part)
{
    char name[48];
    std::snprintf(name, sizeof name, format, node, part);
    return name;
}

/// The running research with time left, or 0.
int runningResearchWithTimeLeft()
{
    const CScienceManager& manager = *CScienceManager::singleton();
    const int current = manager.getAllScienceInfo()->currentId;
    // Both an id and time left are required: a study whose time is up but which is still current
    // is not drawn as running.
    return current >= 1 && manager.getEndingTime() != 0 ? current : 0;
}

} // namespace

ScienceTreeUI* ScienceTreeUI::createCell(int pageIndex, ScienceType category, int nodeCount, ResearchScreenLink screen)
{
    auto* page = create<ScienceTreeUI>();
    // The result is null when the layout cannot be read, so the caller has to test it.
    return page->initControls(pageIndex, category, nodeCount, std::move(screen)) ? page : nullptr;
}

bool ScienceTreeUI::initControls(int pageIndex, ScienceType category, int nodeCount, ResearchScreenLink screen)
{
    m_screen = std::move(screen);
    m_pageIndex = pageIndex;
    m_category = category;
    m_nodeCount = nodeCount;
    const auto index = static_cast<size_t>(category);
    // A category outside the table gets the first page's layout; a negative value turns into a
    // huge index and lands there too.
    Node* root = m_reader.Read(index < std::size(kPageLayouts) ? kPageLayouts[index] : kPageLayouts[0]);
    if (!root)
        return false;
    addChild(root);
    setContentSize(root->getContentSize());
    // Needs m_reader to have read the layout, and m_category, m_nodeCount and m_screen to be set
    // already.
    bindController();
    return true;
}

void ScienceTreeUI::bindController()
{
    for (int node = 1; node <= m_nodeCount; ++node)
        bindNode(node);
}

void ScienceTreeUI::bindNode(int node)
{
    const std::string layerName = numbered("m_pLayerOne_%d", node);
    Node* layer = m_reader.FindController(layerName);
    // A number missing from the layout is skipped, and the loop goes on with the next.
    if (!layer)
        return;
    std::vector<NumberValue> pairs;
    convertSSStringToTypeValueVec(SSString(layer->getCustomProperty().c_str()), pairs);
    if (pairs.empty())
        return;
    // The id is the second number of the first pair: a pair (1, 205) means research 205.
    const int id = pairs.front().second;
    // Bound before the table lookup, so the tap does not depend on the lookup's result.
    m_reader.BindClickEventByName(layerName, [this, id] { onClickScienceTreeSkill(id); });

    const Science_Info* info = ScienceConfig::singleton()->getScienceInfo(m_category, id);
    if (!info)
        return;
    const int level = learnedScienceLevel(id);
    const int highest = static_cast<int>(info->levels.size());
    const Science_Lv_Info* next = scienceLevelRow(m_category, id, level + 1);
    // checkNeedScienceReach adds one to the level itself, so both halves judge the same next row.
    // At the last level there is no such row, and the node counts as open.
    const bool open = checkNeedScienceReach(m_category, level, id) && (!next || buildingLevelMet(*next));

    if (auto* icon = dynamic_cast<ImageView*>(m_reader.FindController(numbered("m_pImageOne_%d", node)))) {
        setImageTexture(icon, info->icon);
        // Level 0 has no row of its own, so row 1 stands in for it; without a row the lines stay
        // as the layout has them.
        if (scienceLevelRow(m_category, id, level == 0 ? 1 : level)) {
            for (int part = 1; part <= 3; ++part) {
                Node* line = m_reader.FindController(numbered("m_pLayerline_%d_%d", node, part));
                if (!line)
                    continue;
                // A line that accepted touches could take a tap meant for a node.
                if (auto* widget = dynamic_cast<Widget*>(line))
                    widget->setTouchEnabled(false);
                if (!open)
                    SetNodeGray(line, true);
                // A fully learned research shows no lines, whatever its conditions say.
                if (highest <= level)
                    line->setVisible(false);
            }
        }
        if (runningResearchWithTimeLeft() == id) {
            m_timeCell = CScienceUpgradeSkillTimeCell::createCell();
            m_timeCell->initData(CScienceManager::singleton()->getEndingTime());
            const Size size = icon->getContentSize();
            // Centred across the icon and 40 below its middle: on an icon of 100 by 100 the cell
            // sits at (50, 10).
            m_timeCell->setPosition({size.width * 0.5F, size.height * 0.5F - kCountdownDrop});
            icon->addChild(m_timeCell);
        }
    }

    CScienceNameLvInfo* badge = CScienceNameLvInfo::createCell();
    // The highlight marks a research that can still rise, so the last level goes without it
    // although it counts as open.
    badge->setShowYellowImg(open && level != highest);
    badge->initData(level, highest, open ? "check_main_lv_info" : "check_main_lv_info_red",
                    TextConfigManager::singleton()->getConfig(info->Tid));
    layer->addChild(badge);

    if (runningResearchWithTimeLeft() == id) {
        // Names this page's category to the screen as the one whose list should keep its place,
        // because the running study is on it.
        if (m_screen.keepListPlace)
            m_screen.keepListPlace(m_category);
        // Kept for playEffectSecond; it stays null on a page without the running research.
        m_marker = dynamic_cast<ImageView*>(m_reader.FindController(numbered("m_pImage_%d", node)));
        if (m_marker) {
            m_marker->setVisible(true);
            m_marker->setPositionY(m_marker->getPositionY() + kMarkerLift);
            if (IEffect* effect = IEffect::createFromID(kMarkerEffect, m_marker))
                effect->setParticleReferNode(m_marker);
        }
    }
}

void ScienceTreeUI::onClickScienceTreeSkill(int researchId)
{
    const ScienceState& state = *CScienceManager::singleton()->getAllScienceInfo();
    // The layout is left empty until the dialog is chosen, since each dialog loads the file that
    // the record names.
    ScienceTreeSkillData_Info record{m_category, researchId, "", state.duration, m_screen};
    // An idle manager has a current id of 0, so the first test keeps a node with id 0 from passing
    // as the running study.
    if (state.currentId != 0 && state.currentId == researchId) {
        record.layout = "ui/science_check1.csb";
        ScienceTreeSkill_First::showUI(false, record);
    } else {
        record.layout = "ui/science_check2.csb";
        ScienceTreeSkill_Second::showUI(false, record);
    }
}

bool ScienceTreeUI::getWidgetAsync(const std::string& name, const WidgetCallback& callback)
{
    // The callback runs before this function returns, with whatever FindWidget gave.
    callback(m_reader.FindWidget(name));
    return true;
}

void ScienceTreeUI::updateLearnTime(int seconds)
{
    // The cell exists only on the page that was built while its research was running, so on the
    // others the call does nothing.
    if (m_timeCell)
        m_timeCell->initData(seconds);
}

void ScienceTreeUI::playEffectSecond()
{
    if (!m_marker)
        return;
    if (IEffect* effect = IEffect::createFromID(kMarkerEffect, m_marker, "autoplay"))
        effect->setParticleReferNode(m_marker);
}

bool ScienceTreeUI::checkNeedScienceReach(ScienceType category, int level, int id)
{
    const Science_Lv_Info* next = scienceLevelRow(category, id, level + 1);
    // The level is the one already reached: for level 2 this judges row 3. No next row means
    // nothing is left to require, so the answer is true.
    return !next || prerequisitesMet(*next);
}

bool ScienceTreeUI::checkBuildLevelReach(ScienceType category, int level, int id)
{
    const Science_Lv_Info* next = scienceLevelRow(category, id, level + 1);
    return !next || buildingLevelMet(*next);
}

bool ScienceTreeUI::checkNeedResourceReach(ScienceType category, int level, int id)
{
    const Science_Lv_Info* next = scienceLevelRow(category, id, level + 1);
    // Unlike the two checks above, a missing row gives false here, so checkCanLearnSkill refuses
    // when there is no row to pay for.
    return next && resourcesMet(*next);
}

bool ScienceTreeUI::checkShillIsFull(int level, const Science_Info* info)
{
    // A level above the row count also counts as full; without info the answer is false.
    return info && level >= static_cast<int>(info->levels.size());
}

bool ScienceTreeUI::checkCanLearnSkill(ScienceType category, int id)
{
    const Science_Info* info = ScienceConfig::singleton()->getScienceInfo(category, id);
    const int level = learnedScienceLevel(id);
    // An item never learned is judged by the row after level 1, as a learned level 1 would be.
    const int judged = level == 0 ? 1 : level;
    // The checks add one to the level they get: at level 3 they read row 4, and at level 0, judged
    // as 1, they read row 2. The comparison with the row count still uses the real level.
    return info && level < static_cast<int>(info->levels.size()) && checkBuildLevelReach(category, judged, id) &&
           checkNeedScienceReach(category, judged, id) && checkNeedResourceReach(category, judged, id);
}
