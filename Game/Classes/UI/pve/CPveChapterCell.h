#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

#include <functional>

namespace engine {
class CheckBox;
class Text;
} // namespace engine

/// One chapter of the campaign map's chapter list: its name, whether it is open, and a hint that a reward box waits.
class CPveChapterCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_map_btn.csb";

    static CPveChapterCell* create();

    /// Chapters are counted in the easy difficulty.
    void showInfo(int chapterIndex, bool selected);
    /// Asked to show its chapter; a locked chapter stays unselected.
    void setOnChoose(std::function<void(int chapterIndex)> choose) { m_choose = std::move(choose); }
    void onClick();

    int getIndex() const { return m_index; }
    bool isUnlocked() const { return m_unlocked; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::CheckBox* m_pCheckBox = nullptr;
    engine::Text* m_pTextCheckBox = nullptr;
    engine::Node* m_pImgBox = nullptr;
    SSString m_nameFormat;
    int m_index = 0;
    bool m_unlocked = false;
    std::function<void(int)> m_choose;
};
