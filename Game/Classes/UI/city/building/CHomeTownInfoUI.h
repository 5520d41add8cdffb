#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

struct ClientBuildingInfo;
namespace engine {
class Button;
class ImageView;
class Sprite;
class Text;
} // namespace engine

/// The town hall at its level: name, level, two descriptions and its picture, a button to its table of levels and
/// power, and one that cancels its work.
class CHomeTownInfoUI : public IUniqueDialog<CHomeTownInfoUI> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
    };

    void handleCustomData(const ShowData& data);
    /// A show for another building fills the whole dialog anew.
    void initData(const ShowData& data);

    const char* getUIFilePath() const override { return "ui/buildinginfo_2.csb"; }

    void moreDetail();
    void onClickRemoveBuild();
    void setInfo(const ClientBuildingInfo* info) { m_info = info; }
    void setIndex(int slot) { m_slot = slot; }

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override { m_info = nullptr; }

    int m_slot = 0;
    const ClientBuildingInfo* m_info = nullptr;
    /// What the dialog shows; another record refills it.
    int m_shownSlot = 0;
    const ClientBuildingInfo* m_shownInfo = nullptr;
    engine::Vec2 m_picturePosition;

    engine::Button* m_pBtnBuildnow = nullptr;
    engine::Button* m_pBtnBuildonce = nullptr;
    engine::Button* m_pBtnMore = nullptr;
    engine::Text* m_pTextBuildtitle = nullptr;
    engine::Text* m_pTextBuildlevel = nullptr;
    engine::Text* m_pTextBuildtxt = nullptr;
    engine::Text* m_pTextBuildInfo = nullptr;
    engine::ImageView* m_pLayerBuilding_img = nullptr;
    engine::Text* m_pTextBuildlevel_1 = nullptr;
    engine::Sprite* m_pimgBuilding = nullptr;
    engine::Widget* m_pPanel_1 = nullptr;
};
