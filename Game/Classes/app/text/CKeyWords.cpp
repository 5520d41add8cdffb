/*
 * Masks forbidden words with asterisks. An entry is either a plain word or a pair written
 * "prefix%suffix", whose halves are both masked when the suffix follows the prefix at any
 * distance. filtrateKeywords first drops the line breaks; FindKeyWord then scans once from left to
 * right, trying at each position a word, then an awaited suffix, then the prefixes. Lengths are in
 * bytes, so a character of three bytes becomes three asterisks.
 */
#include "app/text/CKeyWords.h"

#include "Engine/io/ContentLoaders.h"
#include "base/Tinyxml_loader.h"
#include "config/TableHooks.h"
#include "config/settings/CUrlConfig.h"

#include <tinyxml.h>

namespace {

constexpr size_t kMaxEntryBytes = 127;
constexpr char kMask = '*';

/// The suffixes that have become forbidden because their prefix was seen earlier in the text.
class AwaitedSuffixes {
public:
    void sawPrefix(std::string_view prefix, size_t position, const std::vector<std::string>& suffixes)
    {
        // A repeated prefix overwrites its position, so the occurrence nearest to the suffix is
        // the one masked.
        m_prefixPositions[prefix] = position;
        for (const std::string& suffix : suffixes)
            m_prefixBySuffix[suffix.size()][suffix] = prefix;
    }

    /// Masks the shortest one that starts `rest`, and its prefix. Returns its length, or 0.
    size_t maskAt(std::string_view rest, std::string& result) const
    {
        for (const auto& [length, prefixes] : m_prefixBySuffix) {
            // Near the end of the text substr returns fewer bytes, which cannot equal a key of the
            // full length.
            const auto found = prefixes.find(rest.substr(0, length));
            if (found == prefixes.end())
                continue;
            const std::string_view prefix = found->second;
            result.replace(m_prefixPositions.at(prefix), prefix.size(), prefix.size(), kMask);
            // Masking keeps the length, so the sizes give the position: with 10 bytes in all and 4
            // left, it is 6.
            result.replace(result.size() - rest.size(), length, length, kMask);
            return length;
        }
        return 0;
    }

private:
    // The views point into the filter's own tables, which must not change during a scan.
    std::map<std::string_view, size_t> m_prefixPositions;
    std::map<size_t, std::map<std::string_view, std::string_view>> m_prefixBySuffix;
};

const engine::ContentLoaders::Registration forbiddenWords({
    .name = "the forbidden words",
    .file = [] { return std::string("resource/xml/Illegality.xml"); },
    .load = [] { CKeyWords().readFile("resource/xml/Illegality.xml"); },
});

} // namespace

CKeyWords* CKeyWords::singleton()
{
    // The list is chosen and read once, on the first call.
    static auto* const filter = [] {
        auto* const loaded = new CKeyWords;
        const bool inChina = CUrlConfig::singleton()->isGameVersonInChina();
        loaded->readFile(inChina ? "resource/xml/Illegality_cn.xml" : "resource/xml/Illegality.xml");
        return loaded;
    }();
    return filter;
}

bool CKeyWords::readFile(const char* path)
{
    const auto document = Tinyxml_loader::LoadTiXmlCodument(path);
    if (!document || document->RootElement() == nullptr) {
        if (tableHooks().alert)
            tableHooks().alert(std::string("cannot read xml: ") + path, "_loadConfigFile");
        return false;
    }
    for (auto* row = document->RootElement()->FirstChildElement("X"); row; row = row->NextSiblingElement("X")) {
        const char* const attribute = row->Attribute("X");
        const std::string entry = attribute != nullptr ? attribute : "";
        // An overlong entry ends the reading; the entries before it stay in the filter.
        if (entry.size() > kMaxEntryBytes)
            return false;
        if (!entry.empty())
            addEntry(entry);
    }
    return !m_words.empty();
}

void CKeyWords::addEntry(const std::string& entry)
{
    // Only the first '%' splits: "ab%cd" gives "ab" and "cd". An entry with nothing before or
    // after it is dropped.
    const size_t split = entry.find('%');
    if (split == std::string::npos) {
        m_words.insert(entry);
        m_wordLengths.insert(entry.size());
    } else if (split > 0 && split + 1 < entry.size()) {
        m_suffixesByPrefix[entry.substr(0, split)].push_back(entry.substr(split + 1));
        m_prefixLengths.insert(split);
    }
}

std::string CKeyWords::filtrateKeywords(const char* text) const
{
    std::string line = text != nullptr ? text : "";
    // Done before the search, so that a word broken over two lines is still found.
    FiltrateEnter(line);
    return FindKeyWord(line);
}

void CKeyWords::FiltrateEnter(std::string& text)
{
    std::erase_if(text, [](char byte) { return byte == '\n' || byte == '\r'; });
}

size_t CKeyWords::shortestWordAt(std::string_view rest) const
{
    // Tries only lengths that occur among the words, which spares a lookup for every possible
    // length.
    for (const size_t length : m_wordLengths) {
        if (length <= rest.size() && m_words.contains(rest.substr(0, length)))
            return length;
    }
    return 0;
}

std::string CKeyWords::FindKeyWord(std::string_view text) const
{
    std::string result(text);
    AwaitedSuffixes awaited;
    // With the pair "ab%cd", the text "xabycd" notes the prefix at 1, meets the suffix at 4 and
    // becomes "x**y**".
    for (size_t position = 0; position < text.size();) {
        const std::string_view rest = text.substr(position);
        if (const size_t length = shortestWordAt(rest)) {
            result.replace(position, length, length, kMask);
            position += length;
        } else if (const size_t suffixLength = awaited.maskAt(rest, result)) {
            position += suffixLength;
        } else {
            for (const size_t prefixLength : m_prefixLengths) {
                if (const auto found = m_suffixesByPrefix.find(rest.substr(0, prefixLength));
                    found != m_suffixesByPrefix.end())
                    awaited.sawPrefix(found->first, position, found->second);
            }
            // A prefix is only noted, not skipped, so a word or another prefix may still begin
            // inside it.
            ++position;
        }
    }
    return result;
}
