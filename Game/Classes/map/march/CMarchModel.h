#pragma once

#include "base/CallbackOwner.h"
#include "map/march/ModelMarchInfo.h"
#include "map/model/MapBaseModel.h"

#include <functional>
#include <set>
#include <vector>

class CModel;
struct CMSG_SYNC_NAME_INFO;

/// An army that marches over the world map: a small column of hero and soldier figures on a formation, turned to its
/// heading, sliding to its target, fading in as it leaves and out as it arrives, then walking into attack positions
/// and shooting. Scouts, gatherers and traders are a single figure. It also holds the march's data and finds the
/// names of its players for the march information dialog.
class CMarchModel : public MapBaseModel, public CallbackOwner {
public:
    /// One army of the column.
    struct MarchModelInfo {
        CModel* hero = nullptr;
        std::vector<CModel*> soldiers;
        /// How far the hero stands behind the head, in node units.
        float distance = 0;
    };
    using EndCheck = std::function<bool()>;
    using NameCallback = std::function<void(CMarchModel*)>;

    static constexpr int kMoveTag = 5136510;
    static constexpr int kFadeTag = 263057151;
    static constexpr float kFadeSeconds = 0.5F;
    /// Formation layouts are in hundredths of a tile.
    static constexpr float kFormationScale = 100;
    static constexpr float kAttackTilesPerSecond = 3;
    static constexpr float kProjectileUnitsPerFactor = 200;

    using MapBaseModel::MapBaseModel;
    ~CMarchModel() override;

    /// `angle` is the heading between tiles, in radians. The figures come with presentModel().
    static CMarchModel* create(engine::ScrollView* scrollView, engine::Node* parent,
                               const std::vector<SMarchArmyInfo>& armies, const std::string& face, float angle,
                               const ClickCallback& onClick);
    /// One figure of a soldier model: scouts, gatherers, traders.
    static CMarchModel* create(engine::ScrollView* scrollView, engine::Node* parent, int soldierModelId,
                               const std::string& face, float angle, const ClickCallback& onClick);

    void initModel(const std::vector<SMarchArmyInfo>& armies, const std::string& face, float angle,
                   const ClickCallback& onClick);
    void initModel(int soldierModelId, const std::string& face, float angle, const ClickCallback& onClick);
    /// Builds the column once; the map leaves it for later while many marches are shown.
    void presentModel();
    bool isPresented() const { return !m_extraModels.empty(); }

    /// Takes the record over.
    void initMarchInfo(ModelMarchInfo info);
    ModelMarchInfo& getMarchInfo() { return m_marchInfo; }
    const ModelMarchInfo& getMarchInfo() const { return m_marchInfo; }

    /// Slides from one map point to another; an arriving march walks on past the target by its column's length
    /// and fades out row by row.
    virtual void doMove(engine::Vec2 from, engine::Vec2 to, float seconds, std::function<void()> onArrive,
                        bool arriving);
    /// An attacking march keeps its mark as it is.
    void markDirty(bool dirty);
    bool isDirty() const { return m_marchInfo.dirty; }
    bool isAttacking() const { return m_attacking; }

    /// Walks the figures into their places around the target, whose box the projectiles land in.
    void runAttackAction(engine::Node* target, const std::string& attackLayout);

    /// Finds the names of the march's players: from the league's members, else from the server; the callback runs
    /// once all are known. An empty callback cancels.
    void reqNameInfo(NameCallback callback);
    void onSyncNameInfo(const CMSG_SYNC_NAME_INFO& reply);
    /// Opens the march information dialog once the names are known.
    void showMarchInfo();

    /// Set by the map's arrival handling.
    void setEndCheck(EndCheck check) { m_endCheck = std::move(check); }
    const EndCheck& getEndCheck() const { return m_endCheck; }

    const std::vector<MarchModelInfo>& getRows() const { return m_rows; }
    const std::vector<SMarchArmyInfo>& getArmies() const { return m_armies; }
    float getHeading() const { return m_heading; }
    float getFormationRotation() const { return m_rotation; }
    engine::Node* getAttackTarget() const { return m_attackTarget.get(); }
    int getPendingNameQueries() const { return m_pendingNames; }

    /// How many of a hero line's points an army of so many soldiers fills, its hero's included.
    static int figurePointsUsed(int points, uint32_t soldiers);

private:
    void initWidget(const std::string& face, float angle, const ClickCallback& onClick);
    /// The formation's root with the army line turned to the heading, and the hero line to move between its slots.
    struct Formation {
        engine::Ref<engine::Node> root;
        engine::Node* armyLine = nullptr;
        engine::Node* heroLine = nullptr;
        std::vector<engine::Node*> armySlots;
        std::vector<engine::Node*> heroPoints;
    };
    Formation makeFormation();
    void finishFormation(const Formation& formation);
    /// Puts the hero line under an army slot; with a click callback the slot takes taps.
    void useSlot(const Formation& formation, engine::Node* slot);
    /// Where a figure stands for a slot node, in the model layer.
    static engine::Vec2 formationPoint(const engine::Node& point, const engine::Node& root);
    CModel* addFigure(const std::string& file, engine::Vec2 place, const SceneModelInfo& info);
    void onFrameEvent(CModel* figure, const SceneModelInfo* info, const std::string& event);
    void askName(uint64_t playerId);
    void finishNames();

    std::vector<MarchModelInfo> m_rows;
    EndCheck m_endCheck;
    NameCallback m_nameCallback;
    ClickCallback m_onClick;
    int m_pendingNames = 0;
    std::set<uint64_t> m_queried;
    std::vector<SMarchArmyInfo> m_armies;
    engine::Ref<engine::Node> m_attackTarget;
    ModelMarchInfo m_marchInfo;
    engine::Vec2 m_startPoint;
    float m_heading = 0;
    float m_rotation = 0;
    bool m_listening = false;
    bool m_attacking = false;
};
