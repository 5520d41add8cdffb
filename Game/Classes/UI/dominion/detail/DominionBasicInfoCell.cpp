/*
 * Fills two cells of a territory's details: the effects of its building's level, and the goods it
 * yields in a day. Each create loads the layout and fills it at once from the server's detail
 * message. Both cells put their lines into a list, grow the root node to fit them, give the cell
 * the same size and lay it out last, so that the layout works with the final height.
 */
#include "UI/dominion/detail/DominionBasicInfoCell.h"

#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/league/war/LeagueDominionWareHouseRewardCell.h"
#include "base/Saturate.h"
#include "config/buff/CBuffEffect.h"
#include "config/dominion/CDominionBuildingConfig.h"
#include "config/dominion/CDominionConfig.h"
#include "config/league/LeagueWarConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "net/messages/dominionDetail.h"

namespace {

/// The level row of the territory's one building.
const DominionBuidlingLevelUpConfig* levelRow(unsigned dominionId, int level)
{
    const CDominionBuildingConfig& table = *CDominionBuildingConfig::singleton();
    const CDominionBuildingConfig::Buildings* buildings = table.getAllBuildByDominion(static_cast<int>(dominionId));
    // The first entry's key is used as the building's id below, which is unambiguous only when
    // there is a single entry.
    if (!buildings || buildings->size() != 1)
        return nullptr;
    return table.getBuildingLvlUpConfig(static_cast<int>(dominionId), buildings->begin()->first, level);
}

} // namespace

DominionBasicInfoCell* DominionBasicInfoCell::create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    auto* cell = createFromFile<DominionBasicInfoCell>("ui/alliance_detail_1.csb");
    cell->initData(detail);
    return cell;
}

void DominionBasicInfoCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView, "m_pListView");
}

void DominionBasicInfoCell::initData(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    const DominionBuidlingLevelUpConfig* level = levelRow(detail.dominionId, detail.level);
    auto* row = finder().get<engine::Widget>("m_pCell");
    if (!level || !row || !m_pListView)
        return;
    // Holds a reference before the row leaves its parent, so the row stays alive as the pattern
    // for the clones.
    m_template = row;
    row->removeFromParent();
    auto* name = dynamic_cast<engine::Text*>(row->getChildByName("m_pTextName1"));
    auto* value = dynamic_cast<engine::Text*>(row->getChildByName("m_pTextNum1"));
    fillText(name);
    fillText(value);
    // The template's own text ids supply the styles that the loop applies to each line.
    const TextInfo nameStyle = TextConfigManager::singleton()->getConfig(ownTextId(name).AsStdString());
    const TextInfo valueStyle = TextConfigManager::singleton()->getConfig(ownTextId(value).AsStdString());
    int shown = 0;
    for (const int buffId : level->Wealth) {
        const Buff_Effect_Data* effect = CBuffEffect::singleton()->getBuffEffectData(buffId);
        // An unknown effect gets no line and is not counted in the height.
        if (!effect)
            continue;
        // The texts are written into the template first, so the clone made next carries them. The
        // scrolling of long text is started on the clone, which is the one that goes into the
        // list.
        setStyledText(name, nameStyle, tableText(effect->getNameTid()));
        setStyledText(value, valueStyle, effect->getValueString());
        engine::Widget* line = cloneOf(row);
        runShowLongTextAction(dynamic_cast<engine::Text*>(line->getChildByName("m_pTextName1")));
        m_pListView->pushBackItem(line);
        ++shown;
    }
    if (engine::Node* root = getRootNode()) {
        // The layout's height already counts one row, so only the others are added: 4 effects with
        // rows 30 high add 90. With no effect the cell shrinks by one row.
        const engine::Size size{root->getContentSize().width,
                                root->getContentSize().height +
                                    static_cast<float>(shown - 1) * row->getContentSize().height};
        root->setContentSize(size);
        setContentSize(size);
    }
    layoutUI();
}

DominionExtraBasicInfoCell* DominionExtraBasicInfoCell::create(const CMSG_SYNC_DOMINION_DETAIL_INFO& detail)
{
    auto* cell = createFromFile<DominionExtraBasicInfoCell>("ui/alliance_detail_5.csb");
    cell->initData(detail.dominionId, detail.level);
    return cell;
}

void DominionExtraBasicInfoCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pListView, "m_pListView");
}

uint64_t DominionExtraBasicInfoCell::dailyAmount(int64_t amountPerGain, int gainSeconds)
{
    if (gainSeconds <= 0)
        return 0;
    // An amount of 100 every 3600 seconds gives 24 * 100 = 2400. The division keeps its fraction:
    // a gain time of 50000 seconds counts as 1.728 gains a day, not 1. Integer or double
    // arithmetic could give figures that differ from the server's.
    const float daily = (86400.0F / static_cast<float>(gainSeconds)) * static_cast<float>(amountPerGain);
    return saturate<uint64_t>(daily);
}

void DominionExtraBasicInfoCell::initData(unsigned dominionId, int)
{
    const DominionInfo* dominion = CDominionConfig::singleton()->getConfig(static_cast<int>(dominionId));
    if (!dominion || !m_pListView)
        return;
    // Clears the lines of an earlier call, so filling again does not double them.
    m_pListView->removeAllItems();
    const int gain = LeagueWarConfigManager::getInstance()->Gain_time;
    int index = 0;
    for (const RewardThing64& profit : dominion->Specialty) {
        LeagueDominionWareHouseRewardCell* line = LeagueDominionWareHouseRewardCell::create();
        line->initData(index++, static_cast<unsigned>(profit.type), static_cast<unsigned>(profit.id),
                       dailyAmount(profit.count, gain));
        // The row is laid out to the list's width, which is narrower here than on the territory screen.
        line->setContentSize({m_pListView->getContentSize().width, line->getContentSize().height});
        line->layoutUI();
        m_pListView->pushBackItem(line);
    }
    // The container's height is read just below, so the new lines have to be laid out first.
    m_pListView->forceDoLayout();
    if (engine::Node* root = getRootNode()) {
        const float inner = m_pListView->getContainer()->getContentSize().height;
        // The root grows by what the lines need beyond the list's own height: a root of 80 with a
        // list of 50 and lines of 200 becomes 80 + 150 = 230.
        const engine::Size size{root->getContentSize().width,
                                root->getContentSize().height + (inner - m_pListView->getContentSize().height)};
        root->setContentSize(size);
        setContentSize(size);
    }
    layoutUI();
}
