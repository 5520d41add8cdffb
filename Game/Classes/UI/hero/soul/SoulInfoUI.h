#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <cstdint>

namespace Core {
class DataStream;
}
namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One soul at one level: its icon, name and level, and up to two attributes with their values.
class SoulInfoUI : public IUniqueDialog<SoulInfoUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/ui5_dragon_8.csb";

    /// The stream holds the soul id, then its level.
    struct ShowData {
        int32_t soulId = 0;
        int32_t level = 0;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const Core::DataStream& stream);
    /// A soul or level that the table lacks leaves the pop-up as it was.
    void initData(const ShowData& data);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImgSoul_props = nullptr;
    engine::Text* m_pTextAttributesName = nullptr;
    engine::Text* m_pTextAttributes_1 = nullptr;
    engine::Text* m_pTextAttributes_2 = nullptr;
    SSString m_nameTid;
    SSString m_attribute1Tid;
    SSString m_attribute2Tid;
};
