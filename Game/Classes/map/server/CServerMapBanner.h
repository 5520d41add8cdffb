#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <array>
#include <string>

struct CMSG_SYNC_SERVER_INFO_LIST;

namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// The banner dialog shows the banners in rows of five: rows for `banners` banners, 0 for none.
int bannerRowCount(int banners);
/// How many banners a row (from 1) shows.
int bannersInRow(int row, int banners);

/// The king picks a new banner for his kingdom from the banner table, in rows of five, and pays its price in gold.
/// The server answers a change with the server list, which closes the dialog.
class CServerMapBanner : public IUniqueDialog<CServerMapBanner> {
public:
    /// The kingdom whose banner changes; taken only when the dialog is created.
    struct ShowData {
        int serverId = 0;
    };

    CServerMapBanner();
    ~CServerMapBanner() override;

    const char* getUIFilePath() const override { return "ui/map_server_banner.csb"; }
    UILevel getUILevel() const override { return UILevel::ServerMap; }

    void handleCustomData(const ShowData& data) { m_serverId = data.serverId; }
    /// A show while the dialog is open keeps its kingdom and its choice.
    void initData(const ShowData&) {}

    void createListView();
    void setBannerID(int bannerId, int row, int slot);
    void onClickChangeBanner();
    void onRevServerChangeSuccess(const CMSG_SYNC_SERVER_INFO_LIST& message);
    void setChangeButtonGray(bool gray);

    int getChosenBanner() const { return m_bannerId; }
    int getServerId() const { return m_serverId; }
    engine::ListView* getListView() const { return m_pListView; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void showCost(const SSString& cost);

    std::string m_costTextId;
    int m_bannerId = 0;
    int m_rowCount = 0;
    int m_chosenRow = 0;
    unsigned m_chosenSlot = 0;
    int m_serverId = 0;
    /// The server list counts as the answer only after this dialog has asked for a change.
    bool m_requested = false;
    engine::Text* m_pTextInfo = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Button* m_pBtnGold = nullptr;
    engine::Text* m_pTextGold = nullptr;
};

/// One row of up to five banners in the banner dialog; a tap picks one.
class CServerMapBannerCell : public IBaseUIComponent {
public:
    static CServerMapBannerCell* createCell();

    void initData(unsigned row, int serverId);
    void onChoiceBanner(unsigned slot);
    /// Switches the selection frame of a slot.
    void setBannerVisibal(unsigned slot);

    bool isFrameShown(unsigned slot) const { return slot >= 1 && slot <= 5 && m_frameShown[slot - 1]; }
    int getBannerCount() const { return m_count; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::ImageView*, 5> m_images{};
    std::array<engine::ImageView*, 5> m_frames{};
    std::array<bool, 5> m_frameShown{};
    unsigned m_row = 0;
    int m_count = 0;
    int m_currentBanner = 0;
};
