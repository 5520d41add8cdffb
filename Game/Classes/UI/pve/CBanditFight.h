#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/pve/BanditResultTable.h"
#include "base/SSString.h"
#include "data/mail/ReportRecords.h"

#include <array>
#include <vector>

/// The result of a won fight against a monster of the map, at the end of its replay: both sides' figures, the heroes
/// that fought with the experience each gained, and the rewards. When the stored report says the fight was lost, its
/// show opens the defeat dialog in its place.
///
/// The playback opens it with the done function that ends the replay, which the defeat dialog takes over when it opens
/// in this one's place.
class CBanditFight : public IUniqueDialog<CBanditFight> {
public:
    using DoneFunc = BanditDone::Func;

    struct ShowData {
        /// Ends the replay; run by done, or by any other way the player leaves the dialog.
        DoneFunc done = nullptr;
    };

    static constexpr const char* SC_UI_FILE_PATH = "ui/card_reward_message_0.csb";
    static constexpr size_t kSlots = 5;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    UILevel getUILevel() const override { return UILevel::Detail; }
    /// A window over the dimmed video, which stays in sight around it.
    bool isFullScreen() const override { return false; }

    /// Runs on every show.
    void initData(const ShowData& data);
    void setDoneFunc(const DoneFunc& done) { m_done = BanditDone(done); }
    void onClickDone();

    /// Left by the player in any way, also with the back key, the dialog ends the replay as done does; closed by
    /// the game (a soft restart), it does not.
    void _doClose(bool byGame) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showHeroes(const MonsterExBattleReport& report);
    void showRewards(const MonsterExBattleReport& report);

    engine::Node* m_pNodeEffect = nullptr;
    engine::ListView* m_pListView_5 = nullptr;
    /// The first experience label's layout text, in which every hero's experience is shown.
    SSString expTextId;
    std::array<engine::Panel*, kSlots> m_pLayerHero{};
    std::array<engine::ImageView*, kSlots> m_pImage{};
    std::array<engine::ImageView*, kSlots> m_pImgHero_photo{};
    std::array<engine::Text*, kSlots> m_pTextHeroLv{};
    std::array<engine::Text*, kSlots> m_pTextExp{};
    /// Where the layout put each hero slot.
    std::array<float, kSlots> m_slotX{};
    BanditResultTable m_table;
    std::vector<MonsterExBattleReport::Resource> m_rewards;
    BanditDone m_done;
};
