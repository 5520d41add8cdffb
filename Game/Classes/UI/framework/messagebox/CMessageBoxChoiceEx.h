#pragma once

#include "UI/framework/messagebox/AnswerBox.h"
#include "UI/framework/messagebox/MessageBoxParams.h"

/// The box with two or three answers. Opened through CMessageBoxMgr.
class CMessageBoxChoiceEx : public AnswerBox<CMessageBoxChoiceEx, eMessageBoxChoiceEvent> {
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/messagebox_abnormal.csb";

    struct ShowData {
        ChoiceButonParam param;
        MessageBoxChoiceCallback callback;
    };
    /// A new question replaces the one shown.
    void initData(const ShowData& data) { setParam(data.param, data.callback); }

    /// Nothing of an earlier request remains.
    void setParam(const ChoiceButonParam& param, MessageBoxChoiceCallback callback);
    void onClick(eMessageBoxChoiceEvent event) { answer(event); }

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;

private:
    struct AnswerButton {
        engine::Node* button = nullptr;
        engine::Text* label = nullptr;
        std::string layoutText;
    };

    void onParam(const ChoiceButonParam& param);

    /// The layout has a row of three buttons and, after those, a row of two.
    std::array<AnswerButton, 5> m_buttons;
    engine::Text* m_pTextshuoming = nullptr;
    std::string m_layoutMessage;
};
