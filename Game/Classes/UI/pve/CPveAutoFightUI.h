#pragma once

#include "UI/common/CountStepper.h"
#include "UI/framework/dialog/IUniqueDialog.h"
#include "base/SSString.h"

struct CheckpointInfo;

namespace engine {
class Button;
class Text;
} // namespace engine

/// Sweeps a campaign stage: the player picks how many fights, up to what the day's attacks and the energy allow,
/// sees the energy they cost, and the server fights them all.
class CPveAutoFightUI : public IUniqueDialog<CPveAutoFightUI> {
public:
    struct ShowData {
        int stageId = 0;
    };

    CPveAutoFightUI();
    ~CPveAutoFightUI() override;

    const char* getUIFilePath() const override { return "ui/pve_map_4.csb"; }

    void initData(const ShowData& data);
    /// Null does nothing.
    void showInfo(const CheckpointInfo* stage);
    void updateInfo();
    void onMainPlayerAttrChange(AttributeNumber attribute) override;

    void onBtnLess(int level);
    void onBtnAdd(int level);
    void onBtnMax();
    void onBtnMarch();
    void onBtnClose();
    void onAddEnergy();

    int getChosenCount() const { return m_chosen; }
    int getLargestCount() const { return m_largest; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    engine::Text* m_pTextEnergy_Num = nullptr;
    engine::Text* m_pTextNum = nullptr;
    engine::Button* m_pBtnMarch = nullptr;
    engine::Button* m_pBtnLess = nullptr;
    engine::Button* m_pBtnAdd = nullptr;
    engine::Widget* m_pBtnAddEnergy = nullptr;
    const CheckpointInfo* m_stage = nullptr;
    SSString m_costFormat;
    SSString m_countFormat;
    int m_chosen = 0;
    int m_largest = 0;
    /// The fights chosen, by held plus and minus.
    CountStepper m_count;
};
