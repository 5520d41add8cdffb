#include "Sandbox/server/Names.h"

#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uscript.h>
#include <unicode/uspoof.h>
#include <unicode/ustring.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace sandbox {
namespace {

/// The characters that no name holds, by their general category and properties.
bool isUnfitForAName(UChar32 c)
{
    const uint32_t category = U_GET_GC_MASK(c);
    constexpr uint32_t kNever = U_GC_CC_MASK | U_GC_CF_MASK | U_GC_CN_MASK | U_GC_CS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK;
    if ((category & kNever) != 0 || ((category & U_GC_ZS_MASK) != 0 && c != ' '))
        return true;
    // Drawn as nothing, such as the Hangul fillers and the combining grapheme joiner; a variation selector only
    // chooses how the character before it is drawn.
    return u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) &&
           !u_hasBinaryProperty(c, UCHAR_VARIATION_SELECTOR);
}

/// Joiners shape the letters of many scripts and join emoji into one; anywhere else they only hide a difference.
bool joinsHere(UChar32 c, UChar32 before, UChar32 after)
{
    constexpr UChar32 kZeroWidthNonJoiner = 0x200C;
    constexpr UChar32 kZeroWidthJoiner = 0x200D;
    constexpr UChar32 kEmojiPresentation = 0xFE0F;
    if (c != kZeroWidthJoiner && c != kZeroWidthNonJoiner)
        return false;
    const bool emojiBefore = u_hasBinaryProperty(before, UCHAR_EXTENDED_PICTOGRAPHIC) ||
                             u_hasBinaryProperty(before, UCHAR_EMOJI_MODIFIER) || before == kEmojiPresentation;
    if (c == kZeroWidthJoiner && emojiBefore && u_hasBinaryProperty(after, UCHAR_EXTENDED_PICTOGRAPHIC))
        return true;
    const auto shapedLetter = [](UChar32 letter) {
        if ((U_GET_GC_MASK(letter) & (U_GC_L_MASK | U_GC_M_MASK)) == 0)
            return false;
        UErrorCode status = U_ZERO_ERROR;
        const UScriptCode script = uscript_getScript(letter, &status);
        return U_SUCCESS(status) && script != USCRIPT_LATIN && script != USCRIPT_GREEK && script != USCRIPT_CYRILLIC &&
               script != USCRIPT_COMMON;
    };
    return shapedLetter(before) && (U_GET_GC_MASK(after) & (U_GC_L_MASK | U_GC_M_MASK)) != 0;
}

/// What no text holds: controls (but the line breaks that a text of many lines keeps), halves of surrogates, marks
/// that turn the direction of what follows, and format characters, but the joiners where they join and the tags
/// that spell a flag after its black flag.
bool isUnfitForAText(UChar32 c, UChar32 before, UChar32 after, bool manyLines)
{
    constexpr UChar32 kBlackFlag = 0x1F3F4;
    const uint32_t category = U_GET_GC_MASK(c);
    if (c == '\n' || c == '\r')
        return !manyLines;
    if ((category & (U_GC_CC_MASK | U_GC_CS_MASK | U_GC_ZL_MASK | U_GC_ZP_MASK)) != 0 ||
        u_hasBinaryProperty(c, UCHAR_BIDI_CONTROL))
        return true;
    if ((category & U_GC_CF_MASK) == 0)
        return false;
    const bool isTag = c >= 0xE0020 && c <= 0xE007F;
    return !joinsHere(c, before, after) &&
           !(isTag && (before == kBlackFlag || (before >= 0xE0020 && before <= 0xE007E)));
}

void check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("sandbox server: the Unicode library cannot ") + what + ": " +
                                 u_errorName(status));
}

icu::UnicodeString folded_(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* const folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    check(status, "fold case");
    icu::UnicodeString result = folding->normalize(text, status);
    check(status, "fold case");
    return result;
}

icu::UnicodeString folded(std::string_view name)
{
    return folded_(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size())));
}

/// The library's checker of look-alikes, made once; its skeletons may be asked for from any thread.
const USpoofChecker& lookAlikes()
{
    static const std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> checker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<USpoofChecker, decltype(&uspoof_close)> made(uspoof_open(&status), &uspoof_close);
        check(status, "tell look-alikes");
        return made;
    }();
    return *checker;
}

} // namespace

