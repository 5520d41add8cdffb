#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

namespace engine {
class Button;
class Text;
} // namespace engine

/// The last requirement row of the learn-research dialog while another research runs: that research, its
/// countdown, and a button that finishes it with items or gold.
class ScienceResourceTime : public IBaseUIComponent {
public:
    static ScienceResourceTime* createCell();

    void initData(const std::string& nameTid);
    void updateUiData();
    void onClickQuickUp();

private:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

    std::string m_nameTid;
    engine::Button* m_pBtnScience_add = nullptr;
    engine::Text* m_pTextScience_study = nullptr;
    engine::Text* m_pTextScience_studytime = nullptr;
};
