#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// Gives the process the sample content and an empty writable directory, which goes when this object does.
class TestFiles {
public:
    TestFiles();
    ~TestFiles();
    TestFiles(const TestFiles&) = delete;
    TestFiles& operator=(const TestFiles&) = delete;

    /// Adds an asset, such as "resource/xml/item.xml", in front of the sample content.
    static void putAsset(std::string_view path, std::string_view bytes);

    /// Whether the running test has put an asset so far.
    static bool anyAssetPut();

    /// Adds the game's text table of another language, such as "fr", holding every text of the English one begun
    /// with `mark`, so that the content holds two whole languages and a screen shows which one it reads.
    static void putMarkedLanguage(std::string_view language, std::string_view mark);

    /// Removes the assets that a test put and what it wrote into the writable folder, so that the next test of the
    /// same process meets the sample content and an empty folder, and a log that names its refused paths and unsaved
    /// files anew, as a test run alone does.
    static void forgetTestsFiles();

    /// Has `wait` run before the files of each test go, first of all: for what writes the test's files on a thread of
    /// its own, such as the mail store's writer, whose write of a test's end would otherwise meet its files going, and
    /// put what is left of them before the next test.
    static void waitBeforeTheFilesGo(std::function<void()> wait);

    /// Has `forget` run whenever a test puts an asset and after the assets that a test put have gone: for what reads
    /// its files once and keeps them, so that each test reads the files that it meets.
    static void forgetWithTheFiles(std::function<void()> forget);

    /// The names, without ".json", of the battle records that the content holds under battles/, sorted, as the
    /// battle logs' check finds them: a record added to the content, or put by a test, is among them unasked.
    static std::vector<std::string> sampleRecords();

    /// The full path of a file that is stored under Tests/.
    static std::string stored(std::string_view path);
};
