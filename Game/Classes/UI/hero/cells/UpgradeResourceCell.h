#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One row of what a growth step needs: a building level, a hero's stars, an item or a resource, how much of it the
/// player has, and an add button, shown while the player is short, that leads to where more can be had.
class UpgradeResourceCell : public CellTemplate<UpgradeResourceCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_arms_up_2_list.csb";

    enum class Kind : int32_t { Building = 0, Hero = 1, Item = 2, Resource = 3 };

    /// What the row asks for, and what it found out.
    struct CellParams {
        Kind type = Kind::Resource;
        /// A building type, a hero id, an item id or an attribute number.
        int32_t id = 0;
        int64_t need = 0;
        /// Filled in: what the player has, and the thing's name.
        int64_t have = 0;
        SSString name = {};
        /// Empty for the row's own texts. Filled in with the ids used.
        std::string needTid = {};
        std::string haveTid = {};
    };

    ~UpgradeResourceCell() override;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// Fills the row and tells whether the player has enough. `callback`, which may be empty, runs after the row's
    /// own way to more of the thing when the add button is tapped. An item that the table lacks is false and leaves
    /// the row as it was.
    bool setCellInfo(CellParams& params, const std::function<void()>& callback);
    void onAddButtonClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Widget* m_pBtnAdd = nullptr;
    engine::ImageView* m_pImgItem = nullptr;
    engine::Text* m_pTextHave = nullptr;
    engine::Text* m_pTextNeed = nullptr;
    std::string m_haveLabelTid;
    std::string m_needLabelTid;
    engine::Color m_haveColor;
    std::function<void()> m_goTo;
    std::function<void()> m_onAdd;
};
