#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct TextInfo;

namespace engine {
class Text;
}

/// A speech bubble over a node: a hero's hint about a line-up, or an enemy's line on a campaign stage. It points
/// at the node's top centre and goes after a few seconds.
class CHeroTips : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_map_10.csb";

    /// Null for a null text or node.
    static CHeroTips* create(const TextInfo* text, engine::Node* node, int seconds);
    void initData(const TextInfo* text, engine::Node* node, int seconds);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initController() override;

private:
    engine::Text* m_pTextDescription = nullptr;
    engine::Node* m_pImgArrow = nullptr;
    engine::Size m_textSize;
    engine::Size m_size;
};
