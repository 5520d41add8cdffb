/*
 * Runs the territory colour row from two server answers. The rank answer brings the league's rank
 * and the holder of each colour, and unlocks the slots; the set-colour answer reports how a change
 * went. Colours are numbered from 1 in the order of m_slots, and 0 means no colour. m_own is the
 * league's colour as last reported and m_selected the one picked here; updateSelectInfo draws the
 * marks from both and offers the settings button only while they differ. Each handler is
 * registered before its request is sent and removed once its answer has come.
 */
#include "UI/league/LeagueInfoChangeCellDominionColor.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/trend/CWorldTrendUI.h"
#include "UI/framework/PriceColour.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/messagebox/CMessageBoxMgr.h"
#include "UI/framework/messagebox/GoldSpend.h"
#include "UI/framework/tips/CSystemTip.h"
#include "UI/league/LeagueRules.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"
#include "map/province/ProvinceMap.h"
#include "net/MessageSubject.h"
#include "net/messages/league.h"

using namespace engine;

namespace {

constexpr uint32_t kTopRanks = 5;
constexpr Color kCannotPay{224, 80, 60, 255};

bool holdsTerritory()
{
    return LeagueDataManager::singleton()->getDominionCount() != 0;
}

} // namespace

LeagueInfoChangeCellDominionColor::~LeagueInfoChangeCellDominionColor()
{
    // The row can go while an answer is still on its way, so the handlers registered under this
    // must go with it.
    MessageSubject::singleton()->unregisterListener(this);
}

void LeagueInfoChangeCellDominionColor::bindCellCtrl(const Finder& find, const BindByName& onClick)
{
    find(m_preview, "m_pButtonPreview");
    find(m_settings, "m_pButtonSettings");
    find(m_costPanel, "m_pLayerSettingCost");
    find(m_gold, "m_pTextGold");
    const NumberValue& cost = *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeColor);
    fillText(m_gold, cost.second);
    for (const char* caption : {"m_pTextView_ranking", "Text_28", "Text_26"})
        find.get<Text>(caption);
    find(m_settingsCaption, "Text_25");
    m_power = findTextController("m_pTextPower_text");
    // Until the rank arrives the label shows its format with nothing filled in.
    if (m_power.label)
        setString(m_power.label, m_power.filled(""));

    // The layout decides how many colours there are: slots are read from 1 upwards until one of
    // the three widgets is missing. A gap in the numbering therefore ends the list, and slot n
    // always lands at index n - 1.
    for (int n = 1;; ++n) {
        const std::string suffix = std::to_string(n);
        Slot slot{find.optional<Widget>("m_pImage_color_" + suffix), find.optional<Node>("m_pImage_unused_" + suffix),
                  find.optional<Node>("m_pImage_sure_" + suffix)};
        if (!slot.color || !slot.taken || !slot.chosen)
            break;
        slot.color->onClick([this, widget = slot.color] { onCellClicked(widget); });
        // Taps stay off until the rank answer tells which colours are held; before that a held
        // colour would look free.
        slot.color->setEnabled(false);
        safeVisible(slot.taken, false);
        safeVisible(slot.chosen, false);
        m_slots.push_back(slot);
    }

    onClick("m_pButtonDonate", [this] { onRanking(); });
    onClick("m_pButtonPreview", [this] { onPreview(); });
    onClick("m_pButtonSettings", [this] { onSettings(); });
    if (m_preview)
        m_preview->setEnabled(false);
    safeVisible(m_settings, false);
    safeVisible(m_costPanel, false);
    // A league without territory has nothing to preview, and nothing later in this class shows the
    // button again.
    if (!holdsTerritory())
        safeVisible(m_preview, false);
    requestRank();
}

// Asks for the rank and the colour holders, at binding and again after each set-colour request.
// The handler goes in first so that it is there when the answer comes.
void LeagueInfoChangeCellDominionColor::requestRank()
{
    MessageSubject::singleton()->registerListener(this, &LeagueInfoChangeCellDominionColor::onMsgSync);
    sendMessage(CMSG_LEAGUE_RANK_REQUEST{});
}

void LeagueInfoChangeCellDominionColor::onMsgSync(const CMSG_LEAGUE_RANK_RESPONSE& message)
{
    // Rank 0 stands for a league without a rank and gets its own text in place of a number.
    if (message.rank != 0) {
        if (m_power.label)
            setString(m_power.label, m_power.filled(message.rank));
    } else {
        setText(m_power.label, "rank_of_power_no_number");
    }
    // Ranks 1 to 5 pass. The lower bound matters, because an unranked league's 0 would otherwise
    // count as the best.
    m_topFive = message.rank >= 1 && message.rank <= kTopRanks;
    // The answer lists the holders in full, so both results are built anew. The league's own
    // colour also becomes the selection, replacing any pick not yet reported as set. If the league
    // holds none, m_own is 0 and the earlier pick stays.
    m_taken.clear();
    m_own = 0;
    const uint64_t ownLeague = LeagueDataManager::singleton()->getLeagueId();
    for (const auto& [color, league] : message.colorHolders) {
        if (league == ownLeague)
            m_own = m_selected = color;
        else
            m_taken.insert(color);
    }
    setText(m_settingsCaption, m_own != 0 ? "guild_flag_btn_ok" : "guild_info_declaration_save");
    for (const Slot& slot : m_slots)
        slot.color->setEnabled(true);
    if (holdsTerritory() && m_preview)
        m_preview->setEnabled(true);
    updateSelectInfo();
    // Only the rank's own handler ends here: a set-colour result still on its way keeps its handler.
    MessageSubject::singleton()->registerListener(CMSG_LEAGUE_RANK_RESPONSE::kId, this, nullptr);
}

