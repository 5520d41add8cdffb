#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/march/MapDetailCollectBaseUI.h"
#include "map/model/MapResourceModel.h"

/// What the player's gatherers on a field have gathered and still will, and the heroes' experience meanwhile. It
/// closes itself when the gathering ends.
class MapDetailCollectUI : public IUniqueDialog<MapDetailCollectUI>, public MapDetailCollectBaseUI {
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
