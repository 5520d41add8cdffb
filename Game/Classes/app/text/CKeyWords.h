#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

/// Masks forbidden words in what players type. Words are compared as bytes, anywhere in the text. An entry
/// "prefix%suffix" matches its two parts with anything between them, and only the parts are masked.
class CKeyWords {
public:
    /// Holds the word list of this build.
    static CKeyWords* singleton();

    /// Adds a file's entries. False when it has no plain word, or an over-long entry cut it short.
    bool readFile(const char* path);

    /// Removes the line breaks, then puts '*' for each byte of a forbidden word.
    std::string filtrateKeywords(const char* text) const;
    static void FiltrateEnter(std::string& text);
    std::string FindKeyWord(std::string_view text) const;

private:
    void addEntry(const std::string& entry);
    size_t shortestWordAt(std::string_view rest) const;

    std::set<std::string, std::less<>> m_words;
    std::set<size_t> m_wordLengths;
    std::map<std::string, std::vector<std::string>, std::less<>> m_suffixesByPrefix;
    std::set<size_t> m_prefixLengths;
};
