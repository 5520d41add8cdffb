#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/march/MapDetailCollectBaseUI.h"
#include "map/model/MapResourceModel.h"

/// How long the player's heroes have trained on a training ground and what experience it has brought, for as long
/// as they stay. It closes itself when the stay ends.
class MapDetailTrainUI : public IUniqueDialog<MapDetailTrainUI>, public MapDetailCollectBaseUI {
public:
    struct ShowData {
        MapResourceModel::ResourceSyncInfo field;
    };

    const char* getUIFilePath() const override { return "ui/details_acquisition.csb"; }
    /// Each show replaces what the last one showed.
    void initData(const ShowData& data);
    void CloseSelf() override { closeUI(false); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override
    {
        MapDetailCollectBaseUI::bindController(find, onClick);
    }
};
