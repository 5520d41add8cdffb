#pragma once

#include "UI/framework/WidgetTypes.h"
#include "UI/framework/dialog/IUniqueDialog.h"

/// The one training batch or the one healing of the city while it runs: the time left as a countdown and an arc,
/// the troops it holds, and two ways to shorten it: at once for gold, or with items in the speed-up dialog. The
/// troop manager refreshes it and closes it when the job ends; it also closes itself when the time runs out.
class CFairyingUI : public IUniqueDialog<CFairyingUI> {
public:
    enum class View { Training = 0, Healing = 1 };

    struct ShowData {
        View view = View::Training;
    };

    const char* getUIFilePath() const override { return "ui/fairying.csb"; }

    /// Only the first show's view counts.
    void handleCustomData(const ShowData& data) { m_view = data.view; }
    void initData(const ShowData&) {}

    bool isProduce() const { return m_view == View::Training; }
    bool isHeal() const { return m_view == View::Healing; }

    /// The time, the bar and the gold price again.
    void refreshUI();
    void initControls() override { refreshUI(); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    struct Times {
        int total = 0;
        int left = 0;
    };

    Times times() const;
    int64_t getGold() const;
    void updateTime();
    void updateGold();
    void onClickGold();
    void onClickSpeedUp();

    View m_view = View::Training;

    engine::Text* m_pTextTitle = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Text* m_pTextTime = nullptr;
    engine::Text* m_pTextWorking = nullptr;
    engine::Text* m_pTextOwn = nullptr;
    engine::Text* m_pTextWounded = nullptr;
    engine::Text* m_pTextGold = nullptr;
    engine::Button* m_pBtnGold = nullptr;
    engine::Button* m_pBtnItem = nullptr;
};
