#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class ItemCellUI;
struct TextInfo;

/// One reward of the award list.
struct AwardUIItemInfo {
    /// A resource shown by its common icon; any other kind is an item.
    static constexpr int32_t kResource = 1;

    int32_t kind = 0;
    int32_t id = 0;
    int64_t count = 0;
};

/// One row of the award list: icon, name and amount.
class CAwardItemCell : public IBaseUIComponent {
public:
    static CAwardItemCell* create();
    void setInfo(const AwardUIItemInfo& reward);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Node* m_pNodeCoin = nullptr;
    engine::ImageView* m_pImgCoin = nullptr;
    engine::Text* m_pTextname = nullptr;
    engine::Text* m_pTextNum = nullptr;
    ItemCellUI* m_icon = nullptr;
};

/// Lists rewards, one row each, in the order they came; closing it forgets them. A show with rewards adds their rows
/// below those already shown, without rebuilding them, so that a reward that arrives while the list is open is one
/// more row. Openers that fill the list at once may instead push each reward on the open instance and then call
/// `updateDlg`. A second panel shows a single reward with its description and an optional button.
class CAwardItemUI : public IUniqueDialog<CAwardItemUI> {
public:
    struct ShowData {
        std::vector<AwardUIItemInfo> rewards;
    };

    /// More rows than this scroll.
    static constexpr size_t kVisibleRows = 5;
    /// The list keeps this many rewards; the oldest leave for newer ones.
    static constexpr size_t kMostRows = 50;

    const char* getUIFilePath() const override { return "ui/march_item.csb"; }

    using IUniqueDialog::initData;
    void initData(const ShowData& data);

    void pushItemInfo(const AwardUIItemInfo& reward);
    void clearInfo() { m_rewards.clear(); }
    /// Shows the list of every reward pushed, rebuilt.
    void updateDlg();
    /// Shows the first reward pushed on the single panel; one must have been pushed.
    void updateItemDlg();

    void setTitle(const TextInfo* title);
    void setVipParamOne(const TextInfo* text);
    void setVipParamTwo(const TextInfo* text);
    void setBottonCall(std::function<void()> action, const TextInfo& caption);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    void onClose() override { clearInfo(); }

private:
    void onClick();
    void showList();
    void addRow(const AwardUIItemInfo& reward);

    engine::Text* m_pTextOne = nullptr;
    engine::ListView* m_pList = nullptr;
    engine::Widget* m_pPanelList = nullptr;
    std::deque<AwardUIItemInfo> m_rewards;
    engine::Size m_listSize;
    engine::Size m_panelSize;
    engine::Widget* m_pPanelSingle = nullptr;
    engine::Text* m_pTextVip = nullptr;
    engine::Text* m_pTextVip_help = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Text* m_pTextDescription = nullptr;
    engine::ImageView* m_pImgCoin = nullptr;
    engine::Button* m_pBtmAward = nullptr;
    engine::Text* m_pTextButton = nullptr;
    engine::Node* m_pNodeItem = nullptr;
    ItemCellUI* m_icon = nullptr;
    std::function<void()> m_action;
    SSString m_buttonTextId;
};

/// The list's height for that many rows: it grows by one row height per row beyond the first, up to the visible
/// rows; below two rows it keeps the layout's size.
float awardListHeight(size_t rows, float panelHeight, float rowHeight, float layoutHeight);
