#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <string>

class CBuildingDetailInfo;
struct ClientBuildingInfo;
struct ResourceFunction;
struct TextInfo;
namespace engine {
class Button;
class ImageView;
class Text;
} // namespace engine

/// Which resource row to make.
enum class DESCRIBETYPE : int32_t { Output = 0, Capacity = 1 };

/// One line of what a building gives at its level: an icon, a name, a value, an extra (mostly what the player's
/// effects add) and a help button, each optional.
class CBuildingInfoList : public IBaseUIComponent {
public:
    static CBuildingInfoList* createCell();

    /// A null text is hidden. The name wraps at its layout width; the row grows with it.
    bool initDetailInfo(const std::string& icon, const TextInfo* name, const TextInfo* value, const TextInfo* extra,
                        bool help);
    /// The output or capacity of the dialog's resource building, with the bonuses of the player's effects.
    void initDataResource(DESCRIBETYPE kind, CBuildingDetailInfo* dialog, int slot);

    bool hasHelp() const { return m_help; }

private:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;
    void initController() override;
    void fitName();

    engine::ImageView* m_pimgBulidinfolist = nullptr;
    engine::Text* m_pTextBuildinfo = nullptr;
    engine::Text* m_pTextBuildtime = nullptr;
    engine::Text* m_pTextBuildtime_1 = nullptr;
    engine::Button* m_pBtnHelp = nullptr;

    bool m_help = false;
    CBuildingDetailInfo* m_dialog = nullptr;
    int m_slot = 0;
    const ClientBuildingInfo* m_info = nullptr;
    const ResourceFunction* m_resource = nullptr;
    std::string m_helpKey;
    engine::Size m_nameSize;
    engine::Size m_rowSize;
};
