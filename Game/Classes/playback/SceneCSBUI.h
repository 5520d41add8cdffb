#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

/// The dialog that holds the battle scene's layout. The scene component opens it when the scene actor loads, binds
/// the layout's controls itself, and closes it when the scene actor goes: a soft restart leaves it to that.
class SceneCSBUI : public IUniqueDialog<SceneCSBUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/card.csb";
    /// The tutorial finds the dialog by this name.
    static constexpr const char* kUIName = "card_play";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    std::string getUIName() const override { return kUIName; }
    UILevel getUILevel() const override { return UILevel::SceneLayout; }
    bool isAutoClosable() const override { return false; }
    void OnGameReloaded() override {}

    /// The layout, for the scene component to bind.
    const SimpleCSReader& getReader() const { return m_reader; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
};
