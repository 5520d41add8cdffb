#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "config/shop/MarketShipment.h"

#include <array>
#include <cstdint>
#include <string_view>

/// The whole number that a typed text starts with once its commas are gone; 0 for none.
int64_t tradeTypedAmount(std::string_view typed);

/// Sends wood, food and iron from the market to a league mate's city. Each resource's amount is picked with a
/// slider, a field, a less and an add button, bounded by what the player owns and by the market's load limit; the
/// dialog shows the load, the tariff that the market keeps, what arrives, the mate's name and the travel time.
class CTradeUI : public IUniqueDialog<CTradeUI> {
public:
    struct ShowData {
        uint64_t playerId = 0;
    };

    /// Wood, food and iron, by the index of their controls less one.
    static constexpr std::array<AttributeNumber, 3> kResources = {AttributeNumber::Wood, AttributeNumber::Food,
                                                                  AttributeNumber::Iron};

    CTradeUI();

    const char* getUIFilePath() const override { return "ui/city_transaction.csb"; }

    void handleCustomData(const ShowData& data);
    /// Showing the open dialog again changes nothing.
    void initData(const ShowData&) {}

    void onClickTrade();
    void onClickLess(int index);
    void onClickAdd(int index);
    void onTextFieldCallbackWood(engine::TextField* field, int event) { onTextChoiceLogic(0, field, event); }
    void onTextFieldCallbackFood(engine::TextField* field, int event) { onTextChoiceLogic(1, field, event); }
    void onTextFieldCallbackIronMine(engine::TextField* field, int event) { onTextChoiceLogic(2, field, event); }

    void setWoodNum(int64_t amount) { setNumLogic(amount, 0); }
    void setFoodNum(int64_t amount) { setNumLogic(amount, 1); }
    void setIronNum(int64_t amount) { setNumLogic(amount, 2); }
    void onWoodSliderLogic() { applySlider(0); }
    void onFoodSliderLogic() { applySlider(1); }
    void onIronSliderLogic() { applySlider(2); }
    /// The slider's position for food, wood or iron; 0 for another type or without a slider.
    int getAttrbuteValueByType(AttributeNumber type) const;

    uint64_t getTargetId() const { return m_target; }
    int64_t getLoadLimit() const { return m_limit; }
    int getTariff() const { return m_tariff; }
    int getLoadBonus() const { return m_bonus; }
    int64_t getUsedLoad(size_t resource) const { return m_resources[resource].load; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    struct Resource {
        /// The slider alone: its field and buttons follow the dialog's own rules of what fits.
        CountStepper count;
        engine::TextField* field = nullptr;
        engine::Text* amount = nullptr;
        engine::Text* reduced = nullptr;
        SSString amountTextId;
        int64_t load = 0;
    };

    /// Sets one resource to the amount asked for, as far as it fits, and everything that shows it.
    void setNumLogic(int64_t requested, size_t resource);
    void setControlStringAndPercent(size_t resource, int64_t amount);
    void setWeightStringText();
    void applySlider(size_t resource);
    void onTextChoiceLogic(size_t resource, engine::TextField* field, int event);
    int weightOf(size_t resource) const;
    /// What the resource may carry at most now.
    int64_t mostOf(size_t resource) const;
    void showArriving(size_t resource, int64_t amount);

    uint64_t m_target = 0;
    int64_t m_limit = 0;
    int m_tariff = 0;
    int m_bonus = 0;
    std::array<Resource, 3> m_resources{};
    engine::ImageView* m_pImgCity = nullptr;
    engine::Text* m_pTextAddEfc = nullptr;
    engine::Text* m_pTextWeight = nullptr;
    engine::Text* m_pTextTime = nullptr;
    SSString m_weightTextId;
    /// The text of the field that took the keyboard, for a field that gives it back empty.
    std::string m_typedBefore;
};
