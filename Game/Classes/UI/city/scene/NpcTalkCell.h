#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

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
