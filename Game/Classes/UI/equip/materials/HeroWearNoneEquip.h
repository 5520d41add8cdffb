/*
 * Declares a dialog that keeps the item id from handleCustomData and lists that item's sources.
 * initData ignores its argument and works from the stored id, so handleCustomData has to come
 * first, or the previous id is shown.
 */
#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class ListView;
}

/// A material that a slot lacks, with every place where it can be had.
class HeroWearNoneEquip : public IUniqueDialog<HeroWearNoneEquip> {
public:
    struct ShowData {
        int itemId = 0;
    };

    const char* getUIFilePath() const override { return "ui/hero_interface_equipment_list_9.csb"; }
    void handleCustomData(const ShowData& data) { m_itemId = data.itemId; }
    void initData(const ShowData&);

    int getItemId() const { return m_itemId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    int m_itemId = 0;
    engine::ListView* m_pListView = nullptr;
    engine::Node* m_pNodePrompt = nullptr;
};
