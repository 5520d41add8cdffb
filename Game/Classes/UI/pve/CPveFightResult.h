#pragma once

#include "Engine/core/Geometry.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/DelayCaller.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class ImageView;
class LoadingBar;
class Node;
class Text;
class Widget;
} // namespace engine

/// The card at the end of a campaign battle. A won fight shows its stars with the three star conditions, the rewards
/// and each hero's experience filling its bar; a lost one shows the reasons, each of which leads to the screen that
/// helps with it once the player is back. It closes only through its buttons, whose work the battle's owner gives it
/// as the done and replay functions.
class CPveFightResult : public IUniqueDialog<CPveFightResult> {
public:
    enum class Kind { FirstClear = 1, Won = 2, Lost = 3 };

    struct ShowData {
        Kind kind = Kind::Lost;
        /// What the done and replay buttons run besides closing the card.
        std::function<void()> done;
        std::function<void()> replay;
    };

    static constexpr int kMostHeroes = 5;
    static constexpr int kMostRewards = 4;
    static constexpr int kStars = 3;

    CPveFightResult();

    /// Picks the layout of the kind.
    void handleCustomData(const ShowData& data);
    /// Takes the show's done and replay functions; a card that is open already otherwise stays as it is.
    void initData(const ShowData& data)
    {
        m_done = data.done;
        m_replay = data.replay;
    }

    bool isAutoClosable() const override { return false; }
    const char* getUIFilePath() const override { return m_layout.c_str(); }
    UILevel getUILevel() const override { return UILevel::Detail; }

    /// Replace what the done and replay buttons run, besides closing the card; an empty function clears it.
    void setReplayButtonClicked(const std::function<void()>& replay) { m_replay = replay; }
    void setDoneClicked(const std::function<void()>& done) { m_done = done; }

    void onClickDone();
    void onClickReplay();
    void onClickInfo();
    /// The n-th reason of a lost fight, from 1; any other n does nothing.
    void onClickLoseReason(int n);

    /// Shows or hides the hero panel and slides it in; the levels and bars start half a second later.
    void setNodeVisabal(bool show);
    void movePanel();
    void showHeroLvUpEffect();
    /// The level-up effect on a hero slot, from 0.
    void createLvUpEffect(int slot);
    void starTextLogic();

    void playVictoryMusic();
    void playLoserMusic();
    void playStarMusic();

    Kind getKind() const { return m_kind; }
    const std::vector<int>& getLoseReasons() const { return m_loseReasons; }

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

    void showRewards();
    void showLoseReasons();
    void showHeroes();
    void onStarSound();
    void closeCard();

    std::string m_layout;
    Kind m_kind = Kind::Lost;
    int m_starsToSound = 0;

    engine::Node* m_pNodeEffect = nullptr;
    engine::Text* m_pTextRound = nullptr;
    /// The rewards' heading, which says so when a won fight brought none.
    engine::Text* m_pTextRewards = nullptr;
    /// The heroes' heading, hidden when no hero of the player fought, as in a battle of the game's own.
    engine::Text* m_pTextHeroes = nullptr;
    std::vector<engine::Text*> m_rewardNames;
    std::vector<engine::Widget*> m_rewardSlots;
    engine::Widget* m_panel = nullptr;
    engine::Vec2 m_panelHome;
    std::vector<engine::Text*> m_expTexts;
    std::array<engine::ImageView*, kMostHeroes> m_heroFrames{};
    std::array<engine::ImageView*, kMostHeroes> m_heroPictures{};
    std::array<engine::LoadingBar*, kMostHeroes> m_expBars{};
    std::array<engine::Widget*, kMostHeroes> m_heroSlots{};
    std::array<engine::Text*, kMostHeroes> m_heroLevels{};
    std::array<engine::Text*, kStars> m_starTexts{};
    std::array<std::string, kStars> m_starFormats;
    std::array<engine::Widget*, kStars> m_starLights{};
    std::vector<int> m_loseReasons;

    std::function<void()> m_replay;
    std::function<void()> m_done;
    DelayCallerPtr m_panelTimer;
    DelayCallerPtr m_starTimer;
};
