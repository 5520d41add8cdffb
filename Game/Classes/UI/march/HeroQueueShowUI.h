#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

namespace engine {
class ListView;
}

/// The player's preset hero queues: one row per saved team with its heroes, number, icon and power, an edit and a
/// delete button, and while there is room, a row that adds a team. It rebuilds itself on every change of the
/// presets while it is open. Opened with `HeroQueueShowUI::showUI(false)`.
class HeroQueueShowUI : public IUniqueDialog<HeroQueueShowUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_gust_prepare.csb";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData(const void* = nullptr);
    void onQueueChanged();

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override {}
    void onClose() override;

private:
    engine::ListView* m_pListViewAll = nullptr;
};
