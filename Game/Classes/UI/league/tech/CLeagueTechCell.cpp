/*
 * Builds one tab of the league's technology tree and tracks the study running in it. initUIEx
 * groups the technologies, places rows and titles from the bottom up, then fills the panels from
 * the top down and records in m_byTech which panel shows which technology. m_studyId and
 * m_studyRemaining hold the study on show: updateTime counts it down, forgetStudy clears it, and
 * onLeagueTechEvent starts, corrects or replaces it. The later methods find their panel through
 * m_byTech, so they do nothing useful before initUIEx has run.
 */
#include "UI/league/tech/CLeagueTechCell.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "UI/league/tech/CLeagueTechDonate.h"
#include "UI/league/tech/CLeagueUpradeUI.h"
#include "base/Formatting.h"
#include "config/league/CLeagueTechConfig.h"

#include <map>

using namespace engine;

namespace {

constexpr const char* kCellLayout = "ui/alliance_technology_cell.csb";
constexpr const char* kTitleLayout = "ui/alliance_technology_cell1.csb";
constexpr int kStudyEffect = 1049;
constexpr int kPerRow = 3;
constexpr Color kGrey{150, 150, 150, 255};

std::string named(const char* format, int index, int second = 0)
{
    // Placeholders count from 1, so "m_pImageBg{1}_{2}" with 0 and 3 gives "m_pImageBg0_3"; a
    // format with one placeholder leaves the second number unused.
    return SSStringForUI(format).format(index, second).AsStdString();
}

/// The colour of a technology's name: the style of its text id.
void colourName(Text* name, const char* textId)
{
    if (name) {
        const TextInfo& style = TextConfigManager::singleton()->getConfig(textId);
        if (style.hasColor)
            name->setTextColor(style.color);
    }
}

} // namespace

CLeagueTechCell::CLeagueTechCell()
{
    CLeagueTechManager::singleton()->RegListener(this);
}

CLeagueTechCell::~CLeagueTechCell()
{
    CLeagueTechManager::singleton()->UnRegListener(this);
}

CLeagueTechCell* CLeagueTechCell::create(E_TECH_TYPE type, bool grey)
{
    auto* cell = IBaseUIComponent::createFromFile<CLeagueTechCell>(kCellLayout);
    cell->initUIEx(type, grey);
    return cell;
}

// Collects the widgets of one panel, original or clone. Clones keep the names of their template,
// so the search starts at the panel itself; a search from the root would meet several widgets of
// the same name. A null panel gives an empty slot.
CLeagueTechCell::LEAGUE_TECH_CELL CLeagueTechCell::slotIn(Node* panel, int index)
{
    LEAGUE_TECH_CELL slot;
    if (!panel)
        return slot;
    slot.panel = dynamic_cast<Widget*>(panel);
    slot.level = panel->find<Text>(named("m_pTextLv_{1}", index));
    slot.name = panel->find<Text>(named("m_pTextName_{1}", index));
    slot.icon = panel->find<ImageView>(named("m_pImageTechicon_{1}", index));
    slot.timeBackground = panel->findDescendant(named("m_pImageTimeBg_{1}", index));
    if (slot.timeBackground)
        slot.time = slot.timeBackground->find<Text>(named("m_pTextTime_{1}", index));
    slot.effect = panel->findDescendant(named("m_pNodeEff_{1}", index));
    slot.normal = panel->findDescendant(named("m_pImageBg{1}_{2}", index, 1));
    slot.highest = panel->findDescendant(named("m_pImageBg{1}_{2}", index, 2));
    slot.locked = panel->findDescendant(named("m_pImageBg{1}_{2}", index, 3));
    return slot;
}

