#pragma once

#include "Engine/core/Color.h"
#include "UI/framework/component/IBaseUIComponent.h"

#include <functional>
#include <string>

/// A row of the world map's march panel: a name, a countdown with its arc, a march-type icon and a button.
class CMapTimeProgressInfo : public IBaseUIComponent {
public:
    using TapAction = std::function<void(engine::Widget* tapped)>;

    struct Data {
        engine::Color colour;
        std::string name;
        float fromPercent = 0;
        float toPercent = 100;
        /// 0 hides the countdown and the arc.
        int seconds = 0;
        TapAction onTap;
        int marchType = 0;
        /// Empty hides the button.
        std::string buttonImage;
        TapAction onButton;
    };

    static CMapTimeProgressInfo* create(const Data& data);
    void initData(const Data& data);
    /// Shows a text in the countdown's place.
    void setBelowText(const std::string& text);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Button* m_pBtnCollectime = nullptr;
    engine::ImageView* m_pBtnImage = nullptr;
    engine::Text* m_pTextCollecttime = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::Text* m_pTextCollectname = nullptr;
    engine::Widget* m_pPanel = nullptr;
    engine::ImageView* m_pimgCollectime = nullptr;
};
