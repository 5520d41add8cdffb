#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <cstdint>
#include <functional>
#include <map>

/// The settings: the server's clock, the account id and the client version over a grid of entries, three to a row,
/// that lead to the account, language, notice, sound, block-list and feedback dialogs, to outside pages and to the
/// particle-effect switch. The settings table decides which entries stand in which order; the id, what each does.
class CSetingUI : public IUniqueDialog<CSetingUI> {
public:
    const char* getUIFilePath() const override { return "ui/system.csb"; }

    /// Whether the entry of this id is offered in this edition and language.
    static bool isCanShow(int id);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    void initSetButton();
    void updateWorldTime();

    void onBtnAccount();
    void onBtnLanguage();
    void onBtnMessage();
    void onBtnSound();
    void onBtnBlock();
    void onBtnForum();
    void onBtnServer();
    void onBtnPrivate();
    void onBtnBug();
    void onBtnDrawEffect();
    void onBtnLc();
    void onBtnFaceBook();
    void onBtnHelp();

    engine::Text* m_pTextSystem_time = nullptr;
    engine::Text* m_pTextSystem_jovid = nullptr;
    engine::Text* m_pTextSystem_infotxt_1 = nullptr;
    engine::ListView* m_playerSystemlist = nullptr;
    /// Counted on from the server's time once, when the clock starts.
    uint32_t m_seconds = 0;
    std::map<int, std::function<void()>> m_actions;
};
