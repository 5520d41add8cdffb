#pragma once

#include "Engine/core/Color.h"
#include "Engine/widgets/ScrollView.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/framework/reader/SimpleCSReader.h"
#include "config/league/LeagueConfigManager.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class ScaleIndepentNode;
struct DominionInfo;
struct CMSG_LEAGUE_RANK_RESPONSE;
struct CMSG_SYNC_ALL_DOMINION_OCCUPY;
struct CMSG_SYNC_DOMINION_OCCUPY_VERSION;
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// Whether a fire that started at `fireTime` (server seconds; 0 for none) still burns at `now`.
bool isDominionBurning(int32_t fireTime, uint32_t now);

/// The whole kingdom from above, zoomed and scrolled: every territory as an icon with its name, resource and
/// banner, the links between them, cursors for the view, the castle and the league's members, and each held
/// territory's area tinted by its holder. A tap anywhere flies the world map there while the picture zooms into
/// the point and fades away. The tutorial opens it bare to tell its story on it.
class ProvinceMap : public IUniqueDialog<ProvinceMap>, public engine::ScrollViewDelegate {
public:
    /// The nodes of one territory; any may be missing.
    struct DominionNodeInfo {
        engine::Node* area = nullptr;
        engine::Node* name = nullptr;
        engine::Node* banner = nullptr;
        engine::Node* effect = nullptr;
        engine::Node* resIcon = nullptr;
    };

    /// A scene of the tutorial's story on the bare picture: the map stripped to the picture at that zoom, the scene
    /// of the story file painted on it and the territory `dominion` in the middle of the view.
    struct Story {
        float scale = 1;
        int scene = 0;
        unsigned dominion = 0;
    };

    struct ShowData {
        /// 0 opens the bare picture for a colour preview or a story: no requests, no centring, no fade-in, and the
        /// picture takes no taps.
        uint8_t storyFlag = 1;
        /// On the bare picture, the league colour to preview over the own league's territories; none below 0.
        int32_t previewColor = -1;
        /// On the bare picture, the story's scene to show.
        std::optional<Story> story{};
    };

    static constexpr const char* kProvinceLayout = "map/map_province.csb";
    /// Tags of the icon template's parts.
    static constexpr int kIconTag = 470257886;
    static constexpr int kResIconTag = 115678215;
    static constexpr int kNameTag = 31294;
    static constexpr int kBannerTag = 12220388;
    static constexpr int kEffectSlotTag = 1084162028;
    /// Fire and battle marks in an effect slot.
    static constexpr int kMarkTag = 251617328;
    static constexpr int kFireEffect = 1055;
    static constexpr int kBattleEffect = 1056;
    /// Draw orders of areas: the own league's above the others'; a negative one hides the area.
    static constexpr int kOwnAreaOrder = 5;
    static constexpr int kOtherAreaOrder = 4;
    static constexpr int kHiddenArea = -1;

    ProvinceMap() = default;

    bool isAutoClosable() const override { return m_bAutoClosable; }
    const char* getUIFilePath() const override { return "ui/main_list_2.csb"; }
    bool getWidgetAsync(const std::string& key, const WidgetCallback& callback) override;
    void initData() { initData(ShowData{}); }
    void initData(const ShowData& data);

    void runFadeInEffect(engine::Vec2 worldPoint);
    /// Hands a fraction of the map to the world map and closes with a zoom into it.
    void focusPos(float fx, float fy);
    void onAreaClicked(engine::Widget* sender);
    void moveDominionToCenter(unsigned id, float duration);
    /// Switches between the detail view, with names, banners and resources, and the overview without them.
    void onSubMenuClicked();
    void toggleShowDominion();
    void toggleShowLinkage();
    void onDeaccelerateScrolling(engine::ScrollView* view) override;
    void onWheelEvent(float scrollY);

    // The holders.
    void reqDominionOccupyInfo();
    void onSyncAllDominionColor(const CMSG_LEAGUE_RANK_RESPONSE& reply);
    void onSyncAllDominionOccupy(const CMSG_SYNC_ALL_DOMINION_OCCUPY& message);
    void onSyncOccupyVersion(const CMSG_SYNC_DOMINION_OCCUPY_VERSION& message);
    void setDominionIcon(unsigned id, engine::Color color, int order, bool battle, bool fire,
                         const std::string& shortName, const std::string& bannerPath);
    /// Shows the own league's territories in that colour; called right after a story opening.
    void initForPreviewColor(int colorId);
    /// One of the own league's territories of the highest level, at random; 0 for none.
    unsigned pickOwnTopDominion() const;

