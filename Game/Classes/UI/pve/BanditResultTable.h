#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/reader/Binding.h"
#include "data/mail/ReportRecords.h"

#include <array>
#include <cstdint>
#include <string>

/// How far the five hero or reason slots of the bandit dialogs move left so that two or four of them sit in the
/// middle; the layouts place the slots out from the middle by twice this.
inline constexpr float kBanditEvenShift = 70.0F;

/// "Image_" and slot 0 give "Image_1": the dialogs number their five slots from 1.
std::string banditSlotName(const char* stem, size_t slot);

/// The done function of a bandit dialog, which ends the replay: it runs at most once, however the dialog ends.
class BanditDone {
public:
    using Func = void (*)();

    explicit BanditDone(Func done = nullptr) : m_done(done) {}
    /// Runs it, unless it has run or has been handed on.
    void run();
    /// From here on another dialog runs it.
    void handOver() { m_settled = true; }

private:
    Func m_done;
    bool m_settled = false;
};

/// What the experience of a monster fight gives each of `heroes` heroes; 0 when there are none.
uint32_t banditExperiencePerHero(uint32_t experience, size_t heroes);

/// The two names and the figures of both sides of a monster fight, as the win and the defeat dialogs show them: per
/// side its troops, kills, losses, loss percentage and survivors, each label filled from the text id its layout gave
/// it.
class BanditResultTable {
public:
    static constexpr size_t kRows = 5;

    void bind(const Finder& find);
    /// The player's name, the enemy's, the row captions and every figure of the report.
    void fill(const MonsterExBattleReport& report, const char* playerName) const;

private:
    engine::Text* m_pTextPlay_1 = nullptr;
    engine::Text* m_pTextPlay_2 = nullptr;
    /// The captions that are filled with the table, side by side; row 3's are the layout's own.
    std::array<std::array<engine::Text*, 4>, 2> m_captions{};
    std::array<std::array<engine::Text*, kRows>, 2> m_values{};
};
