/*
 * Lets the player pick owned items and counts, then sends them as one sale for dragon tokens. The
 * dialog builds a sorted list, and a table shows it through reusable rows of four. Rows and dialog
 * share one static choice, keyed by an item's place in that list, so the choice has to be emptied
 * whenever the list is rebuilt. A touch on a row passes through pickedCount, which limits the
 * count, and keepPick, which stores it and has the dialog redraw its slots and total. After a sale
 * is sent, the change of the token attribute is what clears the choice and rebuilds the list.
 */
#include "UI/bag/CDragonShopExchangeUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/item/CExchangeBagListCellItem.h"
#include "UI/common/item/PickedItems.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/FloatingChange.h"
#include "UI/framework/lists/SimpleTable.h"
#include "base/Formatting.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "net/MessageSubject.h"
#include "net/messages/item.h"

#include <algorithm>
#include <climits>
#include <limits>
#include <optional>
#include <string>

namespace {

// Serves both as the player attribute to read and as the sell type that admits an item to the
// list.
constexpr AttributeNumber kTokens = AttributeNumber::DragonTokens;
// These names follow no numbering that could be built in a loop, so they are listed in column
// order; kSlotTaps does the same for the slots.
constexpr const char* kBackgrounds[] = {"Image_1", "Image_1_0", "Image_1_0_0", "Image_1_0_0_0"};
constexpr const char* kSlotTaps[] = {"Image_85_1", "Image_85_0_1", "Image_85_0_0_1", "Image_85_0_0_0_0"};
constexpr int kLargestLevel = 31;

std::string numbered(const char* name, unsigned n)
{
    return std::string(name) + "_" + std::to_string(n);
}

// Empty means there is no main player, which callers must tell apart from a player holding 0
// tokens.
std::optional<int64_t> tokensHeld()
{
    const PlayerUser* player = GetMainPlayer();
    if (!player)
        return std::nullopt;
    return player->getValue(kTokens);
}

SSString grouped(int64_t number)
{
    return SSString(FormatThousandsSeparator(number));
}

// An item missing from the list counts as 0, and so does a negative count, which would turn into a
// huge number as unsigned.
unsigned ownedIn(const std::vector<ClientItem>& items, int itemId)
{
    const auto found =
        std::find_if(items.begin(), items.end(), [itemId](const ClientItem& item) { return item.id == itemId; });
    return found == items.end() ? 0 : static_cast<unsigned>(std::max(found->count, 0));
}

} // namespace

// Full rows need care, since the remainder is then 0 although the last row holds four: 8 items
// give 2 rows and a last of 4, while 9 give 3 rows and a last of 1.
void getItemIndexInfo(unsigned count, unsigned& rows, unsigned& last)
{
    constexpr unsigned kPerRow = CDragonShopExchangeCellUI::kPerRow;
    if (count >= 1 && count <= kPerRow) {
        rows = 1;
        last = count;
        return;
    }
    last = count % kPerRow;
    rows = count / kPerRow + (last != 0 ? 1 : 0);
    if (last == 0)
        last = kPerRow;
}

int dragonExchangeStep(int level)
{
    // The shift is done in 64 bits because level 31 gives 2147483648, one more than an int holds;
    // it is cut to 2147483647. Level 3 gives 8, and a negative level gives 1.
    return level >= 0 && level <= kLargestLevel ? static_cast<int>(std::min<int64_t>(int64_t{1} << level, INT32_MAX))
                                                : 1;
}

int64_t dragonExchangeTotal(const DragonExchangeChoice& choice)
{
    int64_t total = 0;
    for (const auto& [position, item] : choice) {
        // Widening the price before multiplying keeps a large price times a large count from
        // overflowing an int. Items without info add nothing.
        if (item.info)
            total += int64_t{item.info->sellValue} * item.count;
    }
    return total;
}

CDragonShopExchangeCellUI* CDragonShopExchangeCellUI::createCell()
{
    return createFromFile<CDragonShopExchangeCellUI>(SC_UI_FILE_PATH);
}

void CDragonShopExchangeCellUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (unsigned n = 1; n <= kPerRow; ++n) {
        Column& column = m_columns[n - 1];
        if (engine::Node* holder = find.get<engine::Node>(numbered("m_pNodeBaglist", n))) {
            column.cell = CExchangeBagListCellItem::createCell();
            addFitted(holder, column.cell);
        }
        find(column.touch, numbered("m_pPanelShadow", n));
        find(column.less, numbered("m_pImageDel", n));
        find(column.chosen, numbered("m_pImageChoose", n));
        find(column.background, kBackgrounds[n - 1]);
        // Everything starts hidden; initData shows what its row really fills.
        for (engine::Node* hidden : {static_cast<engine::Node*>(column.touch), static_cast<engine::Node*>(column.less),
                                     column.chosen, column.background})
            safeVisible(hidden, false);
        if (column.less)
            column.less->setTouchEnabled(true);
        const std::string touch = numbered("m_pPanelShadow", n);
        const std::string less = numbered("m_pImageDel", n);
        column.count.setMost(std::numeric_limits<int>::max());
        // The cast drops the fraction of the held level, so the step doubles at whole levels: 3.7
        // still steps by 8.
        column.count.setHeldSteps([](float level) { return dragonExchangeStep(static_cast<int>(level)); });
        // The stepper takes its limit from pickedCount and reports a change to keepPick. Both
        // lambdas copy n, as they run long after this loop has ended.
        column.count.setStopRule([this, n](int from, int wanted) { return pickedCount(n, from, wanted); });
        column.count.bind(find, onClick, {nullptr, nullptr, touch.c_str(), less.c_str()}, CountStepper::Style::Steps,
                          [this, n] { keepPick(n); });
    }
}

void CDragonShopExchangeCellUI::initData(unsigned row, const std::vector<ClientItem>& items)
{
    m_row = row;
    m_items = items;
    unsigned rows = 0;
    unsigned last = 0;
    getItemIndexInfo(static_cast<unsigned>(items.size()), rows, last);
    // With 6 items there are 2 rows and a last of 2, so row 1 uses four columns and row 2 uses
    // two. A row outside the list uses none.
    m_used = row >= 1 && row <= rows ? (row < rows ? kPerRow : last) : 0;
    const DragonExchangeChoice& chosen = CDragonShopExchangeUI::choice();
    for (unsigned n = 1; n <= kPerRow; ++n) {
        Column& column = m_columns[n - 1];
        column.filled = n <= m_used;
        safeVisible(column.background, column.filled);
        safeVisible(column.touch, column.filled);
        safeVisible(column.cell, column.filled);
        // A reused row keeps no mark of what it showed before.
        if (!column.filled) {
            safeVisible(column.chosen, false);
            safeVisible(column.less, false);
            continue;
        }
        // Places count from 1 and the vector from 0: column 2 of row 2 is place 6, at index 5.
        const ClientItem& item = m_items[listPosition(n) - 1];
        if (column.cell && item.info)
            column.cell->initData(*item.info);
        const auto found = chosen.find(listPosition(n));
        safeVisible(column.chosen, found != chosen.end());
        safeVisible(column.less, found != chosen.end() && found->second.count > 0);
        // The stepper is set from the shared choice, 0 if the item is not chosen; otherwise a
        // reused row would go on counting from the item it showed before.
        column.count.setCount(found != chosen.end() ? found->second.count : 0, false);
        showCount(n);
    }
}

void CDragonShopExchangeCellUI::showCount(unsigned column)
{
    Column& shown = m_columns[column - 1];
    if (!shown.cell || !shown.filled)
        return;
    const DragonExchangeChoice& chosen = CDragonShopExchangeUI::choice();
    const auto found = chosen.find(listPosition(column));
    const int count = found == chosen.end() ? 0 : found->second.count;
    const int owned = m_items[listPosition(column) - 1].count;
    // Both counts are raised to at least 0 before the cast to unsigned.
    shown.cell->setMineItemNum(static_cast<unsigned>(std::max(count, 0)), static_cast<unsigned>(std::max(owned, 0)),
                               "dragonshop_change_sellnum");
}

void CDragonShopExchangeCellUI::setAddItemLogic(unsigned column, int level)
{
    // Rejects columns outside 1 to 4 and those past the end of the list, such as the empty ones of
    // a short last row.
    if (column >= 1 && column <= kPerRow && listPosition(column) <= m_items.size())
        m_columns[column - 1].count.stepBy(dragonExchangeStep(level));
}

void CDragonShopExchangeCellUI::setLessItemLogic(unsigned column, int level)
{
    if (column >= 1 && column <= kPerRow && listPosition(column) <= m_items.size())
        m_columns[column - 1].count.stepBy(-dragonExchangeStep(level));
}

// Returning `from` means no change. Taking away needs an item that is already chosen. The first
// add gives 1 however large the step; with all four slots taken, a further item is refused and the
// slots flash their click effect instead. Later adds are cut to what is held: with 10 listed and
// held and 3 chosen, a step of 8 asks for 11 and gets 10.
int CDragonShopExchangeCellUI::pickedCount(unsigned column, int from, int wanted) const
{
    const unsigned place = listPosition(column);
    if (place > m_items.size())
        return from;
    const DragonExchangeChoice& chosen = CDragonShopExchangeUI::choice();
    const auto found = chosen.find(place);
    if (wanted < from)
        return found == chosen.end() ? from : wanted;
    if (found == chosen.end()) {
        if (chosen.size() < CDragonShopExchangeUI::kSlots)
            return 1;
        if (CDragonShopExchangeUI* open = CDragonShopExchangeUI::_getDialog())
            open->showAllBagListClick();
        return from;
    }
    if (found->second.count >= m_items[place - 1].count)
        return from;
    return static_cast<int>(std::min<int64_t>(wanted, ItemManager::singleton()->getItemCount(found->second.id)));
}

