#pragma once

#include "UI/framework/component/CellTemplate.h"

/// The last row of the preset queue list while there is room for one more team: a tap opens the editor on a new
/// queue.
class HeroQueueTextCell : public CellTemplate<HeroQueueTextCell> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_text.csb";

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    void onCellClicked();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
};
