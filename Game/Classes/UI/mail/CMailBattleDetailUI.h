#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "data/mail/IBattleReportListener.h"
#include "data/mail/ReportRecords.h"

#include <memory>
#include <string>
#include <vector>

class CBattleDetailPage;
struct DominionNpcConfigData;

namespace engine {
class ListView;
}

/// One row of a player's block: a hero, a trap or a tower, with what it did.
struct RoundItemInfo {
    enum Kind : int32_t { kHero = 0, kTrap = 1, kTower = 2 };

    int32_t kind = kHero;
    int32_t id = 0;
    int32_t level = 0;
    int32_t star = 0;
    int32_t armyId = 0;
    int32_t armyLevel = 0;
    int32_t quality = 0;
    int32_t station = 0;
    int32_t alive = 0;
    int32_t heroKill = 0;
    int32_t armyKill = 0;
    int32_t loss = 0;
};

/// One player's block of one round.
struct RoundPlayer {
    std::string displayName;
    /// Tells the blocks of one side apart: the name with the queue that fought.
    std::string key;
    std::vector<std::unique_ptr<RoundItemInfo>> items;
    uint32_t killTotal = 0;
    int32_t isNpc = 0;
    int32_t isSelf = 0;
};

using RoundPlayers = std::vector<std::unique_ptr<RoundPlayer>>;

/// What one tab shows: the whole battle, or one round.
struct Rounds {
    RoundPlayers attackers;
    RoundPlayers defenders;
};

/// Heroes before traps before towers; heroes by station, then the best quality, level and id first.
bool sortPlayerItem(const RoundItemInfo* first, const RoundItemInfo* second);
/// Named players before nameless ones, the reader first among them, then the most kills.
bool sortPlayer(const RoundPlayer* first, const RoundPlayer* second);

/// The figures of a battle, round by round. It opens empty while the mail manager fetches the detail, and is filled
/// once the text has come.
class CMailBattleDetailUI : public IUniqueDialog<CMailBattleDetailUI>, public IBattleReportListener {
public:
    /// Listens to the file service for the detail it waits for.
    CMailBattleDetailUI();
    ~CMailBattleDetailUI() override;

    static constexpr int kAttacker = 0;
    static constexpr int kDefender = 1;

    const char* getUIFilePath() const override { return "ui/mail_battlefield_main.csb"; }
    UILevel getUILevel() const override { return UILevel::Default; }

    /// The text of a detail file, which lasts for the call only. Null closes the dialog. A second text replaces
    /// what the first one showed.
    void showInfo(const char* source);
    /// A detail file that came is shown; the mail manager closes the dialog on a failure.
    void onFinish(BattleReportFileType kind, bool ok, int code) override;

    /// Appends a block for each player of one side of one round who brought anything.
    void addRoundItem(int side, RoundPlayers& out, const std::vector<BattleDetailReport::BattlePlayer>& players);
    void addRound(Rounds& rounds, const BattleDetailReport::BattleRound& round);
    void sortPlayerInRound();
    static void sortItemInPlayer(RoundPlayer& player);

    /// The tabs' listener.
    void onSelect(unsigned index);
    void updatePage();
    void closeAllUI();

    const std::vector<std::unique_ptr<Rounds>>& getRounds() const { return m_rounds; }
    unsigned getSelected() const { return m_selected; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    void clear();
    void showSelected();

    engine::ListView* m_pListViewAll = nullptr;
    CBattleDetailPage* m_page = nullptr;
    unsigned m_selected = 0;
    std::vector<std::unique_ptr<Rounds>> m_rounds;
    const DominionNpcConfigData* m_attackerNpc = nullptr;
    const DominionNpcConfigData* m_defenderNpc = nullptr;
};
