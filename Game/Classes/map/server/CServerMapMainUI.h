#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/CallbackList.h"
#include "map/server/CServerMapUIData.h"

#include <functional>
#include <map>

namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// The server map panel: divides the realm's servers into pages, opens the server map on the player's page and
/// pages it, switches its battle lines (asking the server once per kind), and leaves it for the city or closes it.
/// The map below gets every touch that misses a control.
class CServerMapMainUI : public IUniqueDialog<CServerMapMainUI> {
public:
    /// The kinds of battle line that the panel's two buttons switch: the player's server's attacks, and the
    /// attacks on it.
    enum class Lines { Mine, Enemy };
    /// The server map binds here as it is made, to hear which kind of line the player switched.
    static void bindLinesSwitched(const CallbackOwner* owner, std::function<void(Lines)> callback);

    CServerMapMainUI();

    /// Opens the panel, which builds its pages on every show.
    static void showUI(bool = false) { IUniqueDialog::showUI(true); }
    static void closeUI(bool = false) { IUniqueDialog::closeUI(true); }

    const char* getUIFilePath() const override { return "ui/map_server_main_1.csb"; }
    UILevel getUILevel() const override { return UILevel::ServerMapControls; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

    void initData();
    void initTitle(const CServerMapUIData& page);
    void showLeftRightButton();

    void onClickLeft();
    void onClickRight();
    void onClickBack();
    void onClickShowListView();
    void hideListViewVisible(bool visible);
    void onClickShowMyLines();
    void onClickShowEnemyLines();
    void onClickIntroduction();
    void goHome();

    /// Each shows the indicator of one kind of line as switched on or off, as the server map tells.
    void setMyAttackVisible(bool on);
    void setEnemyAttackVisible(bool on);
    /// Shows the line buttons only on the page that holds the player's server.
    void onMainUIPageTo(int page);

    const std::map<int, CServerMapUIData>& getPages() const { return m_mapPageData; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    static CallbackList<Lines>& linesSwitched();
    const CServerMapUIData* findPage(int page) const;
    /// The page that the server map shows; 0 when it is not open.
    int currentPage() const;
    void showPage(const CServerMapUIData& page);
    void pickPage(int page);

    std::map<int, CServerMapUIData> m_mapPageData;
    bool m_bQueryMy = false;
    bool m_bQueryEnemy = false;

    engine::Text* m_pTextMainland = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Widget* m_pLayerMap = nullptr;
    engine::Widget* m_pMask = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Node* m_pPanelContinental_list = nullptr;
    engine::Widget* m_pBtnLeft = nullptr;
    engine::Widget* m_pBtnRight = nullptr;
    engine::Widget* m_pLayerEnemy_attack = nullptr;
    engine::Widget* m_pLayerFriendly_attack = nullptr;
    engine::ImageView* m_pImgDisDominion = nullptr;
    engine::ImageView* m_pDisDominion = nullptr;
    engine::ImageView* m_pDisLinkage = nullptr;
    engine::ImageView* m_pImgDisLinkage = nullptr;
};

/// One row of the panel's page list: the page and its server range.
class CServerMapMainUIButton : public IBaseUIComponent {
public:
    static CServerMapMainUIButton* create(int page, int firstServer, int lastServer, std::function<void()> onClick);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextMainland = nullptr;
    engine::Text* m_pTextCountry = nullptr;
    std::function<void()> m_onClick;
};
