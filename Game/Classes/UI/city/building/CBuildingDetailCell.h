#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

#include <array>
#include <vector>

struct TextInfo;
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// The number of columns of a building's level table; it picks the row layout.
enum E_BUILDING_DETAIL_TYPE : int32_t {
    E_BUILDING_DETAIL_2 = 2,
    E_BUILDING_DETAIL_3 = 3,
    E_BUILDING_DETAIL_4 = 4,
    E_BUILDING_DETAIL_5 = 5,
    E_BUILDING_DETAIL_6 = 6,
};

/// One row of a building's level table. It holds all the row's texts: the first always stands in the first
/// column, the others fill the remaining columns a page at a time.
class CBuildingDetailCell : public IBaseUIComponent {
public:
    static constexpr size_t kMaxColumns = 6;

    static CBuildingDetailCell* create(E_BUILDING_DETAIL_TYPE columns);

    /// Shows page 0 or 1. The first fill also wraps every column at its width and makes the row as tall as its
    /// tallest column; a page change only replaces the strings after the first column.
    void updatePage(unsigned page, bool first);
    void setText(const std::vector<SSString>& texts);
    void setTextInfo(const TextInfo& style);
    void hideBg();
    void setUISize(const engine::Size& size);
    engine::Text* getText(unsigned index) const { return index < kMaxColumns ? m_texts[index] : nullptr; }
    engine::Size getOrigContentSize() const { return m_layoutSize; }
    engine::Size getTextContentSize() const { return m_textSize; }
    const std::vector<SSString>& getTexts() const { return m_strings; }

    /// The column count of the last row created; every row of one table shares it.
    static inline int m_nCount = 0;

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    std::array<engine::Text*, kMaxColumns> m_texts{};
    engine::ImageView* m_pimgHide = nullptr;
    engine::Size m_layoutSize;
    engine::Size m_textSize;
    std::vector<SSString> m_strings;
};