// Redraws the marks and the settings controls from m_taken, m_own and m_selected, so it has to
// follow each change to them. The league's own colour is not in m_taken: with own 3 and selected
// 5, slot 5 shows as chosen and slot 3 shows as free.
void LeagueInfoChangeCellDominionColor::updateSelectInfo()
{
    for (size_t i = 0; i < m_slots.size(); ++i) {
        const auto color = static_cast<uint32_t>(i + 1);
        const bool chosen = color == m_selected;
        safeVisible(m_slots[i].taken, !chosen && m_taken.contains(color));
        safeVisible(m_slots[i].chosen, chosen);
    }
    // Giving up a colour counts as a change too: with own 3 and selected 0 the button appears, and
    // onSettings sends 0. With both at 0 it stays hidden.
    const bool same = m_selected == m_own;
    safeVisible(m_settings, !same);
    safeVisible(m_costPanel, !same);
    if (!same) {
        const NumberValue& cost = *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeColor);
        showPriceColour(m_gold, static_cast<AttributeNumber>(cost.first), cost.second, kCannotPay);
    }
}

void LeagueInfoChangeCellDominionColor::onCellClicked(Widget* widget)
{
    if (!holdsTerritory()) {
        CSystemTip::showTid("system_prompt_no_permissions");
        return;
    }
    for (size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i].color != widget)
            continue;
        // The slot's state is read back from the marks updateSelectInfo drew. A tap on the chosen
        // slot clears the choice, a free slot becomes the choice, and one held by another league
        // only brings a tip.
        if (m_slots[i].chosen->isVisible()) {
            m_selected = 0;
        } else if (!m_slots[i].taken->isVisible()) {
            m_selected = static_cast<uint32_t>(i + 1);
        } else {
            CSystemTip::showTid("system_prompt_no_fail");
            return;
        }
        break;
    }
    updateSelectInfo();
}

const GoldAsk kDominionColourShort{
    "league: dominion colour short of its price",
    {.textId = "ui_msg_nocost", .buttonId = "confirm_button_text", .askWhenFree = true, .layoutTitleWithPrice = true}};

void LeagueInfoChangeCellDominionColor::onSettings()
{
    // Any league with territory can pick and preview a colour; the rank is checked only here, when
    // the colour is to be set.
    if (!m_topFive) {
        CSystemTip::showTid("system_prompt_no_permissions");
        return;
    }
    const NumberValue& cost = *LeagueConfigManager::singleton()->changeCost(ELeagueQualityType::ChangeColor);
    if (!canPay(cost)) {
        // The callback does nothing, so the question about gold sends no colour request, and the
        // pick stays for another press.
        askToSpendGold(kDominionColourShort, {.gold = cost.second}, [] {});
        return;
    }
    MessageSubject::singleton()->registerListener(this, &LeagueInfoChangeCellDominionColor::onMsgResult);
    CMSG_LEAGUE_SET_COLOR_REQUEST request;
    request.colorId = m_selected;
    sendMessage(request);
    // Both buttons are held while the request is out, so a second press cannot send it again.
    // onMsgResult frees the settings button.
    if (m_preview)
        m_preview->setEnabled(false);
    if (m_settings)
        m_settings->setEnabled(false);
    // The holders are asked for again after the set request, so the marks follow from the server's
    // list and not from the pick.
    requestRank();
}

void LeagueInfoChangeCellDominionColor::onMsgResult(const CMSG_LEAGUE_SET_COLOR_RETURN& message)
{
    using Result = CMSG_LEAGUE_SET_COLOR_RETURN::Result;
    switch (message.result) {
    case Result::Done:
        CSystemTip::showTid("system_prompt_color_success");
        break;
    case Result::NotPermitted:
        CSystemTip::showTid("system_prompt_no_permissions");
        break;
    case Result::Failed:
        CSystemTip::showTid("system_prompt_no_fail");
        break;
    }
    // The buttons come back whatever the result, so the player can try again after a refusal.
    if (m_preview)
        m_preview->setEnabled(true);
    if (m_settings)
        m_settings->setEnabled(true);
    safeVisible(m_costPanel, false);
    // The handler serves one answer, and onSettings registers it anew for the next request.
    // Removing it by message id leaves a waiting rank handler in place.
    MessageSubject::singleton()->registerListener(CMSG_LEAGUE_SET_COLOR_RETURN::kId, this, nullptr);
}

void LeagueInfoChangeCellDominionColor::onPreview()
{
    // The map gets the picked colour, set or not; 0 goes along when none is picked.
    ProvinceMap::showUI(false, {.storyFlag = 0, .previewColor = static_cast<int32_t>(m_selected)});
}

void LeagueInfoChangeCellDominionColor::onRanking()
{
    // Opens the ranking on its forces tab and jumps to the player's league once the rows are
    // there. The position in the list is the row to jump to; a league that is not listed causes no
    // jump. The callback captures nothing, so it does not depend on this row still being open.
    CWorldTrendUI::showUI(false, {.tab = CWorldTrendUI::Tab::Forces,
                                  .onRankData = [](CWorldTrendUI& trend, std::vector<LeagueForce>& forces) {
                                      const uint64_t own = LeagueDataManager::singleton()->getLeagueId();
                                      for (size_t row = 0; row < forces.size(); ++row) {
                                          if (forces[row].forceId == own) {
                                              trend.jumpToCell(static_cast<unsigned>(row));
                                              return;
                                          }
                                      }
                                  }});
}
