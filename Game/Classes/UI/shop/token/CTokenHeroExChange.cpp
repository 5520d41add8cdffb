/*
 * Shows the hero chips in a grid of five per row, tracks the chips and counts the player has
 * picked, and sends them as one sale. The dialog keeps the picks by item id and the check marks by
 * grid place. Grid rows ask it for counts but hold a copy of the marks, so each change of the
 * choice ends in a rebuilt grid. Pressing a chip either lowers its count through the batch dialog
 * or toggles one detail row, whose state is static. The row count must be taken before the grid is
 * built.
 */
#include "UI/shop/token/CTokenHeroExChange.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/common/batch/UsedItemInBatches.h"
#include "UI/framework/WidgetUtils.h"
#include "config/enums/AttributeNumber.h"
#include "config/enums/ItemType.h"
#include "config/item/ItemConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/item/ItemManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"
#include "data/shop/CTokenShopManager.h"

#include <algorithm>
#include <string>

namespace {

constexpr AttributeNumber kTokens = AttributeNumber::DragonTokens;
constexpr int kColumns = CTokenExchangeItem::kColumns;

// Builds the layout's numbered names: "m_pImage" with 3 gives "m_pImage_3".
std::string numbered(const char* name, int n)
{
    return std::string(name) + "_" + std::to_string(n);
}

/// The chip's item with its table row, or null.
const ClientItem* chipItem(int id)
{
    // Ids below 1 never reach the manager, which covers the -1 that getTokenHeroChipID gives for
    // an empty place.
    const ClientItem* item = id > 0 ? ItemManager::singleton()->getItemByID(id) : nullptr;
    return item && item->info ? item : nullptr;
}

// A plain function, so that tokenChipsTotal can take it as its lookup.
const ItemCfgInfo* tableRow(int id)
{
    return ItemConfig::singleton()->getItemInofByID(id);
}

} // namespace

// Read anew on each call and returned by value. A place therefore names a chip only as long as the
// storage's list stays the same.
std::vector<int> tokenHeroChips()
{
    const std::vector<int>* chips = ItemManager::singleton()->getItemIDListByStorage(kHeroItemStorage);
    return chips ? *chips : std::vector<int>{};
}

int getTokenHeroChipID(int row, int column)
{
    const std::vector<int> chips = tokenHeroChips();
    const auto count = static_cast<int64_t>(chips.size());
    if (row < 0 || count < row)
        return -1;
    // Places count from 1 across the rows: row 2, column 3 gives 2 * 5 + 3 - 5 = 8, which is
    // chips[7]. The column must lie in 1 to 5, as a larger one would run on into the next row.
    const int64_t place = int64_t{row} * kColumns + column - kColumns;
    if (place < 1 || place > count)
        return -1;
    return chips[static_cast<size_t>(place - 1)];
}

void tokenGridShape(int count, int& rows, int& lastRowCount)
{
    if (count >= 1 && count < kColumns) {
        rows = 1;
        lastRowCount = count;
        return;
    }
    rows = count / kColumns;
    lastRowCount = count % kColumns;
    // A remainder of 0 means that the last row is full: 10 chips give 2 rows with 5 on the last,
    // while 12 give 3 rows with 2.
    if (lastRowCount != 0)
        ++rows;
    else
        lastRowCount = kColumns;
}

void getCellCountAndItemIndex(int& rows, int& lastRowCount)
{
    tokenGridShape(static_cast<int>(tokenHeroChips().size()), rows, lastRowCount);
}

int64_t tokenChipsTotal(const std::map<int, int>& chosen, const std::function<const ItemCfgInfo*(int itemId)>& itemRow)
{
    int64_t total = 0;
    for (const auto& [id, count] : chosen) {
        const ItemCfgInfo* row = itemRow(id);
        // Chips without a table row or sold for another currency add nothing. Two chips at 30 and
        // one at 50 give 110; the value is widened before the multiplication so that the product
        // cannot overflow an int.
        if (row && row->sellType == static_cast<int>(kTokens))
            total += int64_t{row->sellValue} * count;
    }
    return total;
}

CTokenExchangeItem* CTokenExchangeItem::createCell(int row, engine::ListView* list,
                                                   const std::vector<Sell_Token_Item_Position>& marked,
                                                   CTokenHeroExChange* dialog)
{
    if (!list)
        return nullptr;
    CTokenExchangeItem* cell = create();
    cell->initData(row, list, marked, dialog);
    return cell;
}

int CTokenExchangeItem::initData(int row, engine::ListView* list, const std::vector<Sell_Token_Item_Position>& marked,
                                 CTokenHeroExChange* dialog)
{
    m_row = row;
    m_list = list;
    // The marks are copied, so this row does not see later changes to the dialog's list;
    // rebuildGrid makes new rows for that.
    m_marked = marked;
    m_dialog = dialog;
    for (int column = 1; column <= kColumns; ++column)
        fillColumn(column);
    return 1;
}

