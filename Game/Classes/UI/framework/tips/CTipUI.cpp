/*
 * Builds a panel from the layout file made for its number of entries, fills the numbered pictures
 * and texts, and starts the sequence that fades and removes it.
 */
#include "UI/framework/tips/CTipUI.h"

#include "Engine/actions/Actions.h"
#include "Engine/layout/LayoutPass.h"
#include "Engine/widgets/ImageView.h"
#include "Engine/widgets/Text.h"
#include "UI/framework/TextStyling.h"
#include "UI/framework/WidgetUtils.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr size_t kMaxEntries = 4;
constexpr double kShowSeconds = 2.0;
constexpr double kFadeSeconds = 0.5;

} // namespace

CTipUI* CTipUI::create(const std::vector<TipInfoEx>& entries)
{
    if (entries.empty())
        return nullptr;
    // The count picks the layout: six entries are cut to 4 and load ui/message_prompt_4.csb. Zero
    // has been turned away above, so the number is from 1 to 4.
    const auto count = static_cast<unsigned>(std::min(entries.size(), kMaxEntries));
    auto* tip = createFromFile<CTipUI>(SSString("ui/message_prompt_{1}.csb").format(count).AsStdString());
    tip->showInfo(entries, count);
    tip->setAnchorPoint(kAnchorCenter);
    tip->runAction(act::sequence(act::delay(kShowSeconds), act::fadeOut(kFadeSeconds), act::removeSelf()));
    return tip;
}

void CTipUI::showInfo(const std::vector<TipInfoEx>& entries, unsigned count)
{
    for (size_t index = 0; index < count && index < entries.size(); ++index) {
        const TipInfoEx& entry = entries[index];
        // Widget names count from 1: entry 0 fills m_pImgItem_1 and m_pTextItem_Num_1.
        const std::string number = std::to_string(index + 1);
        auto* image = finder().get<ImageView>("m_pImgItem_" + number);
        safeVisible(image, entry.imagePath != nullptr);
        if (image && entry.imagePath)
            image->setPicture(entry.imagePath);
        if (entry.textInfo)
            entry.textInfo->applyTo(finder().get<Text>("m_pTextItem_Num_" + number));
    }
    layOut(getRootNode());
}
