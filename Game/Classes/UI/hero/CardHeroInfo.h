#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

#include <string>
#include <utility>
#include <vector>

namespace Core {
class DataStream;
}
namespace engine {
class ImageView;
class ListView;
class LoadingBar;
class Text;
} // namespace engine

/// One of a battle card's bonuses: its icon, its name and its value.
class CardBuffCell : public CellTemplate<CardBuffCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/card_info_cell.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    /// A bonus that the table lacks leaves the row as laid out.
    void setValue(int buffId, int value);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* Image_1 = nullptr;
    engine::Text* m_pTextText = nullptr;
    engine::Text* m_pTextText_num = nullptr;
    SSString m_nameTextId;
    SSString m_valueTextId;
};

/// A hero's battle card in detail while a battle is replayed: the hero's looks from its record, and the levels,
/// power, soldiers and bonuses that the card carries in this battle.
class CardHeroInfo : public IUniqueDialog<CardHeroInfo> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/card_info.csb";

    struct ShowData {
        int32_t heroId = 0;
        int32_t heroLevel = 0;
        int32_t soldierLevel = 0;
        int32_t power = 0;
        int32_t maxSoldiers = 0;
        int32_t soldiers = 0;
        /// Bonus id and value, in the card's order.
        std::vector<std::pair<int32_t, int32_t>> buffs;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    UILevel getUILevel() const override { return UILevel::Detail; }

    /// The stream holds the hero id, the hero and soldier levels, the power, the soldier maximum and count, then a
    /// count of bonuses and their pairs of id and value, each a 32-bit number.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);

    static ShowData readCard(const Core::DataStream& stream);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ListView* m_pListViewAll = nullptr;
    engine::Node* m_pNodeCard = nullptr;
    engine::Node* m_pLayerDetailScore = nullptr;
    engine::LoadingBar* m_pLoadingBar = nullptr;
    engine::ImageView* m_pImageInfoHero = nullptr;
    engine::ImageView* m_pImgInfoHero_photo = nullptr;
    engine::ImageView* m_pImgCard_frame = nullptr;
    engine::ImageView* m_pImgCardBox = nullptr;
    engine::ImageView* m_pImgCard_quality = nullptr;
    engine::ImageView* m_pImageHeroicon = nullptr;
    engine::Text* m_pTextHeroname = nullptr;
    engine::Text* m_pTextTroopname = nullptr;
    engine::Text* m_pTextHerolv = nullptr;
    engine::Text* m_pTextRace1 = nullptr;
    engine::Text* m_pTextPower = nullptr;
    engine::Text* m_pTextBuff_num = nullptr;
    engine::Text* m_pTextTroopnum = nullptr;
    engine::Text* m_pTextTrooplv = nullptr;
    std::string m_fullStar;
    std::string m_halfStar;
    SSString m_heroNameId;
    SSString m_soldierNameId;
    SSString m_raceId;
    SSString m_heroLevelId;
    SSString m_powerId;
    SSString m_buffCountId;
    SSString m_soldiersId;
    SSString m_soldierLevelId;
};
