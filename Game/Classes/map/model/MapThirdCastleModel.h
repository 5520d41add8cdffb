#pragma once

#include "map/model/MapCastleBaseModel.h"
#include "net/messages/map.h"

/// A castle of one of the leagues that the computer runs. Its NPC row gives the names and the banner, and it is
/// always shielded.
class MapThirdCastleModel : public MapCastleBaseModel {
public:
    using MapCastleBaseModel::MapCastleBaseModel;

    /// A record whose NPC has no row leaves the model as it was.
    void setData(const SThirdForceSynInfoBase& record);
    const SThirdForceSynInfoBase& getData() const { return m_record; }

    std::string getUIFilePath(int layoutIndex) const override;

private:
    SThirdForceSynInfoBase m_record;
};
