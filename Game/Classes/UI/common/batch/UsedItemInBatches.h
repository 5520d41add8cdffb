#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/enums/AttributeNumber.h"
#include "config/text/TextInfo.h"

#include <cstdint>
#include <functional>
#include <string>

/// Asks how many of one item to act on, with a slider, a field and plus and minus buttons, and hands the item and
/// the count to the opener's callback. Whether that uses, buys or asks again is the opener's business. For a
/// resource box it also shows what the count yields, and hands it to the opener's preview.
class UsedItemInBatches : public IUniqueDialog<UsedItemInBatches> {
public:
    struct UseParams {
        int itemId = 0;
        /// Its first placeholder takes the item's name; empty for the layout's own line.
        std::string nameTextId;
        /// Shown as it is in place of the name line.
        const TextInfo* nameText = nullptr;
        const TextInfo* confirmText = nullptr;
        std::function<void(int itemId, int count)> onUse;
        int count = 1;
        /// 1 means as many as the player owns, unless `capAt999` is set.
        int64_t maxCount = 1;
        /// The maximum is then at most 999, and the count controls always show.
        bool capAt999 = false;
        bool showBoxValue = true;
        /// Told what the count yields of a resource box each time the count changes, and 0 when the dialog goes
        /// without being used.
        std::function<void(int64_t amount)> onPreview = {};
    };
    /// UsedItemInBatches::showUI(false, {.itemId = 1001, .onUse = ...}); a show over the open dialog starts it over
    /// for the new item.
    using ShowData = UseParams;

    static constexpr int64_t kCap = 999;

    ~UsedItemInBatches() override;

    const char* getUIFilePath() const override { return "ui/itemuselist.csb"; }

    void initData(const ShowData& params) { setItemID(params); }

    int getCount() const { return m_count.getCount(); }
    int64_t getMaxCount() const { return m_count.getMost(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    /// Starts over for another item.
    void setItemID(const UseParams& params);

    void onUsedItemButtonClicked();

    void refreshCount();
    void previewCount() const;

    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextItemcount = nullptr;
    engine::Text* m_pTextItemcheck = nullptr;
    engine::TextField* m_pField = nullptr;
    engine::Node* m_pLayerItemuselist = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
    engine::ImageView* m_pimgItem = nullptr;
    SSString m_nameTextId;
    SSString m_fieldTextId;
    SSString m_maxTextId;
    SSString m_confirmTextId;
    SSString m_totalTextId;

    int m_itemId = 0;
    CountStepper m_count;
    int m_boxIconId = 0;
    int64_t m_unitValue = 0;
    std::function<void(int, int)> m_onUse;
    std::function<void(int64_t)> m_onPreview;
    bool m_used = false;
};

/// The largest count: the given one, or the owned count when the given one is 1 (unless capped), and at most 999
/// when capped. `owned` is 0 for an item that is not in the bag.
int64_t batchMaximum(int64_t given, int owned, bool capAt999);

/// The name line of a count bought in a shop: the item's name and its price each, in the resource that pays it
/// ("Buy Marching Horn for 1,250 Gold each"). The next box asks for the whole.
TextInfo purchaseLine(int itemId, AttributeNumber paidIn, int64_t price);
