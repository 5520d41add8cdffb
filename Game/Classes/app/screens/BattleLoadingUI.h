#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "app/logic/IGameLogicListener.h"
#include "base/DelayCaller.h"
#include "data/mail/IBattleReportListener.h"

#include <functional>

namespace engine {
class ImageView;
class ListView;
class LoadingBar;
class Text;
} // namespace engine

/// The card that is shown while a replay is made ready: a random hero with one of its skills, and a bar that runs
/// to 85 % over the table's display time and completes once the replay is there. Whichever comes last, the bar's
/// end or the replay, closes the screen.
class BattleLoadingUI : public IUniqueDialog<BattleLoadingUI>, public IBattleReportListener, public IGameLogicListener {
public:
    using Callback = std::function<void()>;

    /// A null callback leaves that of an earlier show in place.
    struct ShowData {
        const Callback* onEnter = nullptr;
        const Callback* onClose = nullptr;
        bool flag = true;
    };

    enum class LoadState { Running = 0, ReadyEarly = 1, WaitingForReplay = 2 };

    /// `onEnter` runs on the next frame; `onClose` when the screen closes itself. The flag does nothing.
    static void showUI(const Callback& onEnter, const Callback& onClose, bool flag);

    ~BattleLoadingUI() override;

    void initData(const ShowData& data);
    /// The replay is ready.
    void finish();
    /// Runs once when the screen goes, however it is closed; a second call replaces the first.
    void setEndCallback(Callback onEnd) { m_onEnd = std::move(onEnd); }
    void doClose();
    /// Only the report of a replay asked for playback counts.
    void onFinish(BattleReportFileType kind, bool ok, int code) override;
    void onQuickLogin() override { doClose(); }

    LoadState loadState() const { return m_loadState; }

    const char* getUIFilePath() const override { return "ui/card_info_1.csb"; }
    UILevel getUILevel() const override { return UILevel::Transition; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickWidget) override;
    void initControls() override;
    void update(float dt) override;
    void onClose() override;
    void runEndCallback();

    /// Fills the card as far as the table's hero, its skill level and its record allow; the rest stays as laid out.
    void showHeroCard();
    void showScore(float score);
    void runBar(float from, float to, double seconds, Callback then);
    void onBarEnd();

    Callback m_onEnter;
    Callback m_onClose;
    Callback m_onEnd;
    LoadState m_loadState = LoadState::Running;
    DelayCallerPtr m_closeLater;

    engine::Widget* m_touchClose = nullptr;
    engine::ImageView* m_pImgCard_frame = nullptr;
    engine::ImageView* m_pImgCardBox = nullptr;
    engine::ImageView* m_pImgCard_quality = nullptr;
    engine::ImageView* m_pImageInfoHero = nullptr;
    engine::ImageView* m_pImgHero = nullptr;
    engine::Text* m_pTextHerolv = nullptr;
    engine::Text* m_pTextHeroname_1 = nullptr;
    engine::Text* m_pTextHeroname_2 = nullptr;
    engine::Text* m_pTextNote_1 = nullptr;
    engine::Text* m_pTextClickToClose = nullptr;
    engine::Text* m_pTextTroopnum = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::ListView* m_pLayerDetailScore = nullptr;
    engine::Widget* m_pPanelText = nullptr;
};
