#pragma once

#include "UI/framework/messagebox/AnswerBox.h"
#include "UI/framework/messagebox/MessageBoxParams.h"

/// The box with yes and no, and optionally a cost on yes. Opened through CMessageBoxMgr.
class CMessageBoxChoice : public AnswerBox<CMessageBoxChoice, eMessageBoxEvent> {
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/messagebox_ok_1.csb";

    struct ShowData {
        TwoButtonParam param;
        MessageBoxCallback callback;
    };
    /// A new question replaces the one shown.
    void initData(const ShowData& data) { setParam(data.param, data.callback); }

    /// Nothing of an earlier request remains.
    void setParam(const TwoButtonParam& param, MessageBoxCallback callback);
    void onClick(eMessageBoxEvent event);

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    /// The texts as the layout has them.
    struct Looks {
        TextInfo yes;
        TextInfo no;
        TextInfo message;
        TextInfo costCaption;
    };

    void restoreLayoutTexts();
    void onParam(const TwoButtonParam& param);

    engine::Button* m_pButtonYes = nullptr;
    engine::Button* m_pButtonNo = nullptr;
    engine::Text* m_pTextshuoming = nullptr;
    engine::Text* m_pText_icon = nullptr;
    engine::Node* m_goldIcon = nullptr;
    engine::Text* m_pTextBtn = nullptr;
    Looks m_layoutLooks;
    /// What yes needs the player to have; 0 when that is not checked.
    BoxGold m_gold;
};
