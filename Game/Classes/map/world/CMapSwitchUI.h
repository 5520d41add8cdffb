#pragma once

#include "Engine/core/Geometry.h"
#include "UI/common/CountStepper.h"
#include "UI/framework/TabBar.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <vector>

struct CMSG_RESPONSE_MONSTER_POS;
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// The world map's own controls, laid over it while it is shown: the kingdom and tile at the view's centre, the way
/// home with an arrow when home is far, the province map, the bookmarks, the coordinates, a switch that hides the
/// main screen, and a search for the nearest monster of a level. Touches outside its controls reach the map.
class CMapSwitchUI : public IUniqueDialog<CMapSwitchUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/main_list_1.csb";

    CMapSwitchUI();

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    UILevel getUILevel() const override { return UILevel::MapSwitch; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

    /// Shows the kingdom shown (the player's own when none is) and the tile at the view's centre.
    void setPosition(int x, int y);
    /// The cover and the go-home button show only while another kingdom is viewed.
    void switchSelfMap(bool own);
    /// The arrow towards the player's castle, `distance` tiles away at `target` in world space.
    void showNaviArrow(bool visible, float distance, engine::Vec2 target);
    /// Points the arrow at the player's castle while the castle lies beyond the arrow's area.
    void showWayHome();
    /// Hides or shows every control but the root.
    void setUIVisible(bool visible);
    void setMainUiShowVisibal(bool visible);
    /// Opens or closes the monster search; opening sets its kind and, above 0, the kind's level.
    void showMonsterFind(bool show, bool elite, int level);
    /// Whether the monster search's panel is open, rather than the button that opens it.
    bool isMonsterFindShown() const;
    /// Opens or closes the monster search's panel for the moment: the player's choice, which the controls follow
    /// when the map is shown again, stays as it is.
    void showMonsterFindForNow(bool show);
    /// Shows the kind's tab and the level to search for.
    void updateMonsterSearchTab();
    void showMonsterSearchButtonEffect();

    void onClickFindPosition();
    void onClickShowOrCloseMainUI();
    void onMonsterSearchTabClicked(bool elite);
    void onMonsterSearchClicked();
    /// Clamps the level to the kind's range, remembers it and shows it.
    void setSearchMonsterLV(int level);
    int getMaxMonsterLV() const;
    void onResponseMonsterPos(const CMSG_RESPONSE_MONSTER_POS& reply);

    bool isEliteSearch() const { return m_elite; }
    /// The level shown in the search; 0 when it shows none.
    int shownSearchLevel() const;

    // What the map measures, shows and hides itself: the arrow's area, and the cover and button of a foreign realm.
    engine::Node* getArrowArea() const { return m_pArrowArea; }
    engine::Node* getLayerMask() const { return m_pLayerMask; }
    engine::Node* getGoHomeButton() const { return m_pBtnGoHome; }
    /// The panel of the player's troops that are out.
    engine::ListView* getCollectList() const { return m_pLayerCollcettime; }
    /// The main screen's march panel lists the same troops: while it is out, this panel stands aside, so that the
    /// player meets each of them once.
    void setCollectRowsShown(bool shown);
    /// What of `room` lies between the coordinates at the top and the buttons and panels at the bottom, in world space.
    engine::Rect getUncoveredArea(engine::Rect room) const;
    /// Where the rows of troops that are out stand, in world space; empty without rows.
    engine::Rect getCollectRowsBox() const;
    /// Where the way home to the castle is shown, in world space; empty while it is hidden.
    engine::Rect getNavigationBox() const;
    /// Adds the world boxes of the controls shown over the map, the main screen's among them, which the map's name
    /// plates keep from.
    void addBoxesOverTheMap(std::vector<engine::Rect>& boxes) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    /// The monster search's two kinds.
    struct SearchTab {
        const char* button;
        const char* highlight;
        bool elite;
    };

    void goHome();
    /// The rows of the player's own marches as their manager last made them, in place of the ones the panel held.
    void showCollectRows();
    void setCollectRows(const std::vector<engine::Widget*>& rows);
    void setSearchEnabled(bool enabled);

    engine::Widget* m_pLayerFind = nullptr;
    engine::Node* m_pImageCollect_1 = nullptr;
    engine::Node* m_pImageCollect_2 = nullptr;
    engine::Node* m_pImgMask_1 = nullptr;
    engine::Node* m_pPanel_4 = nullptr;
    engine::Node* m_pArrowArea = nullptr;
    engine::Text* m_pTextNavigation = nullptr;
    engine::Node* m_pMainLayer = nullptr;
    engine::Node* m_pLayerMask = nullptr;
    engine::Widget* m_pBtnGoHome = nullptr;
    engine::Text* m_pTextkingdom_map = nullptr;
    engine::Node* m_pImgPointer = nullptr;
    engine::Node* m_pNavigation = nullptr;
    engine::ListView* m_pLayerCollcettime = nullptr;
    engine::Text* m_pTextField = nullptr;
    engine::Button* m_pBtnlook_monster_1 = nullptr;
    engine::Button* m_pBtnlook_monster_2 = nullptr;
    engine::Button* m_pBtnInquire = nullptr;
    /// The controls drawn over the map, whose words a name plate must not read through.
    std::vector<engine::Node*> m_overTheMap;

    bool m_elite = false;
    TabBar<SearchTab> m_searchTabs;
    /// Plus and minus step the level shown in the field, which the player may also type; the level is held to the
    /// kind's range as it is set.
    CountStepper m_searchLevel;
    int m_lastSearch = 0;
    float m_arrowRotation = 0;
    SSString m_distanceText;
};

/// The level a search starts from: the remembered one, else the stored one (by default one above the highest the
/// player has beaten), within [1, highest].
int startingSearchLevel(int remembered, int stored, int highest);
/// The arrow's rotation in degrees that points from `from` to `to`, given the picture's own rotation.
float arrowRotationTowards(float initialRotation, engine::Vec2 from, engine::Vec2 to);
