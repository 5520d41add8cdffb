#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <array>
#include <map>

/// One stage box on the flower bar: closed until the stage is reached, big or small as the table says.
class NewBieFlowerCell : public IBaseUIComponent {
public:
    static NewBieFlowerCell* createCell(int stage);
    void refreshUI();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    int m_stage = 0;
    engine::Text* m_pTextbox1num = nullptr;
    std::array<engine::Node*, 6> m_boxes{};
};

/// The newcomers' flowers of the day: the day's windows in local time, the time until the next one, the flowers
/// left, and the bar of stages that the flowers collected raise.
class NewBieFlowerUI : public IUniqueDialog<NewBieFlowerUI> {
public:
    static constexpr int kWindows = 6;
    static constexpr int kBoxTag = 102400;

    const char* getUIFilePath() const override { return "ui/activity_22_flower.csb"; }

    /// The manager's flower state changed.
    void onMsgRefresh();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    struct WindowLayers {
        engine::Node* started = nullptr;
        engine::Text* startedText = nullptr;
        engine::Node* upcoming = nullptr;
        engine::Text* upcomingText = nullptr;
    };

    void updateLoadingBarFlower();
    void updateTodayFlowerCount();
    void updateLoadingBarWithAction();
    void updateFlowerTime();
    void updateServerTime();
    void updateFlowerTimeBox();
    void refreshBoxes();
    void onClickFlower();
    int stageCount() const;

    engine::LoadingBar* LoadingBar_1 = nullptr;
    engine::Text* m_pTextflowerparty = nullptr;
    engine::Text* m_pTextflowernexttime = nullptr;
    engine::Text* m_pTextactivity_flowertime = nullptr;
    engine::Button* m_pBtn_flower = nullptr;
    std::map<int, WindowLayers> m_windows;
};

/// A window's start or end, given in seconds of the UTC day, as seconds of the local day.
int localDaySeconds(int utcSeconds, int64_t zoneOffset);
/// The device's offset from UTC, in seconds, at `now`.
int64_t deviceZoneOffset(int64_t now);
