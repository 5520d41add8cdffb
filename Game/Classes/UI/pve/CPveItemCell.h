#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "base/SSString.h"

namespace engine {
class Text;
}

/// One reward that a campaign stage or a monster's first kill can give: its icon with a count and its name.
class CPveItemCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_map_2.csb";

    /// Never null: a cell whose layout did not load is empty.
    static CPveItemCell* create();

    void showInfo(int id) { showInfo(id, 0); }
    /// Each call adds one more icon to the cell; id 62 has none.
    void showInfo(int id, int count);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void showName(int id);

    engine::Widget* m_pLayerItme = nullptr;
    engine::Text* m_pTextItems_box_one = nullptr;
    SSString m_nameStyle;
};
