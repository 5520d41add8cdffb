#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "net/messages/rank.h"

#include <string>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// One place of a ranking, as the ranking keeps it.
struct ClientRankInfo {
    uint64_t id = 0;
    int16_t iconId = 0;
    int16_t serverId = 0;
    std::string firstText;
    std::string secondText;
    int64_t value = 0;

    static ClientRankInfo from(const RankInfo& entry)
    {
        return {entry.id, entry.iconId, entry.serverId, entry.name, entry.secondText, entry.value};
    }
};

/// A row of a ranking: medal or number, picture, two lines of names and the ranked value. A tap opens that player's
/// profile or that league's card.
class RankCell : public CellTemplate<RankCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/rank_cell.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    /// `rank` counts from 1.
    void setRankInfo(int rankType, const ClientRankInfo& entry, int rank);
    void onRankCellClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ImageView* m_pImageIcon = nullptr;
    engine::ImageView* m_pImageQuality = nullptr;
    /// The icon of what the ranking counts ("m_pImageAtk_49").
    engine::ImageView* m_valueIcon = nullptr;
    engine::ImageView* m_pImageRanknum = nullptr;
    engine::Text* m_pTextRanknum = nullptr;
    engine::Text* m_pTextName = nullptr;
    engine::Text* m_pTextAlliance = nullptr;
    engine::Text* m_pTextAtknum = nullptr;
    engine::ImageView* m_pImageQualityicon = nullptr;
    engine::Node* m_pNodeFlag = nullptr;
    engine::Node* m_pNodeBtn = nullptr;
    engine::Node* m_pImage_2 = nullptr;
    engine::Node* m_pImage_3 = nullptr;
    engine::Node* m_pImageShadow = nullptr;
    std::string m_rankTextId = "rank_list_rank";
    std::string m_nameTextId;
    std::string m_allianceTextId;
    std::string m_valueTextId;
    ClientRankInfo m_entry;
    int m_rankType = 0;
};
