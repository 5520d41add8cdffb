#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "base/ServerStores.h"

#include <vector>

/// A notice waiting in the banner.
struct MarqueeInfo {
    int value = 0;
    SSString text;
    /// Passed along by the caller; the banner shows only the text.
    const char* extra = nullptr;
};

/// The scrolling notice: server notices pass from right to left over the top of the screen, each once and one after
/// another. Whoever has a notice opens the banner with it; a notice shown while another scrolls waits its turn, and
/// the banner closes when nothing is left. Of notices that come faster than they pass, the newest wait.
class CMarqueeUI : public IUniqueDialog<CMarqueeUI> {
public:
    struct ShowData {
        /// Queued in this order behind whatever the banner holds already; none leaves the banner as it is.
        std::vector<MarqueeInfo> notices;
    };

    /// A text is crossed by one strip width every this many seconds.
    static constexpr float kSecondsPerStrip = 6;

    const char* getUIFilePath() const override { return "ui/announcement.csb"; }
    UILevel getUILevel() const override { return UILevel::MessageBox; }
    bool isAutoClosable() const override { return false; }
    bool isFullScreen() const override { return false; }
    bool isTouchTransparent() const override { return true; }

    void initData(const ShowData& data);
    void play();
    void playAnimation();
    void onJumpEvent() {}

    bool isPlaying() const { return m_playing; }
    size_t waitingCount() const { return m_queue.size(); }
    int currentValue() const { return m_currentValue; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override { m_queue.clear(); }

private:
    void pushNotice(const MarqueeInfo& notice);

    WaitingQueue<MarqueeInfo> m_queue;
    engine::Widget* m_pLayerText = nullptr;
    engine::Text* m_pTextContents = nullptr;
    bool m_playing = false;
    int m_currentValue = 0;
};

/// How long a text `textWidth` wide takes to cross a strip `stripWidth` wide, entering at its right edge and leaving
/// past its left.
float marqueeSeconds(float stripWidth, float textWidth);
