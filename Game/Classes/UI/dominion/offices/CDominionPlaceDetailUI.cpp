/*
 * Shows the details of one office below its row: its effects, its cool-down and the buttons that
 * fit its state. showInfo() takes everything from the given cell and remembers it weakly, so the
 * buttons do nothing for a cell that has gone, apart from the grant button, which passes the
 * target on as it is. Recall and chat go back to the cell, while a grant opens the member picker
 * with the cell as target. Gray buttons still answer a tap, with a tip that tells why the action
 * is refused.
 */
#include "UI/dominion/offices/CDominionPlaceDetailUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/Button.h"
#include "Engine/widgets/ListView.h"
#include "Engine/widgets/Text.h"
#include "UI/dominion/offices/CDominionLeagueMemberUI.h"
#include "UI/dominion/offices/CDominionPlaceCell.h"
#include "UI/dominion/offices/CDominionPlaceEffectUI.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/actions/CTimeTextCounterAction.h"
#include "UI/framework/tips/CSystemTip.h"
#include "base/Countdown.h"
#include "base/SSTimer.h"
#include "config/buff/CBuffEffect.h"
#include "config/dominion/CDominionPlaceConfig.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/dominion/CDominionMemberManager.h"
#include "data/league/LeagueDataManager.h"
#include "data/player/CUserManager.h"
#include "data/player/PlayerUser.h"

namespace {

constexpr unsigned kCountdownParts = 3;

/// A tip of the panel, which has no text when the table lacks its entry.
void tip(const char* textId)
{
    const TextInfo* text = TextConfigManager::singleton()->tryGetConfig(textId);
    // Static, so that the pointer handed to the tip stays valid after this function returns.
    static const SSString kNone;
    CSystemTip::show(
        {.imagePath = nullptr, .firstLine = nullptr, .secondLine = text ? &text->text : &kNone, .duration = 2.0F});
}

} // namespace

CDominionPlaceDetailUI* CDominionPlaceDetailUI::create()
{
    return createFromFile<CDominionPlaceDetailUI>("ui/guild_placeinfo_cell_3.csb");
}

// Asked anew at each show and tap, so a changed rank counts at the next tap even if the buttons
// still look as before.
bool CDominionPlaceDetailUI::hasOfficePermission()
{
    return LeagueConfigManager::singleton()->checkPower(ELeagueQualityType::AppointOffice,
                                                        LeagueDataManager::singleton()->getSelfRank());
}

void CDominionPlaceDetailUI::bindController(const Finder& find, const BindByName& onClick, const BindByPtr&)
{
    for (const char* caption : {"Text_12", "Text_13", "Text_14"})
        fillText(find.get<engine::Text>(caption));
    find(m_pText_15, "Text_15");
    // Text ids are read while the labels still have their own, because showInfo() later replaces
    // what they show.
    m_vacantTextId = ownTextId(m_pText_15);
    find(m_pListView_3, "ListView_3");
    find(m_pTextTitle, "m_pTextTitle");
    m_titleTextId = ownTextId(m_pTextTitle);
    find(m_pButton_1, "m_pButton_1");
    find(m_pButton_2, "m_pButton_2");
    find(m_pButton_3, "m_pButton_3");
    find(m_pButton_4, "m_pButton_4");
    find(m_pPanelTime, "m_pPanelTime");
    find(m_pTextTime, "m_pTextTime");
    m_timeTextId = ownTextId(m_pTextTime);
    onClick("m_pButton_1", [this] { onBtnDissmiss(); });
    onClick("m_pButton_2", [this] { onBtnView(); });
    onClick("m_pButton_3", [this] { onBtnChat(); });
    onClick("m_pButton_4", [this] { onBtnGain(); });
    // One template serves every effect row; it is filled and then cloned into the list.
    if (!m_effectTemplate)
        m_effectTemplate = CDominionPlaceEffectUI::create();
}

void CDominionPlaceDetailUI::showEffects(const CDominionPlaceCell& cell)
{
    if (m_pListView_3)
        m_pListView_3->removeAllItems();
    const DominionPlace* place = cell.getPlaceConfig();
    if (!place)
        return;
    // Counts the configured effects, not the rows made: when the second of three is missing, the
    // two rows get 0 and 2.
    int index = 0;
    for (const int effectId : place->EffectID) {
        const Buff_Effect_Data* effect = CBuffEffect::singleton()->getBuffEffectData(effectId);
        if (effect && m_effectTemplate && m_pListView_3) {
            // The template must be filled before it is cloned, as the next effect overwrites it.
            m_effectTemplate->showInfo(effect->getNameTid(), effect->getValueString(), index);
            m_pListView_3->pushBackItem(cloneOf(m_effectTemplate.get()));
        }
        // A missing effect still takes its place in the alternation.
        ++index;
    }
    setStyledText(m_pTextTitle, TextConfigManager::singleton()->getConfig(m_titleTextId.AsStdString()),
                  tableText(place->TID));
}

