#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <functional>
#include <string>

namespace Core {
class DataStream;
}
namespace engine {
class ListView;
class Text;
} // namespace engine

/// Asks before a soul is set into a hero's slot: it names the new soul and the one it replaces, lists what the
/// hero gains and loses at the slot's level, and sends the request. The soul dialog checks everything before.
class SetHeroSoulCheckUI : public IUniqueDialog<SetHeroSoulCheckUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/ui5_dragon_5.csb";
    static constexpr const char* SC_ADD_TID = "soul_inlay_note_new_1";
    static constexpr const char* SC_CHANGED_TID = "soul_inlay_note_new_2";
    static constexpr const char* SC_ATT_ADD_TID = "soul_text_plus";
    static constexpr const char* SC_ATT_REMOVE_TID = "soul_text_minus";

    /// The stream holds these in this order.
    struct ShowData {
        /// The soul in the slot now; 0 for an empty slot.
        int32_t soulId = 0;
        int32_t slotLevel = 0;
        int32_t slotIndex = -1;
        int32_t itemId = 0;
        int32_t heroId = 0;
        /// Told when the request goes, so that the list it came from offers the item no more.
        std::function<void()> onSent;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);
    void onButtonClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void addLine(const std::string& textId, const SSString& attribute, const SSString& value);

    engine::ListView* m_pListView = nullptr;
    engine::Text* m_pTextPrompt = nullptr;
    int32_t m_heroId = 0;
    int32_t m_itemId = 0;
    int32_t m_slotIndex = -1;
    std::function<void()> m_onSent;
};

/// One line of what a soul gives or takes away.
class CheckInfoCell : public CellTemplate<CheckInfoCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/ui5_dragon_6.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void setTextInfo(const std::string& textId, const SSString& first, const SSString& second);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::Text* m_pTextSoldierAdd = nullptr;
};
