#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <cstdint>
#include <functional>
#include <string>

struct TextInfo;

/// Asks how many, between 1 and a maximum, with a slider, plus and minus and a typed count, and hands the count to
/// the opener on confirm. The trap pages destroy traps through it.
class TrapBatches : public IUniqueDialog<TrapBatches> {
public:
    /// The opener's record; the dialog copies what it keeps, so the texts need live only through the show.
    struct TrapBatchesUseParams {
        int itemId = 0;
        /// Its first placeholder takes the item's name; empty for the layout's own title.
        std::string titleTid;
        /// A ready title, which wins over `titleTid`.
        const TextInfo* titleInfo = nullptr;
        const TextInfo* buttonInfo = nullptr;
        std::function<void(int itemId, int count)> onUse;
        int defaultNum = 1;
        int64_t maxNum = 1;
        /// The maximum is then at most 999, and the count controls always show.
        bool limit999 = false;
        bool boxFlag = false;
    };

    using ShowData = TrapBatchesUseParams;

    const char* getUIFilePath() const override { return "ui/trap_list_4.csb"; }

    /// Every show starts the dialog over with the opener's record.
    void initData(const ShowData& data) { setItemID(data); }

    int getCount() const { return m_count.getCount(); }
    int64_t getMaxCount() const { return m_count.getMost(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void setItemID(const TrapBatchesUseParams& params);
    void onUsedItemButtonClicked();
    void showCount();

    engine::Text* m_pTexttrap_list = nullptr;
    engine::Text* m_pTexttrapnum = nullptr;
    engine::Text* m_pTextItemcheck = nullptr;
    engine::TextField* m_pTextField = nullptr;
    engine::Node* m_pLayerItemuselist = nullptr;
    SSString m_titleId;
    SSString m_countLineId;
    SSString m_captionId;

    int m_itemId = 0;
    CountStepper m_count;
    std::function<void(int, int)> m_onUse;
};
