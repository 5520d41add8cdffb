#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <string>

struct CMSG_SYNC_SERVER_INFO_LIST;

namespace engine {
class Button;
class Text;
class TextField;
} // namespace engine

/// Whether a kingdom name, as filtered, may be sent: 4 to 24 bytes.
bool isKingdomNameLengthAllowed(const std::string& name);

/// The king renames his kingdom for gold. The server answers a change with the server list, which closes the
/// dialog.
class CServerMapChangeCountryName : public IUniqueDialog<CServerMapChangeCountryName> {
public:
    static constexpr int kMaxNameBytes = 24;
    static constexpr int kMinNameBytes = 4;

    CServerMapChangeCountryName();
    ~CServerMapChangeCountryName() override;

    bool isFullScreen() const override { return false; }
    const char* getUIFilePath() const override { return "ui/map_server_country.csb"; }
    UILevel getUILevel() const override { return UILevel::ServerMap; }

    void eventWriteWord();
    void onClickSure();
    void onRevServerChangeSuccess(const CMSG_SYNC_SERVER_INFO_LIST& message);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void showLettersLeft(int left);

    std::string m_countTextId;
    /// The server list counts as the answer only after this dialog has asked for a change.
    bool m_requested = false;
    engine::Text* m_pTextInfo = nullptr;
    engine::TextField* m_pTextField = nullptr;
    engine::Text* m_pTextWord_Count = nullptr;
    engine::Button* m_pBtnGold = nullptr;
    engine::Text* m_pTextGold = nullptr;
};
