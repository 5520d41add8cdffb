#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <functional>
#include <string>

namespace Core {
class DataStream;
}
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// Presents a hero who has just joined: a reveal, then the hero's card with its picture or figure, name, power and
/// stars. The first tap cuts the reveal short, the next closes and tells the opener. Its stream holds the hero's id.
class HeroShowUI : public IUniqueDialog<HeroShowUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "effect/e_ui_drow_hero_y.csb";

    struct ShowData {
        int heroId = 0;
        /// Runs when a tap closes the dialog, not when the back key does.
        std::function<void()> onClicked;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// Other features and the draws hand over the hero's id in a stream; this reads it.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    /// Runs when a tap closes the dialog, not when the back key does.
    void setClickedCallback(std::function<void()> callback) { m_onClicked = std::move(callback); }
    void onMaskLayerClicked();
    void onFramCallback(const std::string& event);

    /// The hero shown.
    int getHeroId() const { return m_heroId; }
    /// Whether the reveal is over.
    bool isShown() const { return m_shown; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void drawStars(float score);

    std::function<void()> m_onClicked;
    engine::Node* n_pNode_effect = nullptr;
    engine::Node* Node_fight = nullptr;
    engine::Text* m_pTextfight = nullptr;
    engine::Text* m_pTexthero_name = nullptr;
    SSString m_powerTextId;
    SSString m_nameTextId;
    std::string m_fullStar;
    std::string m_halfStar;
    bool m_shown = false;
    engine::Node* m_pNodeCard = nullptr;
    engine::Node* m_pLayerCard = nullptr;
    engine::ImageView* m_pImgCardBox = nullptr;
    engine::ImageView* m_pImgCard_frame = nullptr;
    engine::ImageView* m_pImgCard_quality = nullptr;
    int m_heroId = 0;
};
