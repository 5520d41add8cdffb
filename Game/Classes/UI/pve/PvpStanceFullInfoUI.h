#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"
#include "net/messages/leagueBattle.h"

#include <vector>

namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// Who brings one hero to a rally: the hero's portrait, name and place, and every player who brings it, two to a
/// row. A player opens that player's hero.
class PvpStanceFullInfoUI : public IUniqueDialog<PvpStanceFullInfoUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/pve_stance_info.csb";
    using Players = std::vector<SLeagueBattlePlayerInfo>;

    struct ShowData {
        int heroId = 0;
        /// The players who bring the hero, in the rally's order.
        Players players;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }

    void initData(const ShowData& data) { setPlyaerInfo(data.heroId, data.players); }
    void setPlyaerInfo(int heroId, const Players& players);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::ListView* m_pListViewAll = nullptr;
    engine::ImageView* m_pImageHead = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Text* m_pTextInfo_2 = nullptr;
    engine::Text* m_pTextInfo_3 = nullptr;
    engine::Text* m_pTextInfo_5 = nullptr;
    SSString m_nameFormat;
    SSString m_countFormat;
};