void CDominionPlaceDetailUI::showInfo(CDominionPlaceCell* cell)
{
    // Stored even when null, which cuts the panel off from its former cell; the widgets then stay
    // as they are.
    m_cell = cell;
    if (!cell)
        return;
    showEffects(*cell);
    const bool held = cell->getPlayerId() != 0;
    safeVisible(m_pButton_1, held);
    safeVisible(m_pButton_2, held);
    safeVisible(m_pButton_3, held);
    safeVisible(m_pButton_4, !held);
    // A countdown left from the office shown before would go on writing its time here. Stopping
    // the whole sequence also drops its final step, which would otherwise hide the time or light
    // the grant button for the wrong office.
    for (engine::Node* label : {static_cast<engine::Node*>(m_pTextTime), static_cast<engine::Node*>(m_pText_15)}) {
        if (label)
            label->stopAllActions();
    }
    const TextInfo& vacant = TextConfigManager::singleton()->getConfig(m_vacantTextId.AsStdString());
    SSString status = vacant.text;

    const bool permitted = hasOfficePermission();
    const uint32_t now = SSTimer::getServerTime();
    const DominionPlace* place = cell->getPlaceConfig();
    const uint32_t coolDownEnd =
        place ? CDominionMemberManager::singleton()->getCoolTimeByPlace(static_cast<unsigned>(place->PlaceID)) : 0;
    // Compared before subtracting: at server time 1000 an end of 1090 leaves 90 seconds, while an
    // end of 950 means no cool-down.
    const bool coolingDown = place && coolDownEnd > now;
    const int remaining = coolingDown ? secondsBetween(now, coolDownEnd) : 0;
    bool showTimer = false;
    using namespace engine::act;
    // A held office shows its cool-down to everyone, whatever their rights; only the recall
    // button's look depends on the permission.
    if (held && m_pButton_1) {
        SetButtonGray(m_pButton_1, !permitted);
        if (coolingDown && m_pTextTime) {
            const TextInfo& format = TextConfigManager::singleton()->getConfig(m_timeTextId.AsStdString());
            setStyledText(m_pTextTime, format, format.text);
            engine::Node* panel = m_pPanelTime;
            // When the time is up, the sequence's last step hides the time panel again.
            m_pTextTime->runAction(sequence({CTimeTextCounterAction::create(format.text, remaining, 0, kCountdownParts),
                                             call([panel] { safeVisible(panel, false); })}));
            showTimer = true;
        }
        // The player gets no chat button for an office that he holds himself.
        if (const PlayerUser* player = GetMainPlayer();
            player && static_cast<uint64_t>(player->getJovID()) == cell->getPlayerId())
            safeVisible(m_pButton_3, false);
    } else if (!held) {
        SetButtonGray(m_pButton_4, !permitted);
        // A vacant office counts down only for those who may grant it. Others keep the gray button
        // and the usual vacant text, with no hint of a time.
        if (permitted && coolingDown && m_pText_15) {
            SetButtonGray(m_pButton_4, true);
            // The label then shows nothing but the running time in place of the vacant text.
            status = "{1}";
            engine::Button* grant = m_pButton_4;
            engine::Text* label = m_pText_15;
            // At the end the button lights up and the vacant text returns without another
            // showInfo(). The text entry is captured by value, so this later step has its own
            // copy.
            m_pText_15->runAction(sequence(
                {CTimeTextCounterAction::create(status, remaining, 0, kCountdownParts), call([grant, label, vacant] {
                     SetButtonGray(grant, false);
                     setStyledText(label, vacant, vacant.text);
                 })}));
        }
    }
    setStyledText(m_pText_15, vacant, status);
    safeVisible(m_pPanelTime, showTimer);
    // The buttons that show share the row between them.
    if (m_pButton_4 && m_pButton_4->getParent())
        engine::layOut(m_pButton_4->getParent());
}

void CDominionPlaceDetailUI::onBtnDissmiss()
{
    CDominionPlaceCell* cell = m_cell.get();
    if (!cell)
        return;
    // The button can be tapped while gray, so the permission is tested here and a refusal gets a
    // tip.
    if (hasOfficePermission())
        cell->onBtnMenu(CDominionPlaceCell::MenuKind::Recall);
    else
        tip("relieve_jurisdiction_tips");
}

void CDominionPlaceDetailUI::onBtnView()
{
    if (CDominionPlaceCell* cell = m_cell.get())
        CUserManager::singleton()->requestPlayerInfo(static_cast<int64_t>(cell->getPlayerId()), 0);
}

void CDominionPlaceDetailUI::onBtnChat()
{
    if (CDominionPlaceCell* cell = m_cell.get())
        cell->onBtnMenu(CDominionPlaceCell::MenuKind::Chat);
}

void CDominionPlaceDetailUI::onBtnGain()
{
    // The button's look carries the decision made by showInfo(): bright means permitted and not
    // cooling down. If it is gray, the permission tells the two reasons apart: with it the
    // cool-down is to blame, without it the player's rank.
    if (isButtonBright(m_pButton_4)) {
        CDominionLeagueMemberUI::showUI(false, {.target = m_cell.get()});
        return;
    }
    tip(hasOfficePermission() ? "appointment_failure_prompt_5" : "appointment_jurisdiction_tips");
}
