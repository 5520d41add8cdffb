#pragma once

#include "UI/daily/QuestPrompt.h"

namespace engine {
class CheckBox;
}

/// Invites the player to rate the game in the store, for a rating quest; shown with the quest id. Its box stops
/// the prompt from being offered again.
class Google5StarUI : public IUniqueDialog<Google5StarUI>, public QuestPrompt {
public:
    const char* getUIFilePath() const override { return "ui/score_5star.csb"; }
    void initData(const Core::DataStream& stream);

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    void onButtonClicked();
    void onCheckBoxClicked(bool selected);

    engine::CheckBox* m_showCheck = nullptr;
};