// Binds the three panels of the layout's single row. They serve as templates for later rows and
// also as the first row placed.
void CLeagueTechCell::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    for (int n = 0; n < kPerRow; ++n) {
        LEAGUE_TECH_CELL& slot = m_templates[static_cast<size_t>(n)];
        find(slot.panel, named("Panel_{1}", n));
        find(slot.level, named("m_pTextLv_{1}", n));
        find(slot.name, named("m_pTextName_{1}", n));
        find(slot.icon, named("m_pImageTechicon_{1}", n));
        find(slot.time, named("m_pTextTime_{1}", n));
        find(slot.timeBackground, named("m_pImageTimeBg_{1}", n));
        find(slot.effect, named("m_pNodeEff_{1}", n));
        find(slot.normal, named("m_pImageBg{1}_{2}", n, 1));
        find(slot.highest, named("m_pImageBg{1}_{2}", n, 2));
        find(slot.locked, named("m_pImageBg{1}_{2}", n, 3));
    }
    if (Node* root = getRootNode())
        m_rowSize = root->getContentSize();
    // Must be read before updateTime writes a time into a label, and is kept as the format for
    // each later tick.
    if (m_timeFormat.empty())
        m_timeFormat = ownTextId(m_templates[0].time);
}

void CLeagueTechCell::initUIEx(E_TECH_TYPE type, bool grey)
{
    // Group by "Tab", then order by "Sort"; a pair already taken keeps the technology of the lower id.
    std::map<int, std::map<int, const LeagueTechInfo*>> groups;
    for (const auto& [id, info] : CLeagueTechManager::singleton()->getLeagueByType(type)) {
        if (info && info->row)
            groups[info->row->Tab].try_emplace(info->row->Sort, info);
    }

    Node* const root = getRootNode();
    Node* const parent = m_templates[0].panel ? m_templates[0].panel->getParent() : root;
    float y = 0;
    int placedRows = 0;
    bool firstRow = true;
    SimpleCSReader titleReader;
    Node* titleModel = nullptr;
    TextInfo titleStyle;
    // Laid out from the bottom up: the highest group first, each row's panels from the right.
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        // Rounds up to whole rows of three: 3 technologies take (3 + 2) / 3 = 1 row, 4 take 2.
        const int rows = (static_cast<int>(group->second.size()) + 2) / kPerRow;
        for (int row = 0; row < rows; ++row) {
            for (int n = kPerRow - 1; n >= 0; --n) {
                Node* panel = m_templates[static_cast<size_t>(n)].panel;
                if (!panel)
                    continue;
                // The first row uses the template panels themselves and later rows use clones.
                // Cloning happens before anything is filled in, so the copies start without
                // another technology's text or click handler.
                if (!firstRow) {
                    Node* copy = panel->clone();
                    if (parent)
                        parent->addChild(copy);
                    panel = copy;
                }
                panel->setPositionY(y);
                // Records run from bottom right to top left, so the last one is the first panel a
                // reader sees. The filling loop below depends on this order.
                m_items.push_back(slotIn(panel, n));
            }
            firstRow = false;
            y += m_rowSize.height;
            ++placedRows;
        }
        Node* title = nullptr;
        // The title layout is read once: the first title placed is the model itself, and the later
        // ones are its clones. If reading fails, the next group tries again and this one goes
        // without a title.
        if (!titleModel) {
            titleModel = titleReader.Read(kTitleLayout);
            title = titleModel;
            if (titleModel) {
                m_titleSize = titleModel->getContentSize();
                titleStyle = TextConfigManager::singleton()->getConfig(
                    ownTextId(titleModel->findDescendant("m_pTextTab")).AsStdString());
            }
        } else {
            title = titleModel->clone();
        }
        if (title) {
            // y already lies above the group's rows, so the title sits on top of them and the next
            // group starts above the title.
            title->setPositionY(y);
            if (parent)
                parent->addChild(title);
            setStyledText(title->findDescendant("m_pTextTab"), titleStyle,
                          tableText(SSStringForUI("tab_text{1}").format(group->first)));
            // The copies' texts are set above; the model's own text id was read once.
            y += m_titleSize.height;
        }
    }

    const Size size{m_rowSize.width, y};
    if (root) {
        root->setContentSize(size);
        layOut(root);
    }
    setContentSize(size);

    // Filled from the top down: the records were appended bottom-up.
    const int count = static_cast<int>(m_items.size());
    const int lastOperated = CLeagueTechManager::singleton()->getLastOperateTechId();
    const CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    int slot = 1;
    int groupNumber = 1;
    const int groupCount = static_cast<int>(groups.size());
    for (const auto& [tab, members] : groups) {
        for (const auto& [sort, info] : members) {
            // Slots count from 1 at the top left, so the index runs backwards. With groups of 4
            // and 2 there are 3 rows and 9 records: the first group fills indexes 8 to 5, 4 and 3
            // are hidden as padding, and the second group starts at 2.
            const int index = count - slot;
            if (index >= 0 && index < count) {
                LEAGUE_TECH_CELL& item = m_items[static_cast<size_t>(index)];
                const TechInfo& row = *info->row;
                setImageTexture(item.icon, row.Icon);
                const bool highest = row.next == nullptr;
                setText(item.name, highest ? "guild_science_name_1" : "guild_science_name", tableText(row.Tid));
                if (highest)
                    setText(item.level, "guild_science_lv_1");
                else
                    setText(item.level, "guild_science_lv", row.Lv);
                if (grey) {
                    SetSpriteGray(item.icon, true);
                    for (Text* text : {item.name, item.level})
                        setTextColor(text, kGrey);
                }
                const int techId = info->techId;
                if (item.panel)
                    item.panel->onClick([this, techId] { onBtnConfirm(techId); });
                if (techId == lastOperated) {
                    // Counts what lies beneath the last technology opened. In that example, slot 4
                    // is in row (4 + 2) / 3 = 2 of 3, leaving one row below, and group 1 of 2
                    // leaves one title below.
                    m_rowsBelow = placedRows - (slot + 2) / kPerRow;
                    m_titlesBelow = groupCount - groupNumber;
                }
                // A non-zero time marks the technology under study; the others hide their time
                // background. The countdown itself starts in updateTime, once all panels are
                // filled.
                if (const int left = manager->getStudyTechTime(techId); left != 0) {
                    m_studyId = techId;
                    m_studyRemaining = left;
                } else {
                    safeVisible(item.timeBackground, false);
                }
                safeVisible(item.locked, grey);
                // Exactly one of the three backgrounds shows: grey takes precedence, then whether
                // the technology has a next level.
                safeVisible(item.highest, !grey && highest);
                safeVisible(item.normal, !grey && !highest);
                // Has to come before addStudyEffect, which looks the panel up in this map.
                m_byTech[techId] = item;
                if (techId == m_studyId)
                    addStudyEffect();
            }
            ++slot;
        }
        // The rest of the group's last row stays empty.
        while ((slot - 1) % kPerRow != 0) {
            const int index = count - slot;
            if (index >= 0 && index < count) {
                safeVisible(m_items[static_cast<size_t>(index)].panel, false);
            }
            ++slot;
        }
        ++groupNumber;
    }
    // Kept for flashAllCell and onLeagueTechEvent, which use it to pick out this tab's
    // technologies.
    m_type = type;
    updateTime();
}

