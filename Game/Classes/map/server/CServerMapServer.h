#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/reader/LayoutTexts.h"

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// The building of one server on the server map: its number and kingdom name, its king and banner, a highlight on
/// the player's own server, the days left of its first days after opening, and the king's buttons for renaming the
/// kingdom and changing its banner. A tap on the building shows that server on the world map.
class CServerMapServer : public IBaseUIComponent {
public:
    static CServerMapServer* create(int server);
    /// 1 when the building could be filled for the server, 0 when it has no record or no place on the map.
    int refreshUI(int server);

    void onClickChangeCountryName();
    void onClickChangeCountryBanner();
    void onClickChangeServer();

    int getServer() const { return m_server; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showMigrationNote(int64_t openTime);

    /// The name plate that hangs above the building has a layout of its own.
    SimpleCSReader m_plate;
    int m_server = 0;
    engine::Widget* m_pBtnRenamed = nullptr;
    engine::Widget* m_pBtnBanner = nullptr;
    engine::ImageView* m_pImgBuilding = nullptr;
    engine::Node* m_pFileNode_effice = nullptr;
    engine::Text* m_pTextCountry = nullptr;
    engine::Text* m_pTextCountryName = nullptr;
    engine::ImageView* m_pImgFlag = nullptr;
    UITextInfo m_pTextDay;
    UITextInfo m_pTextControl;
};

/// Days left of a server's first `protectionDays` days after its opening: a started day counts whole; negative once
/// they are over.
int64_t migrationDaysLeft(int64_t openTime, int protectionDays, int64_t now);
