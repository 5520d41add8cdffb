#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// Lists the languages that the content holds the game's texts of, with the one in use marked; picking another asks,
/// then restarts the game in it.
class CLanguageUI : public IUniqueDialog<CLanguageUI> {
public:
    const char* getUIFilePath() const override { return "ui/system_language.csb"; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override { initUI(); }

private:
    void initUI();

    engine::ListView* m_pListView_1 = nullptr;
    engine::Text* m_pTextlanguage = nullptr;
};
