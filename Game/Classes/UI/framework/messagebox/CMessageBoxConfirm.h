#pragma once

#include "UI/framework/dialog/CUIDialogManager.h"
#include "UI/framework/messagebox/MessageBoxParams.h"

/// The box with one button, and optionally a cost, an icon or a countdown. Opened through CMessageBoxMgr.
class CMessageBoxConfirm : public CUIDialogManager {
public:
    static constexpr const char* SC_CCB_FILE_PATH = "ui/messagebox_ok.csb";
    static constexpr const char* kRootName = "messagebox_ok";

    /// The user object of the box's root, by which the tutorial gets from the node to the box.
    struct Link : engine::Object {
        explicit Link(CMessageBoxConfirm* owner) : box(owner) {}
        CMessageBoxConfirm* const box;
    };

    /// Takes effect at the next show. The callback that it replaces hears nothing.
    void setParam(const ConfirmParam& param, MessageBoxCallback callback);
    /// An extra box is destroyed soon after it closes.
    void setMulti(bool multi) { m_multi = multi; }
    void closeDlg();
    void onClick(eMessageBoxEvent answer);

    const char* getUIFilePath() const override { return SC_CCB_FILE_PATH; }
    UILevel getUILevel() const override { return UILevel::MessageBox; }
    bool isAutoClosable() const override { return m_param.closable; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;
    void onClose() override;

private:
    void showIconOrButtonText();
    void showCost();
    void updateTime();

    engine::Button* m_pButtonConfirm = nullptr;
    engine::Text* m_pTextshuoming = nullptr;
    engine::Sprite* m_icon = nullptr;
    engine::Text* m_pText_icon = nullptr;
    engine::Text* m_pTextOne = nullptr;
    engine::Node* m_pimgScience_time = nullptr;
    MessageBoxCallback m_callback;
    ConfirmParam m_param;
    bool m_multi = false;
};
