#pragma once

#include "UI/equip/strengthen/EquipHeader.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

namespace engine {
class ListView;
class Text;
} // namespace engine

/// Presents a piece that has just been forged, to share in chat, to wear on a hero or to leave in the warehouse. It
/// shows the first piece it was opened with; a later forge while it is open only refreshes it.
class NewEquipGet : public IUniqueDialog<NewEquipGet> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_12.csb";
    static constexpr int kArrivalEffect = 1186;

    struct ShowData {
        int keyId = 0;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void handleCustomData(const ShowData& data) { m_keyId = data.keyId; }
    void initData(const ShowData& data);

    void updateEquipData(int unused = 0);
    void onClickShare();
    void onClickWearByHero();
    void onClickPutInStore();

    int getKeyId() const { return m_keyId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    void playArrival();

    int m_keyId = 0;
    engine::Text* m_pTextInfo = nullptr;
    SSString m_infoTextId;
    EquipHeader m_header;
};
