#pragma once

#include "UI/framework/dialog/IUniqueDialog.h"

#include <functional>
#include <vector>

namespace engine {
class ListView;
class Node;
class Text;
} // namespace engine

/// A campaign stage that drops a material, and where it stands in the material's list of stages.
struct SourceStage {
    int position = 0;
    int stageId = 0;

    bool operator==(const SourceStage&) const = default;
};

/// The stages a material's source list names: the highest stages passed, then the lowest still ahead. With fewer than
/// five passed, or all of them, every passed stage comes before every other; otherwise the four highest passed and the
/// first still ahead. At most five.
std::vector<SourceStage> materialSourceStages(const std::vector<int>& stageIds, const std::function<bool(int)>& passed);

/// Tells where a material can be had: the campaign stages that drop it, events, the dragon shop, gift packs or the
/// tavern, each with a way there. Its content is built once, when it opens.
class HeroBoolMateril : public IUniqueDialog<HeroBoolMateril> {
public:
    static constexpr const char* SC_UI_FILE_PATH = "ui/hero_interface_equipment_list_7.csb";
    static constexpr size_t kMostStages = 5;

    struct ShowData {
        int itemId = 0;
    };

    const char* getUIFilePath() const override { return SC_UI_FILE_PATH; }
    /// The material is the first show's: a later show while open changes nothing.
    void handleCustomData(const ShowData& data) { m_itemId = data.itemId; }
    void initData(const ShowData&) {}

    void onClickSure();

    int getItemId() const { return m_itemId; }

protected:
    void bindController(const Finder& find, const BindByName& onClick, const BindByPtr& onClickPtr) override;
    void initControls() override;

private:
    /// Adds the rows of the stages that drop the material; false when it has no row to read them from.
    bool addCampaignRows();

    int m_itemId = 0;
    engine::Node* m_pNodePrompt = nullptr;
    engine::Text* m_pTextMaterial_name = nullptr;
    engine::ListView* m_pListView = nullptr;
};
