#pragma once

#include "Engine/core/Geometry.h"
#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class ListView;
class Text;
} // namespace engine

/// The server map's introduction: a page on moving into another kingdom and one on the campaigns between kingdoms.
class CServerMapTipsUI : public IUniqueDialog<CServerMapTipsUI> {
public:
    const char* getUIFilePath() const override { return "ui/map_server_introduction.csb"; }
    UILevel getUILevel() const override { return UILevel::ServerMapControls; }

    void onClickImmigrant();
    void onCampaign();
    /// A show while the dialog is open keeps its page.
    void initData() {}

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override { onClickImmigrant(); }

private:
    void showPage(const char* textId);

    engine::Text* m_pTextImmigrant = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Size m_bodySize;
};
