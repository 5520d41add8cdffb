#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"
#include "UI/hero/HeroTileTable.h"
#include "base/SSString.h"

namespace engine {
class Text;
}

/// The handbook of all heroes, by star. A tap on one opens it in full above the handbook.
class HandbookCampsite : public IUniqueDialog<HandbookCampsite> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_iiiustrations.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    const HeroTileTable& tiles() const { return m_tiles; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    HeroTileTable m_tiles;
    engine::Text* m_pText_All_hero_num = nullptr;
    SSString m_countTextId;
};
