/*
 * Damages one table file at a time in a scratch copy and checks that its table then has no sample
 * row and raises the expected alerts. SetUp copies the tables, points the file system at the copy
 * and collects alerts in m_alerts. expectUnreadable writes a bad text and hands over to
 * expectEmptyTable, which clears that list before it asks for the sample row. The test runs once
 * for each entry of kTableFileCases.
 */
#include "Engine/io/FileSystem.h"
#include "Tests/config/TableFileCases.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace {

/// Runs against a private copy of the tables, from which a file can be removed.
class BadTableFile : public testing::TestWithParam<TableFileCase> {
protected:
    void SetUp() override
    {
        auto& files = engine::FileSystem::instance();
        // Has to be resolved before setAssetRoots below makes the copy the only root.
        const std::filesystem::path sample = files.resolve("resource/local/language.xml");
        // Beside the player's folder, which content is never read from.
        const std::string root = std::filesystem::path(files.writableDir()).parent_path().parent_path() / "tables-copy";
        std::filesystem::remove_all(root);
        engine::FileSystem::createDirectories(root + "/resource");
        for (const char* folder : {"xml", "local"}) {
            std::filesystem::copy(sample.parent_path().parent_path() / folder, root + "/resource/" + folder,
                                  std::filesystem::copy_options::recursive);
        }
        files.setAssetRoots({root});
        m_path = root + "/resource/" + GetParam().file;
        tableHooks().alert = [this](const std::string& message, const std::string& title) {
            m_alerts.push_back(title + ": " + message);
        };
    }

    void expectEmptyTable(const char* what, bool reported)
    {
        SCOPED_TRACE(what);
        const TableFileCase& table = GetParam();
        m_alerts.clear();
        EXPECT_FALSE(table.hasSampleRow());

        std::vector<std::string> expected;
        // A table without an alertTitle is expected to stay silent even when its file is
        // unreadable.
        if (reported && !table.alertTitle.empty()) {
            const std::string usual = "cannot read xml: resource/" + table.file;
            expected.push_back(table.alertTitle + ": " + (table.alertMessage.empty() ? usual : table.alertMessage));
        }
        EXPECT_EQ(m_alerts, expected);
    }

    void expectUnreadable(const char* what, const std::string& text)
    {
        engine::FileSystem::write(m_path, text);
        expectEmptyTable(what, true);
    }

    std::string m_path;
    std::vector<std::string> m_alerts;
};

size_t rootElementStart(const std::string& xml)
{
    // Steps over a declaration and comments: a declaration of 7 characters and a comment of 8 move
    // start from 0 to 7 and then to 15. The text must hold a root element after them.
    size_t start = xml.find('<');
    while (xml[start + 1] == '?' || xml[start + 1] == '!') {
        start = xml.find('<', xml.find(xml[start + 1] == '?' ? "?>" : "-->", start));
    }
    return start;
}

TEST_P(BadTableFile, LeavesTheTableEmpty)
{
    // Proves that the undamaged copy is read; without it the empty results below would show
    // nothing.
    ASSERT_TRUE(GetParam().hasSampleRow());
    ASSERT_THAT(m_alerts, testing::IsEmpty());
    const std::string sample = engine::FileSystem::readFile(m_path).value();
    // An XML declaration may stand only at the start of a document, and the body gets wrapped in
    // other elements below.
    const std::string body = sample.substr(rootElementStart(sample));

    engine::FileSystem::remove(m_path);
    expectEmptyTable("missing", true);
    expectUnreadable("empty", "");
    expectUnreadable("cut in the middle", body.substr(0, body.size() / 2));
    // Drops the last '>' and the character before it, so only the closing tag is incomplete.
    expectUnreadable("cut in the last tag", body.substr(0, body.rfind('>') - 1));
    expectUnreadable("crossed tags", "<a><b>" + body + "</a></b>");

    // Well-formed, so there is nothing to report, but every row stands too deep.
    engine::FileSystem::write(m_path, "<a><b><c>" + body + "</c></b></a>");
    expectEmptyTable("nested too deep", false);
}

INSTANTIATE_TEST_SUITE_P(Tables, BadTableFile, testing::ValuesIn(kTableFileCases),
                         [](const auto& info) { return std::filesystem::path(info.param.file).stem().string(); });

} // namespace
