#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

/// The entries of one item shop on their own, outside the bag: energy, crystals, VIP points and VIP time. Each row
/// shows an item, how many the player owns and its price, and uses or buys it; the rows are rebuilt whenever items
/// change.
///
///     CIndependentShopListUI::showUI(false, {.shopKind = 19});   // a show over the open dialog changes nothing
class CIndependentShopListUI : public IUniqueDialog<CIndependentShopListUI> {
public:
    struct ShowData {
        /// Which item shop's entries to list.
        int shopKind = 0;
    };

    CIndependentShopListUI();
    ~CIndependentShopListUI() override;

    const char* getUIFilePath() const override { return "ui/city_construction_2.csb"; }

    void handleCustomData(const ShowData& data) { m_shopKind = data.shopKind; }
    void initData(const ShowData&) {}

    void createCellList();
    void updateGoldNum();

    using IBaseDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;

    int getShopKind() const { return m_shopKind; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    int m_shopKind = 0;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextGoldnum = nullptr;
};

/// The title's text id of a shop kind's list.
const char* independentShopTitle(int shopKind);
