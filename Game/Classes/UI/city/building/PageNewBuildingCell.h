#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <string>

struct ClientBuildingInfo;
struct LevelUpInfo;
namespace engine {
class ImageView;
}

/// What a page of the new-building chooser stands for: a building type at its first level.
struct PageNewBuildingData {
    const ClientBuildingInfo* info = nullptr;
    const LevelUpInfo* levelInfo = nullptr;
};

/// One page of the new-building chooser: the building's picture, scaled and faded by its distance from the middle.
class PageNewBuildingCell : public IBaseUIComponent {
public:
    static PageNewBuildingCell* createPageNewBuildingCell();

    void initData(const PageNewBuildingData& data);
    void setPageScal(float scale);
    /// At most 255.
    void setPageOpti(int opacity);
    /// In colour, for the page in the middle.
    void showHighLightIcon();
    /// Grey, for the others.
    void showIcon();

    const ClientBuildingInfo* getInfo() const { return m_info; }
    const LevelUpInfo* getLevelUpInfo() const { return m_levelInfo; }
    const std::string& getIconPath() const { return m_iconPath; }
    const std::string& getBuildImagePath() const { return m_buildImagePath; }
    engine::ImageView* getIcon() const { return m_pimgCreate_building; }
    engine::Widget* getInnerLayer() const { return m_pLayerCreate_list; }

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    engine::ImageView* m_pimgCreate_building = nullptr;
    engine::Widget* m_pLayerCreate_list = nullptr;
    engine::Widget* m_pLayerlomo = nullptr;
    const ClientBuildingInfo* m_info = nullptr;
    const LevelUpInfo* m_levelInfo = nullptr;
    std::string m_iconPath;
    std::string m_buildImagePath;
};
