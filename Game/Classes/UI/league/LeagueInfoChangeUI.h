#pragma once

#include "UI/framework/component/IBaseUIComponent.h"
#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>
#include <map>
#include <vector>

class LeagueInfoChangeCell;

/// The league's settings, one row each: declaration, recruitment, name, short name, language, protection,
/// territory colour and the conditions of joining. A row shows collapsed until tapped, then as its editor, which
/// its shrink button folds back. Which rows show and open follows the player's rank.
class LeagueInfoChangeUI : public IUniqueDialog<LeagueInfoChangeUI> {
public:
    using CreateCell = std::function<LeagueInfoChangeCell*(engine::ListView*, engine::Node*, engine::Widget*)>;

    LeagueInfoChangeUI();
    ~LeagueInfoChangeUI() override;

    const char* getUIFilePath() const override { return "ui/alliance_change.csb"; }
    void onCellClicked(engine::Widget* cell, int position, const CreateCell& create);
    /// Why the dialog closes decides whether the editors' pending changes still go out.
    bool keepsPendingChanges() const { return !m_dropPending; }

    void OnGameReloaded() override;

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) override;
    void initControls() override;

private:
    engine::ListView* m_pListView = nullptr;
    std::vector<engine::Widget*> m_cells;
    engine::Ref<engine::Node> m_holder;
    std::vector<LeagueInfoChangeCell*> m_editors;
    bool m_dropPending = false;
};

/// The base of a settings row's editor: it takes the place of its collapsed cell in the list, and gives it back.
class LeagueInfoChangeCell : public IBaseUIComponent {
public:
    template <class Editor>
    static LeagueInfoChangeCell* create(engine::ListView* list, engine::Node* holder, engine::Widget* collapsed)
    {
        LeagueInfoChangeCell* editor = new Editor;
        engine::ReleasePool::add(editor);
        editor->m_list = list;
        editor->m_holder = holder;
        editor->m_collapsed = collapsed;
        editor->initFromFile(editor->getUIFile(), nullptr);
        if (engine::Node* root = editor->getRootNode())
            editor->setContentSize(root->getContentSize());
        return editor;
    }

    void onShrink();
    /// Sends what the editor has kept back until the dialog ends; most send at once and keep nothing.
    virtual void sendPending() {}

protected:
    virtual const char* getUIFile() const = 0;
    virtual void bindCellCtrl(const Finder& find, const BindByName& onClick) = 0;
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr&) final;

    engine::ListView* m_list = nullptr;
    engine::Node* m_holder = nullptr;
    engine::Widget* m_collapsed = nullptr;
};

class LeagueInfoChangeCellDeclaration : public LeagueInfoChangeCell {
protected:
    const char* getUIFile() const override { return "ui/alliance_change_declaration.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    void showRemaining();

    engine::TextField* m_field = nullptr;
    engine::Text* m_remaining = nullptr;
};

class LeagueInfoChangeCellRecruit : public LeagueInfoChangeCell {
protected:
    const char* getUIFile() const override { return "ui/alliance_change_recruit.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    void showState();

    engine::Button* m_on = nullptr;
    engine::Button* m_off = nullptr;
};

class LeagueInfoChangeCellGuildName : public LeagueInfoChangeCell {
protected:
    const char* getUIFile() const override { return "ui/alliance_change_guildname.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    void save();

    engine::TextField* m_field = nullptr;
    engine::Text* m_hint = nullptr;
};

class LeagueInfoChangeCellAbbreviation : public LeagueInfoChangeCell {
protected:
    const char* getUIFile() const override { return "ui/alliance_change_abbreviation.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    void save();

    engine::TextField* m_field = nullptr;
    engine::Text* m_hint = nullptr;
};

class CLanguagCell;

class LeagueInfoChangeCellGuildLanguage : public LeagueInfoChangeCell {
protected:
    const char* getUIFile() const override { return "ui/alliance_change_language.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    void choose(int language);

    std::map<int, CLanguagCell*> m_rows;
};

class LeagueInfoChangeCellProtectEnable : public LeagueInfoChangeCell {
public:
    void onClick(engine::CheckBox* box);

protected:
    const char* getUIFile() const override { return "ui/alliance_change_official.csb"; }
    void bindCellCtrl(const Finder& find, const BindByName& onClick) override;

private:
    engine::CheckBox* m_on = nullptr;
    engine::CheckBox* m_off = nullptr;
};
