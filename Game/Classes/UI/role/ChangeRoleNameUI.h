#pragma once

#include "Engine/widgets/EditBox.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <string>

class EditBoxEx;
struct CMSG_CHANGE_NAME_RETURN;
namespace engine {
class Text;
class TextField;
} // namespace engine

/// Gives the lord a new name, paid with a rename item when the player has one, else with gold after asking. The
/// name is cleaned while it is typed, and its length is counted in bytes. The new name itself reaches the player
/// through the player manager, which hears the same reply.
class ChangeRoleNameUI : public IUniqueDialog<ChangeRoleNameUI>, public engine::EditBoxDelegate {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/castlerename.csb";
    /// The edit box takes this entry's colour, font and size.
    static constexpr const char* SC_FIELD_TEXT_TID = "setting_name_tid3";

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    void initData();

    void _editBoxInputEnd();
    void onButtonClicked();
    void onCmsgChangeNameReturn(const CMSG_CHANGE_NAME_RETURN& message);

    void editBoxEditingDidEnd(engine::EditBox*) override { _editBoxInputEnd(); }
    void editBoxEnter(engine::EditBox*) override { _editBoxInputEnd(); }
    void editBoxReturn(engine::EditBox*) override { _editBoxInputEnd(); }
    void editBoxTextChanged(engine::EditBox*, const std::string&) override { _editBoxInputEnd(); }

    EditBoxEx* getEditBox() const { return m_editBox; }
    bool isPaidByItem() const { return m_payByItem != 0; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override {}
    void onClose() override;

private:
    void buildEditBox();
    /// After the gold box: the dialog may have closed meanwhile, so this is reached through the open instance.
    static void onGoldAnswered(bool confirmed, const std::string& name);

    engine::Node* m_pImageIcon = nullptr;
    engine::Text* m_pTextBtntext1 = nullptr;
    engine::TextField* m_pTextFieldName = nullptr;
    EditBoxEx* m_editBox = nullptr;
    engine::Text* m_pTextTid2 = nullptr;
    engine::Text* m_pTextBtntext2 = nullptr;
    std::string m_remainTextId;
    std::string m_priceTextId;
    std::string m_placeholderTextId;
    int32_t m_payByItem = 0;
    int32_t m_itemId = 0;
};
