#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

struct TextInfo;
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// The badge on a research node: its name, and its level out of the highest, yellow when the next level is open.
class CScienceNameLvInfo : public IBaseUIComponent {
public:
    static CScienceNameLvInfo* createCell() { return createFromFile<CScienceNameLvInfo>("ui/science_tree_cell.csb"); }

    void initData(int level, int highest, const std::string& textId, const TextInfo& name);
    void setShowYellowImg(bool yellow);

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextOne = nullptr;
    engine::ImageView* m_pImgBg = nullptr;
    engine::ImageView* m_pImgGray = nullptr;
    engine::ImageView* m_pImgYellow = nullptr;
};