void CDragonShopExchangeCellUI::keepPick(unsigned column)
{
    Column& shown = m_columns[column - 1];
    const unsigned place = listPosition(column);
    if (place > m_items.size())
        return;
    // The choice must be updated first, because showCount and the dialog's itemChoiceActionBack
    // both read it back. The result also decides the marks, so they vanish when the pick is
    // dropped.
    const bool picked = keepPicked(CDragonShopExchangeUI::choice(), place, m_items[place - 1], shown.count.getCount());
    safeVisible(shown.chosen, picked);
    safeVisible(shown.less, picked);
    showCount(column);
    if (CDragonShopExchangeUI* open = CDragonShopExchangeUI::_getDialog())
        open->itemChoiceActionBack(place);
}

// Being static, the choice outlives any one dialog, so choiceItemLogic empties it before listing
// items.
DragonExchangeChoice& CDragonShopExchangeUI::choice()
{
    static DragonExchangeChoice chosen;
    return chosen;
}

CDragonShopExchangeUI::CDragonShopExchangeUI()
{
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CDragonShopExchangeUI::~CDragonShopExchangeUI()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CDragonShopExchangeUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("Button_18", [this] { onClickExchange(); });
    for (unsigned slot = 1; slot <= kSlots; ++slot) {
        onClick(kSlotTaps[slot - 1], [this, slot] { onClickChoiceItem(slot); });
        find(m_slotNodes[slot - 1], numbered("m_pNodeBaglist", slot));
    }
    for (const char* caption : {"m_pTextTitle", "m_pTextInfo", "m_pTextGottxt", "m_pTextButtontxt"})
        fillText(find.get<engine::Text>(caption));
    m_tokenTextId = findSavedText(find, m_pTextTokennum, "m_pTextTokennum");
    m_gotTextId = findSavedText(find, m_pTextGotnum, "m_pTextGotnum");
    m_lastTextId = findSavedText(find, m_pText2, "Text_2");
    setText(m_pText2, m_lastTextId);
    find(m_pTextNonetxt, "m_pTextNonetxt");
    fillText(m_pTextNonetxt);
    find(m_pLayoutView, "m_pLayoutView");
    safeVisible(find.get("m_pListViewCell"), false);
}

// Without a main player the dialog stays without a table or slot cells. Otherwise the table has to
// exist before choiceItemLogic, which ends by reloading it.
void CDragonShopExchangeUI::initControls()
{
    const std::optional<int64_t> tokens = tokensHeld();
    if (!tokens)
        return;
    // The first change of the tokens is told against what was held at opening, not against nothing.
    m_tokensBefore = *tokens;
    setText(m_pTextTokennum, m_tokenTextId, grouped(*tokens));
    setText(m_pTextGotnum, m_gotTextId, grouped(0));
    m_table = SimpleTable::createIn(
        m_pLayoutView,
        [this] {
            // Rounds up to whole rows, in step with getItemIndexInfo: 9 items give (9 + 3) / 4 =
            // 3. The lambdas read m_items at the time of the call, so a reload picks up a rebuilt
            // list.
            return static_cast<size_t>((m_items.size() + CDragonShopExchangeCellUI::kPerRow - 1) /
                                       CDragonShopExchangeCellUI::kPerRow);
        },
        [](float) -> engine::Node* { return CDragonShopExchangeCellUI::createCell(); },
        [this](engine::Node& row, int index) {
            // The table counts rows from 0, initData from 1.
            if (auto* cell = dynamic_cast<CDragonShopExchangeCellUI*>(&row))
                cell->initData(static_cast<unsigned>(index) + 1, m_items);
        });
    for (unsigned slot = 0; slot < kSlots; ++slot) {
        if (!m_slotNodes[slot])
            continue;
        m_slotCells[slot] = CExchangeBagListCellItem::createCell();
        addFitted(m_slotNodes[slot], m_slotCells[slot]);
    }
    choiceItemLogic();
}

