#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/HeroTileTable.h"
#include "base/SSString.h"

namespace Core {
class DataStream;
}
namespace engine {
class Text;
}

/// The hero camp list: the player's heroes by level followed by empty places up to every hero of the game, or, in
/// the handbook's mode, every hero by star. A tap on a hero opens it and closes the list.
class ActiveHeroCampsite : public IUniqueDialog<ActiveHeroCampsite> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_iiiustrations.csb";
    enum Mode : int32_t { kOwned = 0, kHandbook = 1 };

    struct ShowData {
        /// Any value but 0 is the handbook's mode.
        int32_t mode = kOwned;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The stream holds the mode.
    void initData(const Core::DataStream& stream);
    void initData(const ShowData& data);
    void onHeroDataChanged();

    const HeroTileTable& tiles() const { return m_tiles; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void onClose() override;

private:
    HeroTileTable m_tiles;
    int32_t m_mode = kOwned;
    engine::Text* m_pText_All_hero_num = nullptr;
    engine::Text* m_pText_All_hero = nullptr;
    SSString m_ownedTitleId;
    SSString m_ownedCountId;
    SSString m_handbookTitleId;
    SSString m_handbookCountId;
};
