#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/role/ProfileLeagueBlock.h"
#include "net/messages/player.h"

#include <string>

class COtherRoleAttrCell;
namespace engine {
class Button;
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Another player's card, filled from the record its show hands it: name and kingdom, portraits, level, power,
/// league, office, language, VIP, trophies and eleven statistics. Its buttons open the player's league, write to
/// them, copy their name, block them in chat and invite them into the own league; each reads the record when
/// tapped.
class CRoleOther : public IUniqueDialog<CRoleOther> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/roles_system_2.csb";

    struct ShowData {
        /// The server's record of the player, as `CUserManager::getOtherAttr` keeps it too.
        OtherAttr player;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const ShowData& data);

    /// Draws the card from the record it was shown with.
    void updateUI();
    void onBtnLeague();
    void onBtnMessage();
    void onBtnCopy();
    void onBtnShield();
    void onBtnInviteLeague();

    COtherRoleAttrCell* getAttrCell() const { return m_attrCell; }
    engine::Button* getInviteButton() const { return m_pBtnCancel; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void showLeague();
    /// After the invitation's confirm box; the card open then may show someone else.
    static void onInviteConfirmed(uint64_t playerId);

    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextInfo = nullptr;
    /// The player's Town Hall level ("m_pTextHeroLv") and big portrait ("m_pImgHero").
    engine::Text* m_townHallLevel = nullptr;
    engine::ImageView* m_lordPortrait = nullptr;
    engine::ImageView* m_pHerohead = nullptr;
    engine::Button* m_pBtnLeague = nullptr;
    engine::Text* m_pTextPower = nullptr;
    engine::Text* m_pTextLanguage = nullptr;
    engine::Button* m_pBtnCancel = nullptr;
    engine::Node* m_pNodeVipEffect = nullptr;
    engine::Text* m_pTextTrophy = nullptr;
    std::string m_nameTextId;
    std::string m_levelTextId;
    ProfileLeagueBlock m_league;
    std::string m_powerTextId;
    std::string m_languageTextId;
    std::string m_trophyTextId;
    OtherAttr m_player;
    /// Held by the list view; none when the layout has no list.
    COtherRoleAttrCell* m_attrCell = nullptr;
};
