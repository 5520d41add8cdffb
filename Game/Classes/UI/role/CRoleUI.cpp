/*
 * Draws the main player's own profile and keeps it up to date through listener callbacks.
 * initControls first draws what the client already holds, and onMainPlayerDetail later adds the
 * statistics cell and redraws with updateUI(true). From then on updateUI(false) has no effect,
 * while changes of energy, trophies, portrait and name redraw just their own part. The constructor
 * and destructor pair the registration with CUserManager. The VIP badge function here also serves
 * CRoleOther.
 */
#include "UI/role/CRoleUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/LoadingBar.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/help/CHelpUI.h"
#include "UI/role/CRoleAttrCell.h"
#include "UI/role/CRoleHeadSelect.h"
#include "UI/role/ChangeRoleNameUI.h"
#include "UI/role/RoleAttrRows.h"
#include "UI/shop/resource/CIndependentShopListUI.h"
#include "app/settings/CSystemEnvironment.h"
#include "app/windows/CLoadingManager.h"
#include "config/display/CLordHeadConfig.h"
#include "config/settings/CGlobalConfig.h"
#include "config/shop/CVipCfg.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/city/CBuildingDataManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

using namespace engine;

namespace {

// Marks the badge among the holder's children, so that showVipEffect can tell whether one is
// there.
constexpr int kVipBadgeTag = 1154815;
/// The stand-alone shop of energy items.
constexpr int32_t kEnergyShop = 19;
/// Where the own statistics hold the power and the energy of their time.
constexpr size_t kPowerNumber = 2;
constexpr size_t kEnergyNumber = 3;

} // namespace

// A badge already in the holder stays, even for another level: after a call with 3, a call with 5
// still shows 3. A caller that needs the new level clears the holder first, as
// CRoleOther::updateUI does. A level without a row, or an effect that cannot be created, leaves
// the holder without a badge.
void showVipEffect(int64_t vipLevel, Node* holder)
{
    if (!holder || holder->getChildByTag(kVipBadgeTag))
        return;
    const Vip_Cfg_Info* const row = CVipCfg::singleton()->getVipCfgInfo(static_cast<int>(vipLevel));
    if (!row)
        return;
    IEffect* const badge = IEffect::createFromID(row->Effect, holder);
    if (!badge)
        return;
    // The tag is what makes the next call for this holder return early.
    badge->setTag(kVipBadgeTag);
    setText(badge->findController<Text>("m_pTextVip"), row->Txt, vipLevel);
}

CRoleUI::CRoleUI()
{
    CUserManager* const users = CUserManager::singleton();
    // The check keeps this dialog from being registered twice.
    if (!users->hasListener(this))
        users->RegListener(this);
}

CRoleUI::~CRoleUI()
{
    // The manager was given a pointer to this dialog, so it has to be withdrawn before the object
    // is gone.
    CUserManager::singleton()->UnRegListener(this);
}

void CRoleUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* label :
         {"m_pTextLoard", "m_pTextPhy", "m_pTextAlliance_Non", "m_pTextOffice_Non", "m_pTextOfficeAttack"})
        fillText(find.optional<Text>(label));
    find(m_pTextInfo, "m_pTextInfo");
    find(m_pListView, "m_pListView");
    find(m_pTextPower, "m_pTextPower");
    find(m_energy, "m_pTextPhy_num");
    find(m_energyMax, "m_pTextPhy_next");
    find(m_pLoadingBarPhy, "m_pLoadingBarPhy");
    find(m_lordPortrait, "m_pImgHero");
    find(m_pHerohead, "m_pHerohead");
    find(m_townHallLevel, "m_pTextHeroLv");
    find(m_pTextLanguage, "m_pTextLanguage");
    find(m_pNodeVipEffect, "m_pNodeVipEffect");
    m_league.bind(find);
    find(m_pTextTrophy, "m_pTextTrophy");

    // Each later draw formats its number into the text of the id kept here, so these lines come
    // before initControls draws.
    m_powerTextId = savedTextId(m_pTextPower);
    m_energyTextId = savedTextId(m_energy);
    m_energyMaxTextId = savedTextId(m_energyMax);
    m_languageTextId = savedTextId(m_pTextLanguage);
    m_trophyTextId = saveString(m_pTextTrophy).AsStdString();

    onClick("m_pBtnHero", [this] { onBtnHeadSelect(); });
    onClick("m_pLayerRenamed", [] { ChangeRoleNameUI::showUI(false); });
    onClick("m_pBtnProHelp", [this] { onHelpClicked(); });
    onClick("m_pBtnAdd", [this] { onClickEntryAdd(); });
}

void CRoleUI::initControls()
{
    fillText(m_pTextInfo);
    updateRoleName();
    // Draws power and energy from the record at hand. Passing false leaves m_detailShown unset, so
    // the detailed reply can still follow.
    updateUI(false);
    // Ties the list to the message with the extra attributes, since the list has no rows until
    // onMainPlayerDetail adds them.
    if (m_pListView)
        CLoadingManager::singleton()->addListener(m_pListView, CMSG_SYN_MYSELF_EXTRA_ATTRIBUTE::kId);
    updateHead();
    // The steps above cope with a missing player themselves. The rest is left undrawn without one.
    PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    showLeague();
    if (const LanguageData* language =
            CLanguageConfig::singleton()->getLanguageInfo(CSystemEnvironment::singleton()->getCurLanguage()))
        setText(m_pTextLanguage, m_languageTextId, tableText(language->name));
    setText(m_townHallLevel, "lord_info_my_lv",
            CBuildingDataManager::singleton()->getHighestLvl(BuildingType::TownHall));
    if (m_pNodeVipEffect)
        showVipEffect(player->getValue(AttributeNumber::VipLevel), m_pNodeVipEffect);
    showTrophies();
}

