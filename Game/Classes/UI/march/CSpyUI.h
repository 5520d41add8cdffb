#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <cstdint>
#include <string>

namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// What the scouting dialog is told of its target.
struct SpyUIInfo {
    /// A castle's or a field's picture shows in the first frame, a dominion's in the second.
    enum PictureKind : int32_t { Castle = 0, Dominion = 1 };

    uint64_t targetId = 0;
    /// Empty: the layout's picture stays.
    std::string picture;
    /// Empty: the layout's name line stays.
    std::string name;
    /// x in the low half, y in the high one.
    uint32_t coord = 0;
    /// Food.
    int64_t cost = 0;
    int32_t pictureKind = Castle;
    uint32_t travelSeconds = 0;
};

/// Sends scouts to a castle, a field, a tent or a dominion for the food it costs: the target, its tile, the cost
/// (red, with a way to buy food, while the player has too little) and the scouts' travel time.
class CSpyUI : public IUniqueDialog<CSpyUI> {
public:
    struct ShowData {
        SpyUIInfo info;
    };

    CSpyUI();
    ~CSpyUI() override;

    const char* getUIFilePath() const override { return "ui/spyui.csb"; }
    /// Every show fills the dialog for its target, so that an open dialog follows a second target.
    void initData(const ShowData& data) { setInfo(data.info); }
    void setInfo(const SpyUIInfo& info);
    void updateResource();

    void onMainPlayerAttrChange(AttributeNumber attribute) override;
    void onClickSpy();
    void onClickAdd();

    uint64_t getTargetId() const { return m_targetId; }
    int64_t getCost() const { return m_cost; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    uint64_t m_targetId = 0;
    int64_t m_cost = 0;
    int m_x = 0;
    int m_y = 0;

    engine::ImageView* m_pImage_3 = nullptr;
    engine::ImageView* m_pImage_4 = nullptr;
    engine::Text* m_pTextSpyname = nullptr;
    engine::Text* m_pText_39 = nullptr;
    engine::Text* m_pTextSpymoney = nullptr;
    engine::Text* m_pTextSpytime = nullptr;
    engine::Button* m_pButtonAdd = nullptr;
    SSString m_nameTextId;
    SSString m_tileTextId;
    SSString m_costTextId;
    SSString m_timeTextId;
};
