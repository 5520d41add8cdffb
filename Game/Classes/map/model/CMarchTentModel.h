#pragma once

#include "base/CallbackOwner.h"
#include "map/model/MapResourceModel.h"

struct CMSG_SYNC_MARCH_ARMY_INFO;

/// An army camped on a tile: the mark of its owner and his name. A tap can fetch its heroes from the server and show
/// them in the march information dialog. The map may replace the model before the answer comes; the answer then
/// finds nobody, since a CallbackOwner's handlers end with it.
class CMarchTentModel : public MapResourceModel, public CallbackOwner {
public:
    using MapResourceModel::MapResourceModel;

    /// Answers 0 in every case.
    int initData(const SStationSynInfoBase& record);
    const SStationSynInfoBase& getStation() const { return m_station; }

    /// One question at a time: a second tap while the server has not answered does nothing.
    void showMarchInfo();
    void onSyncInfo(const CMSG_SYNC_MARCH_ARMY_INFO& reply);
    bool isQuerying() const { return m_querying; }

    std::string getUIFilePath(int layoutIndex) const override;

private:
    SStationSynInfoBase m_station;
    bool m_querying = false;
};