// Membership is decided by finding the own id among the league's members. No player and no
// matching row both count as being without a league, and then only showMembership takes effect.
void CRoleUI::showLeague()
{
    const PlayerUser* const player = GetMainPlayer();
    const LeagueDataManager& league = *LeagueDataManager::getInstance();
    const SLeagueMemberSynInfo* const self =
        player ? findRow(league.getAllMembers(), static_cast<uint64_t>(player->getJovID())) : nullptr;
    const bool inLeague = self != nullptr;
    m_league.showMembership(inLeague);
    if (!inLeague)
        return;

    const SLeagueInfo& info = league.getLeagueInfo();
    if (m_league.name) {
        const TextInfo& style = TextConfigManager::singleton()->getConfig(savedTextId(m_league.name));
        // The short name goes in brackets before the full one: "ABC" and "Wolves" become
        // "(ABC)Wolves". The result is drawn in the style of the layout's text entry.
        setStyledText(m_league.name, style, SSStringForUI("({1}){2}").format(info.shortName, info.name));
    }
    m_league.showFlag(static_cast<int>(info.banner));
    // The office is read from the own member row, while name, flag and figure come from the league
    // itself.
    m_league.showOffice(static_cast<int32_t>(self->dominionId), static_cast<int32_t>(self->placeId));
    m_league.showFigure(info.power);
}

void CRoleUI::showTrophies()
{
    const PlayerUser* const player = GetMainPlayer();
    if (player && m_pTextTrophy)
        setText(m_pTextTrophy, m_trophyTextId, player->getValue(AttributeNumber::Trophies));
}

void CRoleUI::updateRoleName()
{
    if (!m_pTextInfo)
        return;
    if (const PlayerUser* const player = GetMainPlayer())
        setString(m_pTextInfo, player->getName());
    // This also runs without a player, on whatever text the label holds.
    runShowLongTextAction(m_pTextInfo);
}

// Draws power, energy and statistics from the stored record. A forced call always draws and sets
// m_detailShown; an unforced one draws only until then. For example false, true, false draws
// twice, and the last call returns at once.
void CRoleUI::updateUI(bool force)
{
    if (!force && m_detailShown)
        return;
    m_detailShown = force;
    const MyAttr& record = CUserManager::singleton()->getMyAttrData();
    setText(m_pTextPower, m_powerTextId, ownStatistic(record, kPowerNumber));
    const int32_t maximum = CGlobalConfig::singleton()->getMaxVigour();
    const uint32_t energy = ownStatistic(record, kEnergyNumber);
    setText(m_energy, m_energyTextId, energy);
    setText(m_energyMax, m_energyMaxTextId, maximum);
    if (m_pLoadingBarPhy)
        m_pLoadingBarPhy->setPercent(energyPercent(energy, maximum));
    // The cell does not exist before the first onMainPlayerDetail, so earlier draws skip it.
    if (m_attrCell)
        m_attrCell->updateUI(record);
}

// Takes the energy from the player's live attribute, not from the record that updateUI reads. Only
// the number and the bar change; the text of the maximum stays.
void CRoleUI::updateEnergy()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    const int64_t value = player->getValue(AttributeNumber::Energy);
    const int32_t maximum = CGlobalConfig::singleton()->getMaxVigour();
    setText(m_energy, m_energyTextId, value);
    if (m_pLoadingBarPhy)
        m_pLoadingBarPhy->setPercent(energyPercent(value, maximum));
}

void CRoleUI::updateHead()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    const LordHeadInfo* const row =
        CLordHeadConfig::singleton()->getHeadInfo(static_cast<int>(player->getValue(AttributeNumber::HeadId)));
    // An unknown head id keeps the pictures that are shown.
    if (!row)
        return;
    setPicture(m_lordPortrait, row->bigIcon);
    setPicture(m_pHerohead, row->smallIcon);
}

void CRoleUI::onMainPlayerAttrChange(AttributeNumber attribute)
{
    // The base class handles the change first, then the three attributes below redraw their own
    // part. Others redraw nothing here.
    IUniqueDialog::onMainPlayerAttrChange(attribute);
    switch (attribute) {
    case AttributeNumber::Energy:
        return updateEnergy();
    case AttributeNumber::Trophies:
        return showTrophies();
    case AttributeNumber::HeadId:
        return updateHead();
    default:
        return;
    }
}

void CRoleUI::onMainPlayerNameChange()
{
    updateRoleName();
}

void CRoleUI::onMainPlayerDetail()
{
    // Without a list to hold it the statistics are not kept at all.
    if (!m_attrCell && m_pListView) {
        // The cell is added before updateUI(true), so the same call also fills it. Later replies
        // reuse it.
        m_attrCell = CRoleAttrCell::create();
        m_pListView->pushBackItem(m_attrCell);
    }
    updateUI(true);
}

void CRoleUI::onBtnHeadSelect()
{
    CRoleHeadSelect::showUI(false);
}

void CRoleUI::onHelpClicked()
{
    const PlayerUser* const player = GetMainPlayer();
    if (!player)
        return;
    // The configured VigourTime is the base, and getTimeSpeed works out the player's own duration
    // from it with the EnergyRecovery effect. The result is the help text's only argument.
    const unsigned duration =
        player->getTimeSpeed(EffectType::EnergyRecovery, static_cast<unsigned>(CGlobalConfig::singleton()->VigourTime));
    CHelpUI::showUI(false, {.keys = "build_jlhelp_text", .arguments = {SSString::of(duration)}});
}

void CRoleUI::onClickEntryAdd()
{
    CIndependentShopListUI::showUI(false, {.shopKind = kEnergyShop});
}
