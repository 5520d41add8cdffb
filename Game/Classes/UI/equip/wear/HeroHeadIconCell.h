#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

#include <functional>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// A hero's head with its level, where equipment lists offer heroes rather than pieces. A hero that is neither owned
/// nor ready to be recruited shows nothing and ignores taps.
class HeroHeadIconCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_campsite_open_2.csb";

    static HeroHeadIconCell* createCell();

    void setHeroID(int heroId, std::function<void()> callback);
    void onCellClicked();

    int getHeroId() const { return m_heroId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageHero = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Node* m_pNode_Effict = nullptr;
    engine::Text* m_pTextLevel = nullptr;
    SSString m_levelTextId;
    int m_heroId = 0;
    std::function<void()> m_onClick;
};