std::optional<size_t> presentableLength(std::string_view text, Presented kind)
{
    const bool isName = kind == Presented::Name;
    if (isName &&
        (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string_view::npos))
        return std::nullopt;
    const auto length = static_cast<int32_t>(text.size());
    // The library's decoder takes no overlong form, surrogate or byte out of place: each reads as negative.
    const auto next = [&](int32_t& at) {
        UChar32 c = 0;
        U8_NEXT(text.data(), at, length, c);
        return c;
    };
    size_t characters = 0;
    bool seen = false;
    UChar32 before = 0;
    int32_t at = 0;
    UChar32 c = length > 0 ? next(at) : 0;
    while (c >= 0 && characters < text.size()) {
        const bool last = at >= length;
        const UChar32 after = last ? 0 : next(at);
        if (after < 0)
            return std::nullopt;
        if (isName ? isUnfitForAName(c) : isUnfitForAText(c, before, after, kind == Presented::Text))
            return std::nullopt;
        seen = seen || (U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0;
        ++characters;
        if (last)
            break;
        before = c;
        c = after;
    }
    if (c < 0)
        return std::nullopt;
    // A name that is only marks, blanks or symbols says nothing: it must hold a letter or a digit to be known by.
    if (isName && !seen)
        return std::nullopt;
    return characters;
}

std::string validUtf8(std::string_view text)
{
    constexpr UChar32 kReplacement = 0xFFFD;
    if (text.empty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    int32_t units = 0;
    const auto length = static_cast<int32_t>(text.size());
    u_strFromUTF8WithSub(nullptr, 0, &units, text.data(), length, kReplacement, nullptr, &status);
    if (status != U_BUFFER_OVERFLOW_ERROR)
        check(status, "read UTF-8");
    icu::UnicodeString converted;
    status = U_ZERO_ERROR;
    UChar* const buffer = converted.getBuffer(units);
    u_strFromUTF8WithSub(buffer, units, nullptr, text.data(), length, kReplacement, nullptr, &status);
    converted.releaseBuffer(U_SUCCESS(status) ? units : 0);
    check(status, "read UTF-8");
    std::string valid;
    converted.toUTF8String(valid);
    return valid;
}

std::string foldedName(std::string_view name)
{
    std::string result;
    folded(name).toUTF8String(result);
    return result;
}

namespace {

icu::UnicodeString skeletonOf(const icu::UnicodeString& text)
{
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString skeleton;
    uspoof_getSkeletonUnicodeString(&lookAlikes(), 0, text, skeleton, &status);
    check(status, "tell look-alikes");
    return skeleton;
}

} // namespace

namespace {

/// The key of a text already as far on as it is to be taken from.
std::string keyOf(const icu::UnicodeString& text)
{
    // A look-alike may be a capital ("0" for "O"), so the skeleton is folded and taken again; it comes decomposed,
    // an accent apart from its letter.
    std::string once;
    skeletonOf(folded_(text)).toUTF8String(once);
    const icu::UnicodeString skeleton = skeletonOf(folded(once));
    icu::UnicodeString letters;
    for (int32_t at = 0; at < skeleton.length(); at = skeleton.moveIndex32(at, 1)) {
        const UChar32 c = skeleton.char32At(at);
        if ((U_GET_GC_MASK(c) & (U_GC_L_MASK | U_GC_N_MASK)) != 0)
            letters.append(c);
    }
    std::string key;
    (letters.isEmpty() ? skeleton : letters).toUTF8String(key);
    return key;
}

} // namespace

std::string lookAlikeKey(std::string_view name)
{
    return keyOf(icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size())));
}

std::vector<std::string> lookAlikeKeys(std::string_view name)
{
    const icu::UnicodeString written = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
    // Folded first, a capital I is an "i"; as written, its look is an "l". In capitals a small i or l is one too, so
    // that "Aldrlc" meets "ALDRIC", whose I looks like the l, as its skeleton says.
    icu::UnicodeString capitals = written;
    capitals.toUpper(icu::Locale::getRoot());
    std::vector<std::string> keys{keyOf(written)};
    for (std::string key : {keyOf(skeletonOf(written)), keyOf(skeletonOf(capitals))}) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end())
            keys.push_back(std::move(key));
    }
    return keys;
}

bool looksAlike(std::string_view name, std::string_view other)
{
    const std::vector<std::string> keys = lookAlikeKeys(name);
    for (const std::string& key : lookAlikeKeys(other)) {
        if (std::find(keys.begin(), keys.end(), key) != keys.end())
            return true;
    }
    return false;
}

} // namespace sandbox
