#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>

/// The dialog that holds the battle scene's layout. The scene component opens it when the scene actor loads, drives
/// the layout's controls itself, and closes it when the scene actor goes: a soft restart leaves it to that.
class SceneCSBUI : public IUniqueDialog<SceneCSBUI> {
public:
    struct ShowData {
        /// Takes the layout's controls, once it is read, for whoever drives the battle on it.
        std::function<void(const SimpleCSReader& layout, engine::Node* root)> bindLayout;
    };

    static constexpr const char* SC_UI_FILE_PATH = "ui/card.csb";
    /// The tutorial finds the dialog by this name.
    static constexpr const char* kUIName = "card_play";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    std::string getUIName() const override { return kUIName; }
    UILevel getUILevel() const override { return UILevel::SceneLayout; }
    bool isAutoClosable() const override { return false; }
    void OnGameReloaded() override {}

    void initData(const ShowData& data);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
};
