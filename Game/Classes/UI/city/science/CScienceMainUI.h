#pragma once

#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "config/enums/ScienceType.h"

#include <array>
#include <functional>

struct ClientBuildingInfo;
namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// The research building's screen: four category tabs, each with one tree page in its own list. It opens on the
/// category of the research studied last and rebuilds that page after every research reply, keeping the running
/// research in view.
class CScienceMainUI : public IUniqueDialog<CScienceMainUI> {
public:
    struct ShowData {
        int slot = 0;
        const ClientBuildingInfo* info = nullptr;
    };
    using CategoryCallback = std::function<void(ScienceType)>;

    /// The node count of each category's page, with its index and category.
    struct ScienceTypeUI_Info {
        int pageIndex = 0;
        ScienceType category = ScienceType::Resources;
        int nodeCount = 0;
    };

    CScienceMainUI();
    ~CScienceMainUI() override;

    /// Read by the show that creates the dialog only.
    void handleCustomData(const ShowData& data);
    /// On every show: a study whose time is over is reported to the server.
    void initData(const ShowData& data);

    const char* getUIFilePath() const override { return "ui/science_school_1.csb"; }

    void onClickScienceType(ScienceType category);
    void createAndShowScienceType(ScienceType category);
    void setReseachListViewPos(ScienceType category);
    void setCurReserchType(ScienceType category) { m_current = category; }
    ScienceType getCurReserchType() const { return m_current; }
    /// Called with the next category shown, once.
    void setOnClickScienceTypeCallback(CategoryCallback callback) { m_onCategory = std::move(callback); }
    /// "tree/NAME" names a control of the visible page.
    bool getWidgetAsync(const std::string& name, const WidgetCallback& callback) override;
    void setScienceButtonGray(ScienceType category);
    void showLoadingBarImage();
    void onClickDetailInfo();
    static void allocInfo(ScienceTypeUI_Info& info, ScienceType category);

    int getBuildingLevel() const { return m_buildingLevel; }
    engine::ListView* getCategoryList(ScienceType category) const;

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onReciveServerMsgReturn();
    void fillCategoryPage(ScienceType category);
    static ScienceType lastResearchCategory();

    int m_buildingLevel = 0;
    ScienceType m_current = ScienceType::Resources;
    CategoryCallback m_onCategory;
    std::array<engine::ListView*, kScienceTypeCount> m_lists{};
    engine::Text* m_pTextInfo = nullptr;
    engine::ImageView* m_loadingBarImage = nullptr;
    std::array<engine::Text*, kScienceTypeCount> m_captions{};
    /// The highlights of categories 0 to 3.
    /// One category's tab.
    struct Tab {
        const char* button;
        const char* highlight;
        ScienceType category;
    };
    TabBar<Tab> m_tabs;
};
