#pragma once

#include "map/model/MapBaseModel.h"
#include "net/messages/map.h"

/// A resource field on the world map: its model, its level, and a mark of who gathers there (the player, a league
/// mate or anybody else). Tents use it too.
class MapResourceModel : public MapBaseModel {
public:
    struct ResourceSyncInfo : SResourceSyncInfoBase {
        /// When the record came, on the local millisecond clock.
        uint32_t syncTime = 0;
    };

    /// Who gathers on a field, as its mark shows.
    enum ArrayType { None = 0, Own = 1, LeagueMember = 2, Other = 3 };

    using MapBaseModel::MapBaseModel;

    /// Shows the record; true when its gatherer or gathering speed differs from the one shown before.
    bool initData(const SResourceSyncInfoBase& record);
    const ResourceSyncInfo& getData() const { return m_record; }
    /// The resource's icon; empty when its row or the icon is missing.
    std::string getIcon() const;
    /// The amount that the field's menu shows.
    int getResourceCount() const { return static_cast<int>(m_record.amount); }
    /// Shows one of the three marks; any other value hides all.
    void setArrayType(int type);
    static ArrayType arrayTypeOf(uint64_t occupantId);

    std::string getUIFilePath(int layoutIndex) const override;
    void onNodeLoaded(engine::Node* node) override;

protected:
    ResourceSyncInfo m_record;
    engine::Node* m_ownMarker = nullptr;
    engine::Node* m_otherMarker = nullptr;
    engine::Node* m_memberMarker = nullptr;
    engine::Node* m_imgLevel = nullptr;
    engine::Node* m_layerName = nullptr;
    engine::Node* m_bannerNode = nullptr;
    engine::Node* m_textLevel = nullptr;
    engine::Node* m_textName = nullptr;
};