void CDragonShopExchangeUI::choiceItemLogic()
{
    // The choice is keyed by place, and after a new listing the same place may hold another item,
    // so old picks cannot be carried over.
    choice().clear();
    m_items.clear();
    for (engine::Node* slot : m_slotNodes)
        safeVisible(slot, false);
    for (const auto& [id, item] : ItemManager::singleton()->getHaveCountItem()) {
        // The test for info also protects the sort below, which reads it without checking.
        if (item->info && item->info->sellType == static_cast<int>(kTokens))
            m_items.push_back(*item);
    }
    // Ascending by TidyOrder, then Quality, then id. The id settles ties, so the places do not
    // depend on the order in which the items were collected.
    std::stable_sort(m_items.begin(), m_items.end(), [](const ClientItem& a, const ClientItem& b) {
        if (a.info->TidyOrder != b.info->TidyOrder)
            return a.info->TidyOrder < b.info->TidyOrder;
        if (a.info->Quality != b.info->Quality)
            return a.info->Quality < b.info->Quality;
        return a.id < b.id;
    });
    safeVisible(m_pTextNonetxt, m_items.empty());
    reloadKeepingPlace();
}

void CDragonShopExchangeUI::reloadKeepingPlace()
{
    if (m_table)
        m_table->reloadDataInPlace();
}

// Redraws the slots from the whole choice; `position` is the place just changed and affects only
// the caption. Slots fill in order of place, not of picking: with places 2 and 7 chosen, slot 1
// shows 2 and slot 2 shows 7, and dropping 2 moves 7 into slot 1.
void CDragonShopExchangeUI::itemChoiceActionBack(unsigned position)
{
    if (std::any_of(m_slotNodes.begin(), m_slotNodes.end(), [](const engine::Node* node) { return !node; }))
        return;
    for (engine::Node* slot : m_slotNodes)
        slot->setVisible(false);
    const DragonExchangeChoice& chosen = choice();
    // A place still in the choice puts its item's name in the caption; one just dropped brings
    // back the saved text.
    if (const auto found = chosen.find(position); found != chosen.end()) {
        if (found->second.info)
            setText(m_pText2, "build_info_more_now",
                    TextConfigManager::singleton()->getText(found->second.info->NameID));
    } else {
        setText(m_pText2, m_lastTextId);
    }
    m_slots.clear();
    unsigned number = 0;
    for (const auto& [place, item] : chosen) {
        // Remembers which place each slot stands for, so that a tap on the slot can find its pick
        // again.
        m_slots[++number] = place;
        if (number > kSlots)
            continue;
        CExchangeBagListCellItem* cell = m_slotCells[number - 1];
        if (cell && item.info) {
            cell->initData(*item.info);
            // In the choice, item.count is the number picked, so the number owned has to be looked
            // up in the list.
            cell->setMineItemNum(static_cast<unsigned>(item.count), ownedIn(m_items, item.id),
                                 "dragonshop_change_sellnum_list");
        }
        m_slotNodes[number - 1]->setVisible(true);
    }
    setText(m_pTextGotnum, m_gotTextId, grouped(dragonExchangeTotal(chosen)));
}

void CDragonShopExchangeUI::onClickChoiceItem(unsigned slot)
{
    const auto found = m_slots.find(slot);
    if (found == m_slots.end() || !m_table)
        return;
    // Copied out because itemChoiceActionBack clears m_slots, which would leave `found` pointing
    // at nothing.
    const unsigned position = found->second;
    // One tap on a slot drops the whole pick, whatever its count. The reload afterwards lets the
    // row read the choice again and lose its marks.
    choice().erase(position);
    itemChoiceActionBack(position);
    reloadKeepingPlace();
}

void CDragonShopExchangeUI::onClickExchange()
{
    const DragonExchangeChoice& chosen = choice();
    if (chosen.empty())
        return;
    // Notes the tokens held just before the sale, so the change floated later is measured from
    // here.
    if (const std::optional<int64_t> tokens = tokensHeld())
        m_tokensBefore = *tokens;
    CMSG_ITEM_SELL sale;
    // The choice is sent but not cleared here; that happens in onMainPlayerAttrChange once the
    // tokens change.
    for (const auto& [position, item] : chosen)
        sale.items.push_back({item.id, item.count});
    sendMessage(sale);
}

void CDragonShopExchangeUI::showAllBagListClick()
{
    for (CExchangeBagListCellItem* cell : m_slotCells) {
        if (cell)
            cell->showClickEffect();
    }
}

void CDragonShopExchangeUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    if (attribute != kTokens)
        return;
    const std::optional<int64_t> tokens = tokensHeld();
    if (!tokens)
        return;
    setText(m_pTextTokennum, m_tokenTextId, grouped(*tokens));
    setText(m_pTextGotnum, m_gotTextId, grouped(0));
    // choiceItemLogic empties the choice and hides the slots but leaves m_slots and the total
    // alone, so both are reset here. A stale slot would otherwise lead to a place in the old list.
    m_slots.clear();
    choiceItemLogic();
    // The old amount must still be in m_tokensBefore here; overwriting it first would float a
    // change of 0.
    showFloatingChange(m_pTextTokennum, m_tokensBefore, *tokens);
    m_tokensBefore = *tokens;
}