void CTokenExchangeItem::fillColumn(int column)
{
    int rows = 0;
    int last = 0;
    getCellCountAndItemIndex(rows, last);
    auto* place = findController<engine::Widget>(numbered("m_pImage", column));
    // Only the last row can be short. With 12 chips, row 3 hides columns 3 to 5.
    if (m_row == rows && column > last) {
        safeVisible(place, false);
        return;
    }
    if (place)
        SimpleCSReader::BindClickEventByPtr(place, [this, column] { onClickExchangeItem(column); });
    const int id = getTokenHeroChipID(m_row, column);
    const ClientItem* item = chipItem(id);
    if (!item)
        return;
    if (m_dialog) {
        auto* counts = findController<engine::Text>(numbered("m_pText", column));
        fillText(counts, m_dialog->getChoiceItemAmountById(id), item->count);
    }
    setPicture(findController<engine::ImageView>(numbered("m_pImgEffcet", column)), item->info->qualityImage);
    auto* icon = findController<engine::ImageView>(numbered("m_pImgWood", column));
    safeVisible(icon, id >= 1);
    if (id >= 1)
        setPicture(icon, item->info->IconFile);
    auto* check = findController<engine::Node>(numbered("m_pRight", column));
    safeVisible(check, m_dialog && checkIsInPositionQuality(column) != 0);
}

// A positive chosen count settles it; the marked places are searched only without one. Without a
// dialog nothing is checked.
int CTokenExchangeItem::checkIsInPositionQuality(int column) const
{
    if (!m_dialog)
        return 0;
    if (m_dialog->getChoiceItemAmountById(getTokenHeroChipID(m_row, column)) > 0)
        return 1;
    const Sell_Token_Item_Position here{m_row, column};
    return std::find(m_marked.begin(), m_marked.end(), here) != m_marked.end() ? 1 : 0;
}

// A press has three outcomes: a chosen chip opens the batch dialog, an open detail row is closed,
// and otherwise a detail row is opened for the pressed chip.
void CTokenExchangeItem::onClickExchangeItem(int column)
{
    if (!m_list || !m_dialog)
        return;
    const int id = getTokenHeroChipID(m_row, column);
    const int chosen = m_dialog->getChoiceItemAmountById(id);
    if (chosen > 0) {
        // The chosen count is passed as the maximum, so this path lowers a choice, say from 8 to
        // 3, and does not raise it.
        UsedItemInBatches::showUI(false, {.itemId = id,
                                          .nameTextId = "sp_buy_mesbox_check_sell",
                                          .onUse =
                                              [](int itemId, int count) {
                                                  // The dialog is looked up when the answer comes
                                                  // instead of being captured, because this row or its
                                                  // dialog may be gone by then. Applying the answer
                                                  // itself rebuilds the grid and removes this row.
                                                  if (CTokenHeroExChange* open = CTokenHeroExChange::_getDialog())
                                                      open->choiceItemLogic({itemId, count});
                                              },
                                          .count = 1,
                                          .maxCount = chosen,
                                          .capAt999 = false,
                                          .showBoxValue = true});
        return;
    }
    CTokenHeroExChange::DetailState& detail = CTokenHeroExChange::detail();
    // An open detail row is closed whichever unchosen chip was pressed, so showing another chip's
    // detail takes a second press.
    if (detail.open) {
        // The remembered index comes from static state, so it is checked against the present list
        // before anything is removed.
        if (detail.index >= 0 && detail.index < m_list->getItemCount())
            m_list->removeItem(detail.index);
        detail.open = false;
        return;
    }
    // Grid rows are items 0 to rows - 1, so index r stands just below row r.
    m_list->insertItem(CSellTokenStoreItem::createCell(m_row, column, m_list, m_dialog), m_row);
    detail.index = m_row;
    detail.open = true;
}

CSellTokenStoreItem* CSellTokenStoreItem::createCell(int row, int column, engine::ListView* list,
                                                     CTokenHeroExChange* dialog)
{
    CSellTokenStoreItem* cell = create();
    cell->initData(row, column, list, dialog);
    return cell;
}

int CSellTokenStoreItem::initData(int row, int column, engine::ListView* list, CTokenHeroExChange* dialog)
{
    m_row = row;
    m_column = column;
    m_list = list;
    m_dialog = dialog;
    // Must follow the assignments above, because it finds the chip by the stored row and column.
    initControls();
    return 1;
}

