#pragma once

#include "map/model/MapCastleBaseModel.h"
#include "net/messages/map.h"

/// A player's castle on the world map, drawn from its record: the owner's plate, the league's banner, the level and
/// the marks of a shield, a fire, an office or an attack. The map makes a new model for another castle level.
class MapCastleModel : public MapCastleBaseModel {
public:
    using MapCastleBaseModel::MapCastleBaseModel;

    /// Each record redraws the plate, banner and marks from nothing.
    void setData(const SCastleSynInfoBase& record, NodeTreeOrderDrawer* drawer);
    const SCastleSynInfoBase& getData() const { return m_record; }

    std::string getUIFilePath(int layoutIndex) const override;

    /// Where a castle's owner stands to the player.
    enum class Owner { Self, LeagueMember, Other };
    static Owner ownerOf(const SCastleSynInfoBase& record);
    /// The plate's text id and its first argument, the league part: "(EMB)" or empty.
    static std::pair<std::string, std::string> plateOf(const SCastleSynInfoBase& record);
    /// The effect of an office: 1104 + the territory's level, and 1142 for the first office of a level-4 one.
    static int officeEffect(int dominionLevel, int officeType);

protected:
    SCastleSynInfoBase m_record;
};
