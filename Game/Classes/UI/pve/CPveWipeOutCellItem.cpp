/*
 * Builds and fills the row that shows one fight of a sweep. createWipeOutRow picks the layout from
 * the number of drops, bindController collects that layout's slots, and initData puts one drop
 * cell in each slot it needs. A row can be filled again with another fight of the same kind, so
 * initData clears the slots first. Rows of the smallest kind also remember where their slots
 * stood, because centre moves them.
 */
#include "UI/pve/CPveWipeOutCellItem.h"

#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/reader/NumberedName.h"
#include "UI/pve/CPveWipeOutItemList.h"
#include "net/messages/drop.h"

namespace {

constexpr int kFiveSlots = 5;
constexpr int kFifteenSlots = 15;
/// Two or four drops in a row of five sit centred when the slots move this far left.
constexpr float kCentreShift = 70;

} // namespace

// The limits are inclusive: 5 drops give MostFive, 6 give MostTen and 11 give MostFifteen. More
// than 15 also give MostFifteen.
CPveWipeOutCellItem::Kind CPveWipeOutCellItem::kindFor(size_t drops)
{
    if (drops <= 5)
        return Kind::MostFive;
    return drops <= 10 ? Kind::MostTen : Kind::MostFifteen;
}

CMostFivePveWipeOutCellItem* CMostFivePveWipeOutCellItem::createCell()
{
    return createFromFile<CMostFivePveWipeOutCellItem>("ui/pve_map_8.csb");
}

CMostTenPveWipeOutCellItem* CMostTenPveWipeOutCellItem::createCell()
{
    return createFromFile<CMostTenPveWipeOutCellItem>("ui/pve_map_8_1_2.csb");
}

CMostFiveteenPveWipeOutCellItem* CMostFiveteenPveWipeOutCellItem::createCell()
{
    return createFromFile<CMostFiveteenPveWipeOutCellItem>("ui/pve_map_8_1_4.csb");
}

CPveWipeOutCellItem* createWipeOutRow(size_t drops)
{
    switch (CPveWipeOutCellItem::kindFor(drops)) {
    case CPveWipeOutCellItem::Kind::MostFive:
        return CMostFivePveWipeOutCellItem::createCell();
    case CPveWipeOutCellItem::Kind::MostTen:
        return CMostTenPveWipeOutCellItem::createCell();
    default:
        return CMostFiveteenPveWipeOutCellItem::createCell();
    }
}

void CPveWipeOutCellItem::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    if (auto* panel = find.get<engine::Widget>("Panel_1"))
        panel->setTouchEnabled(false);
    m_titleFormat = findSavedText(find, m_pTextInfo, "m_pTextInfo");
    // Only slots that exist are stored here, together with their positions, so both lists have the
    // same length and no null entries.
    if (m_kind == Kind::MostFive) {
        for (int n = 1; n <= kFiveSlots; ++n) {
            if (auto* slot = find.optional<engine::Node>(numberedName("Node_%d", n))) {
                m_slots.push_back(slot);
                m_homes.push_back(slot->getPosition());
            }
        }
        return;
    }
    // Both larger kinds look for all fifteen names and keep null for a missing one, so index i
    // always means Node_(i + 1). The home positions stay empty, as these rows are never centred.
    for (int n = 1; n <= kFifteenSlots; ++n)
        m_slots.push_back(find.optional<engine::Node>(numberedName("Node_%d", n)));
}

void CPveWipeOutCellItem::initData(unsigned index, const std::vector<SSimpleDropInfoEx>& drops)
{
    if (m_pTextInfo)
        setText(m_pTextInfo, m_titleFormat, index + 1);
    for (engine::Node* slot : m_slots) {
        if (slot) {
            slot->setVisible(false);
            slot->removeAllChildren();
        }
    }
    // Stops at whichever list ends first, so drops beyond the last slot are not shown.
    for (size_t i = 0; i < drops.size() && i < m_slots.size(); ++i) {
        engine::Node* slot = m_slots[i];
        if (!slot)
            continue;
        slot->setVisible(true);
        CPveWipeOutItemList* drop = CPveWipeOutItemList::createCell();
        drop->initData(drops[i].id, drops[i].count);
        slot->addChild(drop);
    }
    if (m_kind == Kind::MostFive)
        centre(drops.size());
}

void CPveWipeOutCellItem::centre(size_t drops)
{
    if (drops == 2 || drops == 4) {
        if (m_slots.size() < drops)
            return;
        // The last slot in use tells whether the row has already moved. With its home at x = 300,
        // the first call moves it to 230. A second call finds 230 < 300 and returns, so the shift
        // never adds up.
        const size_t probe = drops - 1;
        if (m_slots[probe]->getPositionX() < m_homes[probe].x)
            return;
        for (engine::Node* slot : m_slots)
            slot->setPosition({slot->getPositionX() - kCentreShift, slot->getPositionY()});
        return;
    }
    // Any other count puts the slots back, which matters when a row that was shifted for 2 or 4
    // drops is filled again.
    if (m_homes.size() == m_slots.size())
        for (size_t i = 0; i < m_slots.size(); ++i)
            m_slots[i]->setPosition(m_homes[i]);
}
