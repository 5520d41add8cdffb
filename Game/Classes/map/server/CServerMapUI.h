#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "map/server/CServerMapMainUI.h"
#include "map/server/CServerMapUIData.h"

#include <functional>
#include <map>
#include <set>
#include <string>

struct CMSG_SYNC_LAND_BATTLE;
class CUIScrollViewTouchWrapper;
class TexRepeateSprite;

namespace engine {
class ImageView;
class ScrollView;
} // namespace engine

/// Whether the server map draws the battles in which the player's server attacks, and those against it. They keep
/// their values for as long as the program runs.
extern bool m_bShowMy;
extern bool m_bShowEnemy;

/// A land battle between two servers as the server map keeps it.
struct clientBattleInfo {
    int32_t fromServer = 0;
    int32_t toServer = 0;
    int32_t totalSeconds = 0;
    /// On the local second clock.
    int32_t endTime = 0;
};

/// The realm map: the servers of one page stand as buildings on a zoomable picture, and over the player's own page
/// the land battles with other servers run as lines with travelling flags. The server map panel opens it and hands
/// it its pages.
class CServerMapUI : public IUniqueDialog<CServerMapUI> {
public:
    using NodeMap = std::map<int, engine::Node*>;
    using BattleMap = std::map<int, clientBattleInfo>;

    CServerMapUI();
    ~CServerMapUI() override;

    const char* getUIFilePath() const override { return "ui/map_server_1.csb"; }
    UILevel getUILevel() const override { return UILevel::ServerMap; }
    bool isAutoClosable() const override { return false; }

    /// The panel opens the map with no page, then hands it pages: `showUI(true, page)`.
    using ShowData = CServerMapUIData;

    void handleCustomData(const ShowData& data) { m_uiData = data; }
    /// Shows a page and redraws the battles over it.
    void initData(const ShowData& data);
    void initData() { updataUiData(); }
    /// Fills the server and event slots of the shown page.
    void updataUiData();
    /// Centres a server slot; the first argument is not read.
    void moveScrollViewToBuidling(int firstServer, int slot);

    void onSynLines(const CMSG_SYNC_LAND_BATTLE& message);
    void onSynAttack(const CMSG_SYNC_LAND_BATTLE& message);
    void onSynDef(const CMSG_SYNC_LAND_BATTLE& message);
    void showAttackLine();
    void showDefLine();
    void hideAllFlagAndLines();
    /// Null when a slot is missing or there is no line picture.
    TexRepeateSprite* drawLine(int fromSlot, int toSlot);
    /// Null when a slot is missing or the battle has no duration.
    engine::ImageView* drawFlag(int fromSlot, int toSlot, int totalSeconds, int remainingSeconds,
                                const std::string& icon, float scale);
    void onMainUIClickAttackBtn();
    void onMainUIClickDefBtn();
    /// The panel binds here as it is made, to hear whenever the map shows or hides a kind of line.
    static void bindLinesShown(const CallbackOwner* owner,
                               std::function<void(CServerMapMainUI::Lines lines, bool shown)> callback);

    engine::Widget* getBuildingLay(int slot) const;
    void getMapUIDate(CServerMapUIData& data) const { data = m_uiData; }
    void getCurrentPage(int& page) const { page = m_uiData.page; }
    int createAndGetIndex() { return ++m_nIndex; }
    bool isInMySelfPage() const;
    void hideAllLay();
    void addNodeToAttackLines(int index, engine::Node* node) { m_mapAttackLines[index] = node; }
    void addNodeToDefendLines(int index, engine::Node* node) { m_mapDefendLines[index] = node; }
    void addNodeToAttackFlag(int index, engine::Node* node) { m_mapAttackFlag[index] = node; }
    void addNodeToDefendFlag(int index, engine::Node* node) { m_mapDefendFlag[index] = node; }
    void removeNodeFromAttackLines(int index) { removeNode(m_mapAttackLines, index); }
    void removeNodeFromDefendLines(int index) { removeNode(m_mapDefendLines, index); }
    void removeNodeFromAttackFlag(int index) { removeNode(m_mapAttackFlag, index); }
    void removeNodeFromDefendFlag(int index) { removeNode(m_mapDefendFlag, index); }
    void removeAttackData(int index) { m_mapAttackData.erase(index); }
    void removeDefData(int index) { m_mapDefendData.erase(index); }
    bool showAttackFlagAndLines(int index);
    bool showdefFlagAndLines(int index);
    /// Lets the mouse wheel zoom the view.
    void mouseEvent();
    void onWheelEvent(float delta);

    const BattleMap& getAttackData() const { return m_mapAttackData; }
    const BattleMap& getDefendData() const { return m_mapDefendData; }
    const NodeMap& getAttackLines() const { return m_mapAttackLines; }
    const NodeMap& getAttackFlags() const { return m_mapAttackFlag; }
    const NodeMap& getDefendLines() const { return m_mapDefendLines; }
    const NodeMap& getDefendFlags() const { return m_mapDefendFlag; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;
    /// The map is as large as its picture, not fitted to the screen.
    void layoutUI() override {}

private:
    /// What differs between the two kinds of battle.
    struct Kind {
        bool& shown;
        BattleMap& data;
        NodeMap& lines;
        NodeMap& flags;
        std::set<int>& drawn;
        int maxCount;
        const std::string& icon;
        float iconScale;
        bool attack;
    };
    Kind attackKind();
    Kind defendKind();

    void storeBattles(Kind kind, const CMSG_SYNC_LAND_BATTLE& message);
    void showLines(Kind kind);
    void expire(bool attack, int index);
    void showPanelIndicators(Kind kind) const;
    static void removeNode(NodeMap& nodes, int index);

    int m_nIndex = 0;
    std::map<int, engine::Widget*> m_mapServerLayer;
    std::map<int, engine::Widget*> m_mapEventLayer;
    engine::Node* m_pLineLayer = nullptr;
    engine::Node* m_pFlagLayer = nullptr;
    engine::ScrollView* m_pScrollView = nullptr;
    CUIScrollViewTouchWrapper* m_pTouchWrapper = nullptr;
    NodeMap m_mapAttackLines;
    NodeMap m_mapDefendLines;
    NodeMap m_mapAttackFlag;
    NodeMap m_mapDefendFlag;
    CServerMapUIData m_uiData;
    BattleMap m_mapAttackData;
    BattleMap m_mapDefendData;
    std::set<int> m_attackDrawn;
    std::set<int> m_defendDrawn;
};

/// Shows or hides every node of a map, or the node of one key; the latter answers whether the key is there.
void setMapVisible(const CServerMapUI::NodeMap& nodes, bool visible);
bool setIndexNodeVisible(const CServerMapUI::NodeMap& nodes, int index, bool visible);
