#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

struct ClientItem;
struct TextInfo;

/// What an item is, beside the icon that the player tapped: icon, name, description and owned count.
///
///     CItemViewUI::showUI(false, {.itemId = id, .anchor = tappedIcon});
class CItemViewUI : public IUniqueDialog<CItemViewUI> {
public:
    struct ItemViewInfo {
        int itemId = 0;
        /// The node tapped, or null to leave the panel where the layout has it.
        engine::Node* anchor = nullptr;
    };

    using ShowData = ItemViewInfo;

    const char* getUIFilePath() const override { return "ui/itemview.csb"; }
    UILevel getUILevel() const override { return UILevel::Detail; }

    void initData(const ShowData& data) { showInfo(data); }
    void showInfo(const ItemViewInfo& info);
    /// Fills the "{1}" of an item's name with the name of what the item turns into, one level down.
    static void composNameOrDescribTid(const ClientItem* item, TextInfo& name);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Node* m_pLayerBaglist = nullptr;
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextIteminfo = nullptr;
    engine::Text* m_pTextItemnum = nullptr;
    engine::Node* m_pPanel = nullptr;
    SSString m_nameFormat;
    SSString m_infoFormat;
    SSString m_countFormat;
};
