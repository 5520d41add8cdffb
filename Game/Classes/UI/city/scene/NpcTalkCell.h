#pragma once

#include "Engine/core/Geometry.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <vector>

struct TextInfo;

/// A townsperson's speech bubble, which grows with its text up to a widest line and then wraps.
class NpcTalkCell : public IBaseUIComponent {
public:
    static NpcTalkCell* createCell(const std::string& textId);

    void refreshUI(const std::string& textId);
    void initText(const TextInfo& text);
    void setOnTap(std::function<void()> onTap) { m_onTap = std::move(onTap); }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initController() override;

private:
    engine::Text* m_pText_talk_1 = nullptr;
    std::function<void()> m_onTap;
    engine::Size m_loadedTextSize;
    engine::Size m_loadedSize;
    float m_widestText = 0;
};

/// How far a bubble must move sideways, in the world, to stand clear of the main screen's side buttons that lie over
/// the city at its height: left of a button in the right half of the screen, right of one in the left half. Boxes as
/// wide as half the screen or more (the top bar, the chat) are not side buttons and are left out.
float bubbleSideStep(const engine::Rect& bubble, const std::vector<engine::Rect>& buttons, float screenWidth);
