#pragma once

#include "map/model/MapBaseModel.h"
#include "net/messages/map.h"

class NodeTreeOrderDrawer;

/// A monster on the world map: its creature turned to a facing, and a plate with its name and level drawn above the
/// other models. The map marks it dead when the server reports its death.
class CMonsterModel : public MapBaseModel {
public:
    using MapBaseModel::MapBaseModel;

    /// `angle` is between tiles, in radians.
    static CMonsterModel* create(engine::ScrollView* scrollView, engine::Node* parent, const SceneModelInfo* info,
                                 const std::string& face, float angle, const ClickCallback& onClick);

    using MapBaseModel::initFromInfo;
    /// Always the info's first model; keeps the creature's tip icon.
    void initFromInfo(const SceneModelInfo* info, const std::string& face, const ClickCallback& onClick,
                      int layoutIndex);
    void initData(const SMonsterSyncInfoBase& record, NodeTreeOrderDrawer* drawer);
    const SMonsterSyncInfoBase& getData() const { return m_record; }
    uint64_t getObjectId() const { return m_record.id; }

    void setDead() { m_dead = true; }
    bool isDead() const { return m_dead; }
    void setNameLayerVisible(bool visible);
    void setNameVisible(bool visible);
    engine::Node* getTipIcon() const { return m_tipIcon; }

    std::string getUIFilePath(int layoutIndex) const override;
    void onNodeLoaded(engine::Node* node) override;

private:
    SMonsterSyncInfoBase m_record;
    bool m_dead = false;
    engine::Node* m_textName = nullptr;
    engine::Node* m_textLevel = nullptr;
    engine::Node* m_layerName = nullptr;
    engine::Node* m_imageName = nullptr;
    engine::Node* m_tipIcon = nullptr;
    bool m_nameHooked = false;
};
