#pragma once

#include "UI/framework/component/IBaseUIComponent.h"

#include <string>

/// The hint under a lost fight: how strong the monster was, and what to do about it.
class CMailMonsterTextCell : public IBaseUIComponent {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/mail_monster_cell2.csb";

    static CMailMonsterTextCell* create();

    void initUI(unsigned level);
    engine::Size getUISize() const { return m_size; }

protected:
    void bindController(const Finder& find, const BindByName&, const BindByPtr&) override;

private:
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextNote = nullptr;
    engine::Size m_size;
    std::string m_titleTextId;
};
