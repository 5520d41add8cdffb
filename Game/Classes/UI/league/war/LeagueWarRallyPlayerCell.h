#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "net/messages/leagueBattle.h"

#include <cstdint>
#include <functional>

/// One player's row in a list of those who bring heroes to a league action: portrait, name, troops, league rank,
/// power and office, the side and leader marks, the expand arrow, a remove and a speed-up button and, for a march
/// still on its way, its countdown and bar. The rally list logic makes, pools and fills these cells.
class LeagueWarRallyPlayerCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/guild_joinmass_cell_2.csb";
    static constexpr const char* SC_UI_FILE_PATH_WITH_TIME = "ui/guild_joinmass_cell_5.csb";

    /// One contribution of one player, as the list shows it.
    struct PlayerInfo : SLeagueBattlePlayerInfo {
        /// The queue of the player's march that carries it.
        uint16_t queueId = 0;
        /// Server time; a row whose arrival lies ahead is on its way.
        uint32_t arrivalTime = 0;
        bool expanded = false;
        bool leader = false;
        /// Server time at which the march set out; drives the bar.
        uint32_t startTime = 0;
        /// The sort key; 0 until it is worked out.
        uint64_t avgBattleValue = 0;
    };

    /// Told the button's sender and the cell.
    using Callback = std::function<void(engine::Widget* sender, LeagueWarRallyPlayerCell* cell)>;

    static LeagueWarRallyPlayerCell* create();
    /// The kind with a countdown, for a march still on its way.
    static LeagueWarRallyPlayerCell* createWithTime();

    void initController(const Callback& onDelete, const Callback& onSpeedUp);
    /// `rallyTime` is when the gathering ends (0 outside a rally); `leader` is not read: the row carries its mark.
    void initData(const PlayerInfo& row, unsigned rallyTime, bool deletable, bool leader, bool attack);

    uint32_t getIdx() const { return m_index; }
    void setIdx(uint32_t index) { m_index = index; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showArrival(const PlayerInfo& row, uint32_t rallyTime, uint32_t now);

    Callback m_onDelete;
    Callback m_onSpeedUp;
    uint32_t m_index = 0;

    engine::Node* m_pImageAtk = nullptr;
    engine::Node* m_pImageAtkL = nullptr;
    engine::Node* m_pImageDef = nullptr;
    engine::Node* m_pImageDefL = nullptr;
    engine::Node* m_pImageAtkLeaderIcon = nullptr;
    engine::Node* m_pImageOpen = nullptr;
    engine::Node* m_pImageClosed = nullptr;
    engine::ImageView* m_pImageIcon = nullptr;
    engine::ImageView* m_pImageLv = nullptr;
    engine::ImageView* m_pImgOfficial = nullptr;
    engine::Text* m_pTextSpeedup = nullptr;
    engine::Text* m_pTextPlayerName = nullptr;
    engine::Text* m_pTextOfficial = nullptr;
    engine::Text* m_pTextStrength = nullptr;
    engine::Text* m_pTextPlayerNum = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextLv = nullptr;
    engine::Button* m_pButtonDel = nullptr;
    engine::Button* m_pButtonSpeedup = nullptr;
    engine::LoadingBar* m_pBarLeftTimeGreen = nullptr;
    engine::LoadingBar* m_pBarLeftTimeRed = nullptr;
    engine::Node* m_pImage_3 = nullptr;
};
