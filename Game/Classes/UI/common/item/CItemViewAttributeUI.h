#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

/// What a player attribute such as a resource is, beside the icon that the player tapped. A show while it is open
/// changes nothing.
class CItemViewAttributeUI : public IUniqueDialog<CItemViewAttributeUI> {
public:
    struct ShowData {
        int attribute = 0;
        engine::Node* anchor = nullptr;
    };

    const char* getUIFilePath() const override { return "ui/itemview_0.csb"; }
    UILevel getUILevel() const override { return UILevel::Detail; }

    void handleCustomData(const ShowData& data);
    void initData(const ShowData&) {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override { showInfo(); }

private:
    void showInfo();

    engine::Node* m_pLayerBaglist = nullptr;
    engine::Text* m_pTextItemname = nullptr;
    engine::Text* m_pTextIteminfo = nullptr;
    SSString m_nameFormat;
    SSString m_infoFormat;
    engine::Node* m_pPanel = nullptr;
    int m_attribute = 0;
    /// Only read while the dialog opens, when the tapped icon still exists.
    engine::Node* m_anchor = nullptr;
};