    // The tutorial's story.
    void initForTutorialStory(float scale);
    /// Paints the territories as a scene of the story file prescribes; the file is read on every call.
    void initDominionInfo(int sceneId);
    void setZoomScale(float scale, float duration);
    void setNameVisible(bool visible, float duration);

    engine::ScrollView* getScrollView() const { return m_pScrollView.get(); }
    const std::map<int32_t, DominionNodeInfo>& getDominionNodes() const { return m_mapDominionNodes; }
    engine::Node* getIconLayer() const { return m_pIconLayer; }
    engine::Node* getLineNode() const { return m_pLineNode; }
    engine::Widget* getArea() const { return m_pArea; }
    bool isReady() const { return m_bReady; }
    bool isBusy() const { return m_bBusy; }
    uint32_t getOccupyVersion() const { return m_nOccupyVersion; }
    /// The point of the picture for a tile.
    engine::Vec2 areaPointOfTile(engine::Vec2 tile) const;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    void loadProvinceLayout();
    void buildScrollView();
    void buildOverlay();
    void addDominionIcon(const DominionInfo& row, std::map<int, engine::Vec2>& placed);
    void drawLine(engine::Vec2 from, engine::Vec2 to);
    void placeMemberCursors();
    /// Puts a node where an area point lies, in its parent's space.
    void placeAt(engine::Node* node, engine::Vec2 areaPoint) const;
    int drawOrderAt(engine::Vec2 areaPoint) const;
    void anchorAt(engine::Vec2 areaPoint);
    void setSeeThrough(bool seeThrough);
    void onHelpClicked();
    void showOwnColorControls();
    void forEachShownPart(const std::function<void(engine::Node*)>& visit) const;

    engine::Ref<engine::ScrollView> m_pScrollView;
    SimpleCSReader m_provinceReader;
    engine::Node* m_pProvinceLayout = nullptr;
    engine::Node* m_pDisDominion = nullptr;
    engine::Node* m_pImgDisDominion = nullptr;
    engine::Node* m_pImgDisLinkage = nullptr;
    engine::Node* m_pDisLinkage = nullptr;
    engine::Widget* m_pOverlay = nullptr;
    engine::Node* m_pLineNode = nullptr;
    engine::Widget* m_pIconLayer = nullptr;
    engine::Widget* m_pArea = nullptr;
    engine::Node* m_pSelfCursor_1 = nullptr;
    engine::Widget* m_pLayerBtn_1 = nullptr;
    engine::Widget* m_pLayerBtn_2 = nullptr;
    engine::Node* m_pPosCursor = nullptr;
    engine::Node* m_pSelfCursor = nullptr;
    engine::Node* m_pLeaderCursor = nullptr;
    engine::Text* m_pTextName = nullptr;
    ScaleIndepentNode* m_pCursorHolder = nullptr;
    engine::Widget* m_pLayerDominion = nullptr;
    engine::Widget* m_pBtnDominionIcon = nullptr;
    engine::Widget* m_pLayerBack2 = nullptr;
    engine::ImageView* m_pDominionIcon = nullptr;
    engine::ImageView* m_pResIcon = nullptr;
    engine::Text* m_pDominionName = nullptr;
    engine::Node* m_pBannerNode = nullptr;
    engine::Node* m_pDominionEffect = nullptr;
    engine::Node* m_pImage_bg = nullptr;
    engine::Node* m_pPanel_1 = nullptr;
    engine::ImageView* m_pImgColor = nullptr;
    engine::Text* m_pTextColor = nullptr;
    engine::Widget* m_pLayerBtnColor = nullptr;
    std::map<int32_t, DominionNodeInfo> m_mapDominionNodes;
    std::map<uint64_t, const LeagueConfigManager::ColorInfo*> m_mapLeagueColors;
    bool m_bBusy = false;
    float m_fBaseScale = 1;
    float m_fSmallScale = 1;
    float m_fLargeScale = 2;
    std::vector<std::string> m_vecResIconPaths;
    uint32_t m_nOccupyVersion = 0;
    bool m_bAutoClosable = true;
    bool m_bReady = false;
    const LeagueConfigManager::ColorInfo* m_pPreviewColor = nullptr;
};
