#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/ItemShopType.h"

#include <cstdint>

/// The recall list for a march's purpose: a league's marches are called back with league recall items.
ITEM_SHOP_TYPE marchRecallShopType(int purpose);

/// Brings one of the player's marches home early with a recall item, held or bought. It closes as soon as a use has
/// been sent.
class CMarchBackUI : public IUniqueDialog<CMarchBackUI> {
public:
    struct ShowData {
        uint64_t marchId = 0;
    };

    const char* getUIFilePath() const override { return "ui/army_back.csb"; }
    /// The march, taken once when the dialog is made.
    void handleCustomData(const ShowData& data);
    void initData(const ShowData&) {}

    uint64_t getMarchId() const { return m_marchId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void updateGoldNum();
    void onClickBack();

    uint64_t m_marchId = 0;
    engine::Text* m_pTextGoldnum = nullptr;
    engine::ListView* m_pListView = nullptr;
};
