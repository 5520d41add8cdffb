#pragma once

#include "map/model/MapCastleBaseModel.h"
#include "net/messages/map.h"

/// A territory's seat on the world map: its name under its holder's short name, the holder's banner, the level, a
/// count-down while it is built up, its shield with the time left, and the marks of a recent attack and of its state.
class CDominionCastleModel : public MapCastleBaseModel {
public:
    using MapCastleBaseModel::MapCastleBaseModel;

    void setData(const SDominionSynInfoBase& record, NodeTreeOrderDrawer* drawer);
    const SDominionSynInfoBase& getData() const { return m_record; }

    std::string getUIFilePath(int layoutIndex) const override;

    /// The shield's dome, while a shield runs.
    engine::Node* getShieldEffect() const;

private:
    void showBuildUp();
    void showRecentAttack(NodeTreeOrderDrawer* drawer);
    void showShield();
    void replayShield(engine::Node* shield);

    SDominionSynInfoBase m_record;
};
