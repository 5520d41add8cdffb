#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "config/enums/AttributeNumber.h"
#include "config/text/TextInfo.h"

/// What a requirement row is about; each kind leaves out some of the row's parts.
enum class buildingCellTpye : int32_t {
    None = 0,
    Builder = 1,
    BuildingLevel = 2,
    Resource = 3,
    BuildingCount = 4,
    Item = 5
};

/// One requirement of a building level or a city area, as a row shows it.
struct buildingCellData {
    bool met = false;
    std::string icon;
    TextInfo title;
    TextInfo need;
    TextInfo have;
    /// For a resource the player pays: the resource and the amount needed, so that what he holds follows his holding
    /// while the row stands; None for the other rows, whose `have` stands as given.
    AttributeNumber currency = AttributeNumber::None;
    int64_t amount = 0;
    /// What the row's button does when the requirement is not met.
    std::function<void()> goTo;
    /// Empty keeps the button's own face.
    std::string buttonPicture;
    /// Empty keeps the button's caption hidden.
    std::string buttonTextId;
    buildingCellTpye type = buildingCellTpye::None;
};

/// A requirement row: what is needed, what the player has, and a button that helps when it is not enough.
class BuildingCellWiget : public IBaseUIComponent {
public:
    static BuildingCellWiget* create();

    void initData(const buildingCellData& data);
    /// Turns the need text into a countdown from `from` to `to` seconds.
    void runTimeCount(int from, int to, unsigned parts);
    void applyTpye(buildingCellTpye type);

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override;

private:
    /// Fits a text to its layout width and answers how much taller it became.
    float fitText(engine::Text* text, const TextInfo& content, engine::Size layoutSize);
    void growBy(float extraHeight);

    engine::Text* m_pTextBuildtime = nullptr;
    engine::Text* m_pTextBuildneedtime = nullptr;
    engine::Text* m_pTextBuildtime_1 = nullptr;
    engine::Text* m_pText_1 = nullptr;
    engine::ImageView* m_pImage_1 = nullptr;
    engine::ImageView* m_pImage_2 = nullptr;
    engine::Button* m_pBtnBuildlist = nullptr;
    std::function<void()> m_goTo;
    engine::Size m_titleSize;
    engine::Size m_countdownSize;
    engine::Size m_rowSize;
};
