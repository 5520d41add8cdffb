#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/role/ProfileLeagueBlock.h"

#include <string>

class CRoleAttrCell;
namespace engine {
class ImageView;
class ListView;
class LoadingBar;
class Text;
} // namespace engine

/// Puts the badge of a VIP level into a holder once; a holder that already has it is left alone.
void showVipEffect(int64_t vipLevel, engine::Node* holder);

/// The player's own lord: name, portraits, power, energy, league, office, language, VIP, trophies, the main hall's
/// level and the list of statistics, which comes with the server's reply to the profile's request. It opens the
/// portrait choice and the rename, and follows the player's changes while it is open.
class CRoleUI : public IUniqueDialog<CRoleUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/roles_system.csb";

    CRoleUI();
    ~CRoleUI() override;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    void updateRoleName();
    void updateUI(bool force);
    void updateHead();
    void updateEnergy();

    using IUniqueDialog::onMainPlayerAttrChange;
    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void onMainPlayerDetail() override;
    void onMainPlayerNameChange() override;

    void onBtnHeadSelect();
    void onHelpClicked();
    void onClickEntryAdd();

    CRoleAttrCell* getAttrCell() const { return m_attrCell; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void showLeague();
    void showTrophies();

    engine::Text* m_pTextInfo = nullptr;
    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextPower = nullptr;
    /// The lord's energy and its most ("m_pTextPhy_num", "m_pTextPhy_next" in the layout).
    engine::Text* m_energy = nullptr;
    engine::Text* m_energyMax = nullptr;
    engine::LoadingBar* m_pLoadingBarPhy = nullptr;
    /// The lord's big portrait ("m_pImgHero").
    engine::ImageView* m_lordPortrait = nullptr;
    engine::ImageView* m_pHerohead = nullptr;
    /// The Town Hall's level, which is the lord's ("m_pTextHeroLv").
    engine::Text* m_townHallLevel = nullptr;
    engine::Text* m_pTextLanguage = nullptr;
    engine::Node* m_pNodeVipEffect = nullptr;
    engine::Text* m_pTextTrophy = nullptr;
    ProfileLeagueBlock m_league;
    std::string m_powerTextId;
    std::string m_energyTextId;
    std::string m_energyMaxTextId;
    std::string m_languageTextId;
    std::string m_trophyTextId;
    /// Made with the first statistics while the dialog is open, and then held by the list view.
    CRoleAttrCell* m_attrCell = nullptr;
    bool m_detailShown = false;
};