const CLeagueTechCell::LEAGUE_TECH_CELL* CLeagueTechCell::itemOf(int techId) const
{
    const auto found = m_byTech.find(techId);
    return found != m_byTech.end() ? &found->second : nullptr;
}

// Rereads levels and states from the manager without rebuilding the layout. Names keep their text
// and get only a new colour, the locked background is removed, and technologies without a panel
// are skipped. Icons keep their greyness, which setAllCellGray changes separately.
void CLeagueTechCell::flashAllCell()
{
    for (const auto& [id, info] : CLeagueTechManager::singleton()->getLeagueByType(m_type)) {
        const LEAGUE_TECH_CELL* item = info && info->row ? itemOf(id) : nullptr;
        if (!item)
            continue;
        const bool highest = info->row->next == nullptr;
        if (highest) {
            setText(item->level, "guild_science_lv_1");
            colourName(item->name, "guild_science_name_1");
        } else {
            setText(item->level, "guild_science_lv", info->row->Lv);
            colourName(item->name, "guild_science_name");
        }
        safeVisible(item->normal, !highest);
        safeVisible(item->highest, highest);
        safeVisible(item->locked, false);
    }
}

void CLeagueTechCell::setAllCellGray(bool grey)
{
    for (const LEAGUE_TECH_CELL& item : m_items)
        if (item.panel && item.panel->isVisible())
            SetSpriteGray(item.icon, grey);
}

