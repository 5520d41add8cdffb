#include "Sandbox/server/Names.h"

#include "base/Utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/uspoof.h>
#include <unicode/utf8.h>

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

bool isUnfitForAText(UChar32 c)
{
    return (U_GET_GC_MASK(c) & (U_GC_CC_MASK | U_GC_CS_MASK)) != 0 && c != '\n' && c != '\r';
}

void check(UErrorCode status, const char* what)
{
    if (U_FAILURE(status))
        throw std::runtime_error(std::string("sandbox server: the Unicode library cannot ") + what + ": " +
                                 u_errorName(status));
}

icu::UnicodeString folded(std::string_view name)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* const folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    check(status, "fold case");
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), name.size()));
    icu::UnicodeString result = folding->normalize(text, status);
    check(status, "fold case");
    return result;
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
    if (validUtf8(text) != text)
        return std::nullopt;
    if (isName &&
        (text.empty() || text.front() == ' ' || text.back() == ' ' || text.find("  ") != std::string_view::npos))
        return std::nullopt;
    size_t characters = 0;
    for (int32_t at = 0; at < static_cast<int32_t>(text.size()); ++characters) {
        UChar32 c = 0;
        U8_NEXT(text.data(), at, static_cast<int32_t>(text.size()), c);
        if (c < 0 || (isName ? isUnfitForAName(c) : isUnfitForAText(c)))
            return std::nullopt;
    }
    return characters;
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

std::string lookAlikeKey(std::string_view name)
{
    // A look-alike may be a capital ("0" for "O"), so the skeleton is folded and taken again; it comes decomposed,
    // an accent apart from its letter.
    std::string once;
    skeletonOf(folded(name)).toUTF8String(once);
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

} // namespace sandbox
