#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/NumberValue.h"
#include "base/SSString.h"

#include <array>
#include <functional>
#include <map>
#include <set>
#include <vector>

struct ItemCfgInfo;
class CTokenHeroExChange;

/// A place in the chip grid, row and column both from 1.
struct Sell_Token_Item_Position {
    int32_t row = 0;
    int32_t column = 0;

    bool operator==(const Sell_Token_Item_Position&) const = default;
};

/// The hero chips: the owned items of the hero storage, in the item manager's order.
std::vector<int> tokenHeroChips();
/// The chip at a place, or -1.
int getTokenHeroChipID(int row, int column);
/// The grid's rows and the chips on its last row; no chips give no rows and a last row of five.
void getCellCountAndItemIndex(int& rows, int& lastRowCount);
/// The same for `count` chips.
void tokenGridShape(int count, int& rows, int& lastRowCount);

/// The tokens that chosen chips fetch: the sale amount times the count, over the chips sold for tokens.
int64_t tokenChipsTotal(const std::map<int, int>& chosen, const std::function<const ItemCfgInfo*(int itemId)>& itemRow);

/// One row of five chips: icon, quality, chosen and owned counts and a check mark on the chosen places.
class CTokenExchangeItem : public CellTemplate<CTokenExchangeItem> {
public:
    static constexpr int kColumns = 5;

    /// Null without a list view; otherwise a row, empty when its layout did not load.
    static CTokenExchangeItem* createCell(int row, engine::ListView* list,
                                          const std::vector<Sell_Token_Item_Position>& marked,
                                          CTokenHeroExChange* dialog);

    /// Keeps the row's place, list, dialog and marks and fills its five columns; returns 1.
    int initData(int row, engine::ListView* list, const std::vector<Sell_Token_Item_Position>& marked,
                 CTokenHeroExChange* dialog);
    void initControls() {}
    const char* getUIFilePath() const { return "ui/trader_2_list.csb"; }
    const char* getFilePath() const override { return getUIFilePath(); }
    void onClickExchangeItem(int column);
    int checkIsInPositionQuality(int column) const;

    int getRow() const { return m_row; }

private:
    void fillColumn(int column);

    int m_row = 0;
    engine::ListView* m_list = nullptr;
    CTokenHeroExChange* m_dialog = nullptr;
    std::vector<Sell_Token_Item_Position> m_marked;
};

/// The row opened below a chip that is not chosen: its name and what one of it fetches.
class CSellTokenStoreItem : public CellTemplate<CSellTokenStoreItem> {
public:
    /// Never null: a row whose layout did not load is empty.
    static CSellTokenStoreItem* createCell(int row, int column, engine::ListView* list, CTokenHeroExChange* dialog);

    /// Keeps the chip's place, the list and the dialog and fills the row; returns 1.
    int initData(int row, int column, engine::ListView* list, CTokenHeroExChange* dialog);
    void initControls();
    const char* getUIFilePath() const { return "ui/trader_2_list_0.csb"; }
    const char* getFilePath() const override { return getUIFilePath(); }
    void onClickChoiceSure() {}

private:
    int m_row = 0;
    int m_column = 0;
    engine::ListView* m_list = nullptr;
    CTokenHeroExChange* m_dialog = nullptr;
};

/// Sells hero chips for tokens. The player chooses chips by quality, lowers a chosen chip's count, looks at what an
/// unchosen one fetches, and sells the choice in one request; the dialog shows the token balance and what the
/// choice fetches. Every show rebuilds the grid from the item manager's counts.
class CTokenHeroExChange : public IUniqueDialog<CTokenHeroExChange> {
public:
    /// The quality button that stands for all qualities.
    static constexpr int kAllQualities = 9;
    static constexpr int kQualities[] = {1, 2, 3};

    /// Whether a detail row is open, and where: it outlives a dialog.
    struct DetailState {
        bool open = false;
        int index = 0;
    };
    static DetailState& detail();

    CTokenHeroExChange();
    ~CTokenHeroExChange() override;

    const char* getUIFilePath() const override { return "ui/trader_2.csb"; }

    void initData();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void setGoldNumText();
    void onClickQuality(int quality);
    void onClickSell();
    void onClickBack();
    /// The batch dialog's answer: {item id, count}.
    void choiceItemLogic(const NumberValue& value);

    const std::map<int, int>& getChoiceItem() const { return m_chosen; }
    int getChoiceItemAmountById(int id) const;
    int64_t caltureChoiceItemPrice() const;
    void setQualityVisibal(bool on, int quality);
    void setEffectQualityVisibal(bool on);

    const std::set<int>& getQualities() const { return m_qualities; }
    const std::vector<Sell_Token_Item_Position>& getMarked() const { return m_marked; }
    engine::ListView* getListView() const { return m_pListView; }
    int getRowCount() const { return m_rows; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void rebuildGrid();
    void showTotal();
    engine::Node* mark(int quality) const;
    bool hasQualityMarks() const;

    int m_rows = 0;
    std::set<int> m_qualities;
    std::map<int, int> m_chosen;
    std::vector<Sell_Token_Item_Position> m_marked;
    SSString m_getNumTextId;
    SSString m_goldNumTextId;
    engine::Text* m_pTextGet_num = nullptr;
    engine::Text* m_pTextGoldnum = nullptr;
    engine::ListView* m_pListView = nullptr;
    /// The marks of qualities 1, 2, 3 and of all.
    std::array<engine::Node*, 4> m_marks{};
};
