/*
 * Lets the player step through the three entry modes and set the least battle power, keeping both
 * as local values beside the ones the league had at binding. The buttons and the text field change
 * only the local values; sendPending later compares the two pairs and sends what differs.
 */
#include "UI/league/LeagueInfoChangeCellJoinExamination.h"

#include "Engine/widgets/Button.h"
#include "Engine/widgets/Text.h"
#include "Engine/widgets/TextField.h"
#include "UI/framework/WidgetUtils.h"
#include "UI/framework/touch/RepeatClick.h"
#include "UI/league/LeagueRules.h"
#include "base/Formatting.h"
#include "config/league/LeagueConfigManager.h"
#include "config/text/TextConfigManager.h"
#include "data/league/LeagueDataManager.h"

using namespace engine;

namespace {

constexpr int kModes = 3;
constexpr const char* kModeTexts[kModes] = {"guild_type_show_text1", "guild_type_show_text2", "guild_type_show_text3"};

} // namespace

void LeagueInfoChangeCellJoinExamination::bindCellCtrl(const Finder& find, const BindByName& onClick)
{
    find.get<Text>("m_pText_1");
    find.get<Text>("m_pText_2");
    find(m_type, "m_pTextType");
    find(m_limit, "m_pTextLimit");
    if (m_limit) {
        m_limit->setHorizontalAlignment(TextAlign::Center);
        // Typed text counts once the keyboard is dismissed. The parsed number then becomes the
        // value that the step buttons start from.
        m_limit->setEventCallback([this](TextField* field, TextField::Event event) {
            if (event == TextField::Event::DetachKeyboard)
                m_value = parseBattlePower(field->getString());
        });
    }
    const SLeagueInfo& league = LeagueDataManager::singleton()->getLeagueInfo();
    // Closed wins over autoEnter, so a closed league starts at 0 whatever its other flag says;
    // otherwise 1 is direct entry and 2 is by application. The numbers are also the indices into
    // kModeTexts.
    m_initialMode = m_mode = league.closed ? 0 : league.autoEnter ? 1 : 2;
    m_initialValue = m_value = league.minBattlePower;
    // Steps of zero change no mode and are used here to draw the starting texts.
    stepMode(0);
    stepBattleValue(0, 0);
    onClick("m_pButton_1", [this] { stepMode(-1); });
    onClick("m_pButton_2", [this] { stepMode(1); });
    AddRepeatClickEventTo(find.get<Widget>("m_pButton_3"),
                          [this](float step) { stepBattleValue(static_cast<int>(step), -1); });
    AddRepeatClickEventTo(find.get<Widget>("m_pButton_4"),
                          [this](float step) { stepBattleValue(static_cast<int>(step), 1); });
}

void LeagueInfoChangeCellJoinExamination::stepMode(int delta)
{
    // Wraps at both ends for steps of one: from 0 a step of -1 gives 2, and from 2 a step of 1
    // gives 0.
    m_mode += delta;
    if (m_mode < 0)
        m_mode = kModes - 1;
    else if (m_mode >= kModes)
        m_mode = 0;
    setText(m_type, kModeTexts[m_mode]);
}

void LeagueInfoChangeCellJoinExamination::stepBattleValue(int multiplier, int64_t direction)
{
    m_value = stepBattlePower(m_value, multiplier, direction, LeagueConfigManager::singleton()->joinConditionSteps);
    if (m_limit)
        m_limit->setString(FormatThousandsSeparator(m_value));
}

void LeagueInfoChangeCellJoinExamination::sendPending()
{
    LeagueDataManager& manager = *LeagueDataManager::singleton();
    // Compares the end state with the start, so stepping away and back sends nothing.
    if (m_mode != m_initialMode) {
        if (m_mode == 0) {
            manager.setLeagueNumberValue(ELeagueAttrType::Closed, 1);
        } else {
            // An open mode takes two attributes: going from closed to direct entry sends Closed 0,
            // then AutoEnter 1. Closing sends Closed alone and leaves AutoEnter as it was.
            manager.setLeagueNumberValue(ELeagueAttrType::Closed, 0);
            manager.setLeagueNumberValue(ELeagueAttrType::AutoEnter, m_mode == 1 ? 1 : 0);
        }
    }
    if (m_value != m_initialValue)
        manager.setLeagueNumberValue(ELeagueAttrType::MinBattlePower, m_value);
}