void CSellTokenStoreItem::initControls()
{
    const ItemCfgInfo* row = tableRow(getTokenHeroChipID(m_row, m_column));
    if (!row)
        return;
    fillText(findController<engine::Text>("m_pTextExp"), TextConfigManager::singleton()->getText(row->NameID));
    fillText(findController<engine::Text>("m_pTextSell"));
    fillText(findController<engine::Text>("m_pTextSell_num"), row->sellValue);
    // Its press does nothing: the sale goes through the dialog's own button.
    fillText(findController<engine::Node>("m_pBtnUse"));
}

CTokenHeroExChange::DetailState& CTokenHeroExChange::detail()
{
    // One state shared by all grid rows and by successive dialogs. It must be reset whenever the
    // detail row goes away by another route than a press, as rebuildGrid and onClickBack do.
    static DetailState state;
    return state;
}

CTokenHeroExChange::CTokenHeroExChange()
{
    if (!CUserManager::singleton()->hasListener(this))
        CUserManager::singleton()->RegListener(this);
}

CTokenHeroExChange::~CTokenHeroExChange()
{
    CUserManager::singleton()->UnRegListener(this);
}

void CTokenHeroExChange::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    onClick("m_pBtnResearch", [this] { onClickSell(); });
    onClick("Button_9", [this] { onClickBack(); });
    onClick("m_pImgQuality_9", [this] { onClickQuality(kAllQualities); });
    for (int quality : kQualities)
        onClick(numbered("m_pImgQuality", quality), [this, quality] { onClickQuality(quality); });
    // Quality q has its mark in slot q - 1, and slot 3 holds the mark for all qualities; mark()
    // relies on this layout.
    for (int quality : kQualities)
        find(m_marks[static_cast<size_t>(quality - 1)], numbered("m_pEffect", quality));
    find(m_marks[3], "m_pEffect_9");
    for (engine::Node* shown : m_marks)
        safeVisible(shown, false);
    // The text ids are kept because each later update formats its amount with them.
    m_getNumTextId = findSavedText(find, m_pTextGet_num, "m_pTextGet_num");
    m_goldNumTextId = findSavedText(find, m_pTextGoldnum, "m_pTextGoldnum");
    find(m_pListView, "m_pListView");
    for (const char* label : {"m_pTextGet", "m_pTextResearch"})
        find.get<engine::Text>(label);
}

void CTokenHeroExChange::initControls()
{
    for (const char* label : {"m_pTextGet", "m_pTextResearch"})
        fillText(m_reader.FindController(label));
    setGoldNumText();
    setText(m_pTextGet_num, m_getNumTextId, 0);
}

void CTokenHeroExChange::initData()
{
    int last = 0;
    // rebuildGrid loops up to m_rows without counting again, so the count has to be stored first.
    getCellCountAndItemIndex(m_rows, last);
    rebuildGrid();
}

// Replaces every row, which is how changed counts and marks become visible. The total is left to
// the callers.
void CTokenHeroExChange::rebuildGrid()
{
    if (m_pListView) {
        m_pListView->removeAllItems();
        for (int row = 1; row <= m_rows; ++row)
            m_pListView->pushBackItem(CTokenExchangeItem::createCell(row, m_pListView, m_marked, this));
    }
    // The detail row went with the other items.
    detail().open = false;
}

void CTokenHeroExChange::showTotal()
{
    setText(m_pTextGet_num, m_getNumTextId, caltureChoiceItemPrice());
}

// Qualities 1 to 3 map to slots 0 to 2 and kAllQualities to slot 3; other values give null.
engine::Node* CTokenHeroExChange::mark(int quality) const
{
    if (quality == kAllQualities)
        return m_marks[3];
    return quality >= 1 && quality <= 3 ? m_marks[static_cast<size_t>(quality - 1)] : nullptr;
}

// The mark for all qualities is left out, since a caller that needs it tests it separately.
bool CTokenHeroExChange::hasQualityMarks() const
{
    return m_marks[0] && m_marks[1] && m_marks[2];
}

void CTokenHeroExChange::setQualityVisibal(bool on, int quality)
{
    // kAllQualities falls outside the range and is ignored here. Because all three marks are known
    // to exist, the result of mark() needs no null test.
    if (hasQualityMarks() && quality >= 1 && quality <= 3)
        mark(quality)->setVisible(on);
}

void CTokenHeroExChange::setEffectQualityVisibal(bool on)
{
    for (engine::Node* shown : m_marks)
        safeVisible(shown, on);
}

int CTokenHeroExChange::getChoiceItemAmountById(int id) const
{
    const auto found = m_chosen.find(id);
    return found == m_chosen.end() ? 0 : found->second;
}

int64_t CTokenHeroExChange::caltureChoiceItemPrice() const
{
    return tokenChipsTotal(m_chosen, tableRow);
}

