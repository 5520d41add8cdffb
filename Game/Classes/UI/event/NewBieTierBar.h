#pragma once

#include "base/NumberValue.h"

#include <functional>
#include <vector>

namespace engine {
class LoadingBar;
class Node;
class Text;
} // namespace engine

/// The bar of the newcomers' quest score towards its next reward tier, with its texts, as both quest dialogs show
/// it. When the score leaves its section the bar runs full first, then starts again in the new section; once every
/// tier is reached its dialog closes.
class NewBieTierBar {
public:
    struct Controls {
        engine::LoadingBar* bar = nullptr;
        engine::Text* value = nullptr;
        engine::Text* sectionStart = nullptr;
        engine::Text* sectionEnd = nullptr;
        engine::Text* toGo = nullptr;
    };

    void bind(const Controls& controls, std::function<void()> close, std::function<void()> sectionLeft);

    /// Moves the bar to the present score, or on through a full bar into the next section.
    void refreshLoadingBar();
    void updateAllText();
    /// Sets the bar at once to the present score's place in its section.
    void showAtOnce();
    /// The rewards of the tier that ends the section shown; empty when there is none.
    const std::vector<IDValue>* sectionEndRewards() const;

    int getShownValue() const { return m_shownValue; }
    void setShownValue(int value) { m_shownValue = value; }
    int getSectionStart() const { return m_sectionStart; }
    int getSectionEnd() const { return m_sectionEnd; }

private:
    Controls m_controls;
    std::function<void()> m_close;
    std::function<void()> m_sectionLeft;
    int m_shownValue = -1;
    int m_sectionStart = -1;
    int m_sectionEnd = -1;
};

/// Where a score stands in its section, in percent: full once every tier is reached.
float tierPercent(int value, int start, int end);
