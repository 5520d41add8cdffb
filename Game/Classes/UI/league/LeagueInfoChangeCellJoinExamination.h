#pragma once

#include "UI/league/LeagueInfoChangeUI.h"

/// The settings row of how players get into the league, closed, directly or by application, and the least
/// battle power they need. It sends its changes once, when the dialog ends.
class LeagueInfoChangeCellJoinExamination : public LeagueInfoChangeCell {
public:
    void stepMode(int delta);
    void stepBattleValue(int multiplier, int64_t direction);
    void sendPending() override;

    int mode() const { return m_mode; }
    int64_t battleValue() const { return m_value; }

protected:
    const char* getUIFile() const override { return "ui/alliance_change_examination.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    int m_initialMode = 0;
    int m_mode = 0;
    int64_t m_initialValue = 0;
    int64_t m_value = 0;
    engine::Text* m_type = nullptr;
    engine::TextField* m_limit = nullptr;
};