// Works as a toggle: a quality not yet in m_qualities is added with its chips, and one already
// there is dropped with them. The choice, the marks and the set of qualities are changed together,
// then the grid and the total follow.
void CTokenHeroExChange::onClickQuality(int quality)
{
    const std::vector<int> chips = tokenHeroChips();
    if (!m_pListView || chips.empty())
        return;
    // The inverse of getTokenHeroChipID: index 7 gives row 2, column 3.
    const auto placeOf = [](size_t index) {
        return Sell_Token_Item_Position{static_cast<int32_t>(index / kColumns + 1),
                                        static_cast<int32_t>(index % kColumns + 1)};
    };
    if (!m_qualities.contains(quality)) {
        if (m_qualities.contains(kAllQualities) && quality != kAllQualities)
            return;
        m_qualities.insert(quality);
        if (quality == kAllQualities) {
            // The single qualities are entered as well, so that a later press on one of them drops
            // it instead of adding it.
            m_qualities.insert(std::begin(kQualities), std::end(kQualities));
            setEffectQualityVisibal(true);
            // Takes every chip whatever its quality, at its full owned count, so a count lowered
            // earlier is raised again.
            for (int id : chips) {
                if (const ClientItem* item = chipItem(id))
                    m_chosen[id] = item->count;
            }
            int rows = 0;
            int last = 0;
            getCellCountAndItemIndex(rows, last);
            // Places marked earlier by a single quality are entered a second time here. Dropping
            // still works, because std::erase removes all equal entries.
            for (int row = 1; row <= rows; ++row) {
                for (int column = 1; column <= (row < rows ? kColumns : last); ++column)
                    m_marked.push_back({row, column});
            }
        } else {
            setQualityVisibal(true, quality);
            for (size_t index = 0; index < chips.size(); ++index) {
                const ClientItem* item = chipItem(chips[index]);
                if (item && item->info->Quality == quality) {
                    m_chosen[chips[index]] = item->count;
                    m_marked.push_back(placeOf(index));
                }
            }
        }
    } else if (quality == kAllQualities) {
        setEffectQualityVisibal(false);
        m_chosen.clear();
        m_marked.clear();
        for (int dropped : {kAllQualities, 1, 2, 3})
            m_qualities.erase(dropped);
    } else {
        // Dropping one quality also ends the choice of all: after all, a press on 2 leaves 1 and 3
        // selected.
        if (m_marks[3]) {
            m_qualities.erase(kAllQualities);
            m_marks[3]->setVisible(false);
        }
        setQualityVisibal(false, quality);
        for (size_t index = 0; index < chips.size(); ++index) {
            const ClientItem* item = chipItem(chips[index]);
            if (!item || item->info->Quality != quality)
                continue;
            // Goes by the chip's quality, so a count the player had lowered is dropped too.
            m_chosen.erase(chips[index]);
            const Sell_Token_Item_Position place = placeOf(index);
            std::erase(m_marked, place);
        }
        m_qualities.erase(quality);
    }
    rebuildGrid();
    showTotal();
}

void CTokenHeroExChange::choiceItemLogic(const NumberValue& value)
{
    if (value.first < 1)
        return;
    // The answer replaces the count and is not added to it: 8 chosen and an answer of 3 leave 3.
    m_chosen[value.first] = value.second;
    if (m_pTextGet_num)
        showTotal();
    rebuildGrid();
}

void CTokenHeroExChange::onClickSell()
{
    std::vector<NumberValue> sale;
    for (const auto& [id, count] : m_chosen)
        sale.push_back({id, count});
    // Any result but 1 leaves the choice, the marks and the total as they were, so the player can
    // press again.
    if (CTokenShopManager::singleton()->sellHeroChip(sale) != 1)
        return;
    // The choice and the marks are emptied before the rebuild, because new rows read both while
    // they are filled.
    m_chosen.clear();
    m_qualities.clear();
    m_marked.clear();
    setEffectQualityVisibal(false);
    setText(m_pTextGet_num, m_getNumTextId, 0);
    rebuildGrid();
}

void CTokenHeroExChange::onClickBack()
{
    // The state outlives this dialog. Left open, it would make the first press on an unchosen chip
    // in the next dialog try to close a row instead of showing one.
    detail().open = false;
    _doClose(false);
}

void CTokenHeroExChange::setGoldNumText()
{
    const PlayerUser* player = GetMainPlayer();
    if (!m_pTextGoldnum || !player)
        return;
    setText(m_pTextGoldnum, m_goldNumTextId, std::to_string(player->getValue(kTokens)));
}

void CTokenHeroExChange::onMainPlayerAttrChange(AttributeNumber attribute)
{
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    // The balance is refreshed from here when the attribute changes; onClickSell resets only the
    // total of the choice.
    if (attribute == kTokens)
        setGoldNumText();
}
