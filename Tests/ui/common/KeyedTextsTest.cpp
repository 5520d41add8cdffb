#include "UI/common/KeyedTexts.h"

#include "Engine/widgets/Text.h"
#include "Tests/support/TestFiles.h"
#include "Tests/support/game/UiTest.h"
#include "UI/framework/reader/Binding.h"

namespace {

/// Two value labels whose layout texts are text ids, bound by key.
class KeyedLabels : public UiTest {
public:
    void SetUp() override
    {
        UiTest::SetUp();
        TestFiles::putAsset("resource/keyed_texts.xml", R"(<Texts><Group Type="test">
            <Text Id="test_keyed_of" t="{1} of {2}[{3}]"/><Text Id="test_keyed_bonus" t="+{1}"/></Group></Texts>)");
        TextConfigManager::singleton()->loadConfigFile("resource/keyed_texts.xml");
        TestFiles::putAsset("resource/ui/keyed.layout", R"(<Column size="400,200">
            <Text name="amount" text="test_keyed_of"/><Text name="bonus" text="test_keyed_bonus"/></Column>)");
        scene()->addChild(reader.Read("ui/keyed.csb"));
    }

    std::string shown(const std::string& key) const { return shownText(texts.get(key)->label); }

    SimpleCSReader reader;
    KeyedTexts texts;
};

} // namespace

TEST_F(KeyedLabels, FillAgainAndAgainFromTheLayoutsTextIdWithTheValuesLeftOutEmpty)
{
    texts.bind(Finder(reader), "amount", "Amount", true);
    texts.bind(Finder(reader), "bonus", "Bonus");
    EXPECT_EQ(shown("Amount"), "") << "an emptied label waits for its first value";
    EXPECT_EQ(texts.get("Amount")->textId, "test_keyed_of");

    texts.get("Amount")->label->setVisible(false);
    texts.set("Amount", 1234, 5678);
    EXPECT_EQ(shown("Amount"), "1,234 of 5,678[]");
    EXPECT_TRUE(texts.get("Amount")->label->isVisible());
    texts.set("Amount", 2.5f);
    EXPECT_EQ(shown("Amount"), "2.50 of []") << "filled again from the same id, never from the last text";

    texts.setBonus("Bonus", 130, 100);
    EXPECT_EQ(shown("Bonus"), "+30");
    texts.setBonus("Bonus", 100, 100);
    EXPECT_EQ(shown("Bonus"), "") << "a bonus under 1 is not shown";

    texts.clear("Amount");
    EXPECT_EQ(shown("Amount"), "");
}

TEST_F(KeyedLabels, AKeyNeverBoundIsPassedOver)
{
    texts.bind(Finder(reader), "amount", "Amount");
    EXPECT_EQ(texts.get("Unbound"), nullptr);
    texts.set("Unbound", 1);
    texts.clear("Unbound");
    texts.setBonus("Unbound", 5, 1);
}
