#pragma once

#include "UI/framework/component/CellTemplate.h"
#include "base/SSString.h"
#include "config/skill/SkillHashKey.h"

#include <array>
#include <vector>

namespace engine {
class ImageView;
class Text;
} // namespace engine

/// The note that lists one side's buffs in a battle video, up to four skill icons, and describes the selected one.
class CardNoteUI : public CellTemplate<CardNoteUI> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/card_note.csb";
    static constexpr size_t kIcons = 4;

    const char* getFilePath() const override { return SC_UI_FILE_PATH; }
    bool initialize() override;

    /// Shows the icons of a list; a skill missing from the table stops the icons there, and the list is not kept.
    void setBuffInfo(const std::vector<SkillHashKey>& buffs);
    /// Describes one buff of the list; an index outside it changes nothing.
    void onImageIconClicked(int index);

    const std::vector<SkillHashKey>& getBuffs() const { return m_buffs; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;

private:
    std::array<engine::ImageView*, kIcons> m_icons{};
    std::array<engine::Node*, kIcons> m_markers{};
    std::vector<SkillHashKey> m_buffs;
    engine::Text* m_pTextTitle = nullptr;
    engine::Text* m_pTextDescription = nullptr;
    SSString m_titleTid;
    SSString m_descriptionTid;
    engine::Size m_descriptionSize;
    engine::Size m_loadedSize;
};
