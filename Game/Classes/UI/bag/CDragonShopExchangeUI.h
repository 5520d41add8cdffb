#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "data/item/ClientItem.h"

#include <array>
#include <map>
#include <vector>

class CExchangeBagListCellItem;
class SimpleTable;

/// What the player has chosen to hand in for dragon tokens: by place in the exchange list, from 1, a copy of the item
/// whose count is the number chosen (at least 1). At most four items.
using DragonExchangeChoice = std::map<unsigned, ClientItem>;

/// Rows of four and the items on the last of them, for `count` items; no items give no rows and a last of 4.
void getItemIndexInfo(unsigned count, unsigned& rows, unsigned& last);
/// What one more add or remove changes: 2 to the power of the level a held press has reached, 1 beyond 31.
int dragonExchangeStep(int level);
/// The tokens that the choice brings, in 64 bits.
int64_t dragonExchangeTotal(const DragonExchangeChoice& choice);

/// One row of the exchange list: four items, each with its chosen count, a touch that adds to it (held down, faster
/// and faster) and a mark that takes some away.
class CDragonShopExchangeCellUI : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/dragon_shop_exchange_cell.csb";
    static constexpr unsigned kPerRow = 4;

    static CDragonShopExchangeCellUI* createCell();

    /// `row` counts from 1.
    void initData(unsigned row, const std::vector<ClientItem>& items);
    void setAddItemLogic(unsigned column, int level);
    void setLessItemLogic(unsigned column, int level);

    void onClickAddItemFirst(int level) { setAddItemLogic(1, level); }
    void onClickAddItemSecond(int level) { setAddItemLogic(2, level); }
    void onClickAddItemThird(int level) { setAddItemLogic(3, level); }
    void onClickAddItemFouth(int level) { setAddItemLogic(4, level); }
    void onClickLessItemFirst(int level) { setLessItemLogic(1, level); }
    void onClickLessItemSecond(int level) { setLessItemLogic(2, level); }
    void onClickLessItemThird(int level) { setLessItemLogic(3, level); }
    void onClickLessItemFouth(int level) { setLessItemLogic(4, level); }

    unsigned getUsed() const { return m_used; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Column {
        CExchangeBagListCellItem* cell = nullptr;
        engine::Widget* touch = nullptr;
        engine::Widget* less = nullptr;
        engine::Node* chosen = nullptr;
        engine::Node* background = nullptr;
        bool filled = false;
        /// Its chosen count: the touch adds, the mark takes away.
        CountStepper count;
    };

    unsigned listPosition(unsigned column) const { return kPerRow * (m_row - 1) + column; }
    void showCount(unsigned column);
    /// Where a change of a column's count stops: the first touch chooses one while a slot is free, and no more than
    /// the list shows or is held.
    int pickedCount(unsigned column, int from, int wanted) const;
    /// Keeps the column's count as chosen, or drops it at none.
    void keepPick(unsigned column);

    unsigned m_row = 0;
    unsigned m_used = 0;
    std::vector<ClientItem> m_items;
    std::array<Column, kPerRow> m_columns{};
};

/// Hands bag items in for dragon tokens: lists every owned item sold for tokens, four to a row, lets the player
/// choose up to four of them with a count each, shows the choice and what it brings, and sends it as an item sale.
/// When the tokens change it floats the change, clears the choice and lists the items again.
class CDragonShopExchangeUI : public IUniqueDialog<CDragonShopExchangeUI> {
public:
    static constexpr unsigned kSlots = 4;

    /// Shared with the rows, which change it.
    static DragonExchangeChoice& choice();

    CDragonShopExchangeUI();
    ~CDragonShopExchangeUI() override;

    const char* getUIFilePath() const override { return "ui/dragon_shop_exchange.csb"; }

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void choiceItemLogic();
    void itemChoiceActionBack(unsigned position);
    void onClickChoiceItem(unsigned slot);
    void onClickExchange();
    void showAllBagListClick();

    const std::vector<ClientItem>& getExchangeList() const { return m_items; }
    SimpleTable* getTable() const { return m_table; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void reloadKeepingPlace();

    std::vector<ClientItem> m_items;
    std::map<unsigned, unsigned> m_slots;
    std::array<engine::Node*, kSlots> m_slotNodes{};
    std::array<CExchangeBagListCellItem*, kSlots> m_slotCells{};
    SimpleTable* m_table = nullptr;
    int64_t m_tokensBefore = 0;
    engine::Text* m_pTextTokennum = nullptr;
    engine::Text* m_pTextGotnum = nullptr;
    engine::Text* m_pText2 = nullptr;
    engine::Node* m_pTextNonetxt = nullptr;
    engine::Widget* m_pLayoutView = nullptr;
    SSString m_tokenTextId;
    SSString m_gotTextId;
    SSString m_lastTextId;
};