void CLeagueTechCell::onBtnConfirm(int techId)
{
    CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    if (!manager->getLeagueTechInfo(techId))
        return;
    // Both dialogs are passed a 16-bit id, so technology ids have to fit in that range.
    const auto id = static_cast<int16_t>(techId);
    if (manager->getStudyTechTime(techId) != 0)
        CLeagueTechDonate::showUI(false, {.techId = id});
    else
        CLeagueUpradeUI::showUI(false, {.techId = id});
    // Read back by initUIEx the next time a tab is built, to work out how far up this technology
    // lies.
    manager->setLastOperateTechId(techId);
}

// Needs m_studyId to be set already, and its panel to be in m_byTech.
void CLeagueTechCell::addStudyEffect()
{
    const LEAGUE_TECH_CELL* item = itemOf(m_studyId);
    if (!item || !item->effect)
        return;
    if (IEffect* effect = IEffect::createFromID(kStudyEffect, item->effect))
        effect->setParticleReferNode(item->effect);
}

void CLeagueTechCell::delStudyEffect()
{
    if (const LEAGUE_TECH_CELL* item = itemOf(m_studyId); item && item->effect)
        item->effect->removeAllChildren();
}

void CLeagueTechCell::forgetStudy()
{
    // The panel is found through m_studyId, so the id is reset only after the label and the effect
    // have been dealt with. Stopping the label's actions also cancels the pending tick.
    if (const LEAGUE_TECH_CELL* item = itemOf(m_studyId)) {
        safeVisible(item->timeBackground, false);
        if (item->time)
            item->time->stopAllActions();
    }
    delStudyEffect();
    m_studyId = 0;
    m_studyRemaining = 0;
}

void CLeagueTechCell::updateTime()
{
    const LEAGUE_TECH_CELL* item = itemOf(m_studyId);
    if (!item)
        return;
    // Zero is never shown: from 2 the label reads 2, then 1, and the next tick removes the
    // countdown and the effect.
    if (m_studyRemaining == 0) {
        forgetStudy();
        return;
    }
    safeVisible(item->timeBackground, true);
    if (Text* time = item->time) {
        // An event can call this while a tick is pending; the old tick is dropped so that only one
        // runs.
        time->stopAllActions();
        time->runAction(act::callAfter(1, [this] { updateTime(); }));
        setText(time, m_timeFormat, SSString(FormateDateTime(static_cast<uint32_t>(m_studyRemaining))));
        --m_studyRemaining;
    }
}

void CLeagueTechCell::onLeagueTechEvent(E_LEAGUE_TECH_EVENT_TYPE event)
{
    CLeagueTechManager* const manager = CLeagueTechManager::singleton();
    // While a study is shown, only the science info event matters: it either corrects the
    // remaining time or reveals that another study has replaced this one. With no study shown, any
    // event leads to the check for a new one below.
    if (m_studyId != 0) {
        if (event != E_LEAGUE_TECH_EVENT_SCIENCE_INFO)
            return;
        // Another study has begun: this item's countdown is no longer the league's.
        if (manager->getStudyTechId() != m_studyId) {
            // No return here: with the old study cleared, control falls through to see whether the
            // new one belongs to this tab.
            forgetStudy();
        } else {
            m_studyRemaining = manager->getStudyTechTime();
            updateTime();
            return;
        }
    }
    const int id = manager->getStudyTechId();
    if (id < 1)
        return;
    const LeagueTechInfo* info = manager->getLeagueTechInfo(id);
    // A study of another type, or one without a panel here, is left alone, so this tab then shows
    // no countdown.
    if (!info || !info->row || info->row->Type != m_type || !itemOf(id))
        return;
    m_studyRemaining = manager->getStudyTechTime(id);
    // Set before the two calls below, since both find the panel through it.
    m_studyId = id;
    addStudyEffect();
    updateTime();
}
