#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <array>

class HeroQueueInfoCell;
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One row of the preset queue list: the team's heroes, its number, icon and total power, with buttons that edit
/// and delete it. Its heroes are shown as they were when the row was built.
class HeroQueueEditCell : public CellTemplate<HeroQueueEditCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_icon5.csb";
    static constexpr int SC_HERO_IN_QUEUE_MAX_COUNT = 5;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// An index without a queue keeps the row as it was.
    void setQueueID(int index);
    int getQueueID() const { return m_queueIndex; }
    void onEditButtonClicked();
    void onDelButtonClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    struct HeroSlot {
        engine::Node* panel = nullptr;
        /// Made when first needed, then kept under the panel.
        HeroQueueInfoCell* cell = nullptr;
    };

    int m_queueIndex = -1;
    std::array<HeroSlot, SC_HERO_IN_QUEUE_MAX_COUNT> m_slots{};
    engine::ImageView* m_pImageLvicon = nullptr;
    engine::Text* m_pTextPower = nullptr;
    engine::Text* m_pTextPreelection_num = nullptr;
    SSString m_powerTextId;
    SSString m_numberTextId;
};
