/*
 * Shows one soul at one level in a pop-up. bindController keeps each label's text id, and initData
 * passes it back with the soul's name, level and values. Both table rows are looked up before a
 * widget is touched, so a failed lookup changes nothing.
 */
#include "UI/hero/soul/SoulInfoUI.h"

#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/common/SavedText.h"
#include "UI/framework/WidgetUtils.h"
#include "base/core/DataStream.h"
#include "config/hero/SoulConfig.h"

void SoulInfoUI::bindController(const Finder& find, const BindByName&, const BindByPtr&)
{
    find(m_pImgSoul_props, "m_pImgSoul_props");
    m_nameTid = findSavedText(find, m_pTextAttributesName, "m_pTextAttributesName");
    m_attribute1Tid = findSavedText(find, m_pTextAttributes_1, "m_pTextAttributes_1");
    m_attribute2Tid = findSavedText(find, m_pTextAttributes_2, "m_pTextAttributes_2");
}

void SoulInfoUI::initData(const Core::DataStream& stream)
{
    ShowData data;
    stream.Read(data.soulId, data.level);
    initData(data);
}

void SoulInfoUI::initData(const ShowData& data)
{
    const SoulConfig& souls = *SoulConfig::singleton();
    const SoulCfgInfo* const row = souls.getSoulConfigInfo(data.soulId);
    const SoulLvInfo* const levelRow = souls.getSoulLvInfo(data.soulId, data.level);
    if (!row || !levelRow)
        return;
    // Both lines start hidden because the loop only ever shows them; a soul with one attribute
    // keeps the second hidden.
    safeVisible(m_pTextAttributes_1, false);
    safeVisible(m_pTextAttributes_2, false);
    setImageTexture(m_pImgSoul_props, row->Icon);
    setText(m_pTextAttributesName, m_nameTid, tableText(row->NameId), data.level);
    for (size_t i = 0; i < row->TextId.size(); ++i) {
        // Index 0 takes the first line and any later index the second, so two attributes are the
        // most that can be seen.
        engine::Text* const line = i == 0 ? m_pTextAttributes_1 : m_pTextAttributes_2;
        safeVisible(line, true);
        if (i < levelRow->Value.size())
            setText(line, i == 0 ? m_attribute1Tid : m_attribute2Tid, tableText(row->TextId[i]),
                    SSString(levelRow->Value[i]));
    }
}
