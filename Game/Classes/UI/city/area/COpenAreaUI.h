#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <vector>

struct buildingCellData;
struct openArea;
class PlayerUser;

/// The requirement rows of an area's price, one per resource, against what the player owns.
std::vector<buildingCellData> areaCostRows(const openArea& area, const PlayerUser& player);

/// Offers to unlock the next area of the city, for resources or at once for gold.
class COpenAreaUI : public IUniqueDialog<COpenAreaUI> {
public:
    struct ShowData {
        int area = -1;
        /// Belongs to the area table.
        const openArea* row = nullptr;
    };

    COpenAreaUI();

    const char* getUIFilePath() const override { return "ui/put_up.csb"; }

    void handleCustomData(const ShowData& data) { m_offer = data; }
    /// A show while the dialog is open changes nothing.
    void initData(const ShowData&) {}

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void onClose() override { m_offer = {}; }

private:
    int64_t goldPrice() const;
    void updateGold();
    void initListView();
    void onClickUnlock();
    void onClickGold();

    ShowData m_offer;
    engine::Button* m_pBtnUnlock = nullptr;
    engine::Text* m_pTextGold_num = nullptr;
    engine::ListView* m_pLayerArea = nullptr;
};
