#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"

#include <functional>
#include <utility>
#include <vector>

namespace engine {
class ImageView;
class ListView;
class Text;
} // namespace engine

/// One hero's head in a formation view, with how many bring it.
class PveStanceHeroCell : public CellTemplate<PveStanceHeroCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_rune_0_list_2.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }

    /// A count of 0 shows none.
    void setHeroInfo(int heroId, int count);
    int getHeroId() const { return m_heroId; }
    void onSetCellClickedCallback(std::function<void(int heroId)> callback) { m_onHero = std::move(callback); }
    void onIconCellClicked();

    /// Fills a formation row's list with the heroes and how often each is brought, the highest quality first (heroes
    /// without a record last), each tap going to `onHero` when given; answers the sum of the counts shown.
    static int fillList(engine::ListView* list, const std::vector<std::pair<int, int>>& heroes,
                        const std::function<void(int heroId)>& onHero);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    engine::ImageView* m_pImageHead = nullptr;
    engine::ImageView* m_pImgHero_photo = nullptr;
    engine::Text* m_pTextNum = nullptr;
    SSString m_countFormat;
    int m_heroId = 0;
    std::function<void(int)> m_onHero;
};
