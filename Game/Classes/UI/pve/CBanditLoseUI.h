#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/pve/BanditResultTable.h"

#include <array>
#include <vector>

/// The result of a lost fight against a monster of the map: both sides' figures and up to five reasons for the
/// defeat, each a way to the screen that helps with it once the player is back home. The win dialog opens it in its
/// own place; it fills itself once, when it is made.
class CBanditLoseUI : public IUniqueDialog<CBanditLoseUI> {
public:
    using DoneFunc = BanditDone::Func;

    struct ShowData {
        /// Ends the replay; run by done, a reason, or any other way the player leaves the dialog.
        DoneFunc done = nullptr;
    };

    static constexpr const char* SC_UI_FILE_PATH = "ui/card_reward_lose_0.csb";
    static constexpr size_t kSlots = 5;
    /// The campaign stage whose defeat reasons every monster fight offers.
    static constexpr int kReasonChapter = 125;
    static constexpr int kReasonStage = 12505;

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    UILevel getUILevel() const override { return UILevel::Detail; }
    /// A window over the dimmed video, which stays in sight around it.
    bool isFullScreen() const override { return false; }

    void initData(const ShowData& data) { m_done = BanditDone(data.done); }
    void setDoneFunc(const DoneFunc& done) { m_done = BanditDone(done); }
    void onClickDone();
    /// Slot 1 to 5: keeps that reason as where to go once home, then ends like done. Other slots do nothing.
    void onClickLoseReason(int slot);

    /// Left by the player in any way, also with the back key, the dialog ends the replay as done does; closed by
    /// the game (a soft restart), it does not.
    void _doClose(bool byGame) override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    void showReasons();

    engine::Node* m_pNodeEffect = nullptr;
    std::array<engine::Panel*, kSlots> m_pLayerHero{};
    std::array<engine::ImageView*, kSlots> m_pImage{};
    std::array<engine::ImageView*, kSlots> m_pImgHero_photo{};
    std::array<engine::Text*, kSlots> m_pTextHeroLv{};
    std::array<engine::Text*, kSlots> m_pTextExp{};
    BanditResultTable m_table;
    std::vector<int> m_reasons;
    BanditDone m_done;
};
