/*
 * Binds the widgets of a league panel by name and fills them from a league record. The deriving
 * screen calls initBaseInfoUI first, because setLeagueInfo writes through the pointers found
 * there. The territory count comes from the league manager instead of the record, so it has its
 * own refresh, run at binding and again whenever the logic state notifies. An edited notice goes
 * from the host's input box to the label and then to the league manager.
 */
#include "UI/league/LeagueBaseInfoUI.h"

#include "Engine/widgets/Text.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/effects/IEffect.h"
#include "UI/framework/reader/LayoutTexts.h"
#include "app/host/InputBox.h"
#include "base/Formatting.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/CLanguageConfig.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CLogicStateManager.h"

using namespace engine;

namespace {

/// The title of the notice editor: the caption of the first panel bound, kept for the whole run.
std::string& editorTitle()
{
    static std::string title;
    return title;
}

// Whether the label exists and its own text id has an entry in the text table. Callers ask this
// before fillText, so a label without a format keeps what it shows.
bool hasFormat(const Node* label)
{
    return label && TextConfigManager::singleton()->tryGetConfig(ownTextId(label).view()) != nullptr;
}

} // namespace

LeagueBaseInfoUI::~LeagueBaseInfoUI()
{
    // The registration is keyed by the address of m_owner, so the same address removes it. Its
    // callback holds this and must not outlive the panel.
    CLogicStateManager::singleton()->unRegListener(&m_owner);
}

void LeagueBaseInfoUI::initBaseInfoUI(const Finder& find, const BindByName& onClick)
{
    find(m_pTextGuild_Name, "m_pTextGuild_Name");
    find(m_pTextPresident, "m_pTextPresident");
    find(m_pTextCountry_Name, "m_pTextCountry_Name");
    find(m_pTextPopulation_num, "m_pTextPopulation_num");
    find(m_pTextAtk, "m_pTextAtk");
    // Layouts name the banner's holder in one of two ways. The first name is looked up as
    // optional, and the second is tried only when it is absent.
    m_banner = find.optional<Node>("m_pImageBanner");
    if (!m_banner)
        m_banner = find.get<Node>("m_pImageMark");
    // Only an empty title is filled, so a later panel does not replace the caption already kept.
    if (auto* caption = find.get<Text>("m_pTextDeclaration"); caption && editorTitle().empty())
        editorTitle() = shownText(caption);
    find(m_pTextDeclaration_info, "m_pTextDeclaration_info");
    // A layout may leave this widget out; the panel then shows the notice but offers no way to
    // edit it.
    m_pLayerModify = find.optional<Widget>("m_pLayerModify");
    find(m_pTextTerritory_Num, "m_pTextTerritory_Num");
    if (m_pLayerModify)
        onClick("m_pLayerModify", [this] { editNotice(); });
    updateDominionNumber();
    CLogicStateManager::singleton()->regListener(&m_owner, [this] { updateDominionNumber(); });
}

void LeagueBaseInfoUI::setLeagueInfo(const SLeagueInfo& league)
{
    if (hasFormat(m_pTextPresident))
        fillText(m_pTextPresident, league.leaderName);
    if (hasFormat(m_pTextGuild_Name))
        fillText(m_pTextGuild_Name, league.shortName, league.name);
    // A language id with no row in the table leaves the label as it was.
    if (const LanguageData* row =
            CLanguageConfig::singleton()->getLanguageInfo(static_cast<E_LANGUAGE_TYPE>(league.language)))
        setString(m_pTextCountry_Name, TextConfigManager::singleton()->getText(row->name));
    if (hasFormat(m_pTextPopulation_num))
        fillText(m_pTextPopulation_num, league.memberCount, league.memberLimit);
    if (hasFormat(m_pTextAtk))
        fillText(m_pTextAtk, FormateNumber(static_cast<uint64_t>(league.power)));
    if (m_banner) {
        // The banner effect is added as a child, so the former one has to go first or a second
        // call would stack two banners.
        m_banner->removeAllChildren();
        IEffect::createFromID(LeagueConfigManager::singleton()->getFlagEffID(static_cast<int>(league.banner)),
                              m_banner);
    }
    setString(m_pTextDeclaration_info, league.notice);
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    // Editing needs both conditions: the record shown is the player's own league, and the player
    // holds the right to edit its declaration.
    safeVisible(m_pLayerModify,
                league.id == manager.getLeagueId() && manager.hasPermission(ELeagueQualityType::EditDeclaration));
}

void LeagueBaseInfoUI::updateDominionNumber()
{
    if (!hasFormat(m_pTextTerritory_Num))
        return;
    const LeagueDataManager& manager = *LeagueDataManager::singleton();
    fillText(m_pTextTerritory_Num, manager.getDominionCount(), manager.getMaxDominionCount());
}

void LeagueBaseInfoUI::editNotice()
{
    const TextConfigManager& texts = *TextConfigManager::singleton();
    const std::vector<std::string> buttons = {texts.getText("ui_msg_btn_confirm").AsStdString(),
                                              texts.getText("ui_msg_btn_cancel").AsStdString()};
    // The answer may come after the panel is gone, so the callback goes through m_owner.guarded
    // instead of being passed bare.
    PlatformShowSimpleInputBox(shownText(m_pTextDeclaration_info), editorTitle(), "", buttons,
                               m_owner.guarded([this](int button, const std::string& text) {
                                   // The number is the index in the buttons list: 0 is confirm and
                                   // 1 is cancel, so the order of that list matters.
                                   if (button != 0)
                                       return;
                                   // The label takes the new text at once, without waiting for the
                                   // league manager to report the change.
                                   setString(m_pTextDeclaration_info, text);
                                   LeagueDataManager::singleton()->reqSendNotice(text);
                               }));
}
