/*
 * Keeps the power of both sides up to date while soldiers change card by card. reset builds the
 * terms, their running sums and an index from card to terms; setCurrent then replaces a card's
 * terms in those sums. current answers from the whole-number sum when that must equal the ordered
 * float sum, and otherwise adds the terms again. reset has to come first, because setCurrent
 * ignores cards that are not in the index.
 */
#include "playback/worker/SidePower.h"

#include "base/Saturate.h"

#include <cmath>

namespace {

/// Single precision holds every whole number below this exactly.
constexpr int kExactBits = 24;

/// A side's terms added as the video always added them.
uint64_t foldInOrder(const std::vector<float>& singles, const std::vector<int32_t>& soldiers)
{
    uint64_t sum = 0;
    for (size_t i = 0; i < singles.size(); ++i)
        sum = saturate<uint64_t>(static_cast<float>(sum) + singles[i] * static_cast<float>(soldiers[i]));
    return sum;
}

} // namespace

SidePower::Term SidePower::termOf(float single, int32_t soldiers)
{
    // bits starts at -1, so each early return below leaves the term to the ordered sum.
    Term term{.single = single, .soldiers = soldiers};
    const float value = single * static_cast<float>(soldiers);
    // Written as a negation so that NaN is turned away as well as negative values.
    if (!(value >= 0) || value >= static_cast<float>(1 << kExactBits))
        return term;
    // A value of 2.5 becomes 2621440 here, with whole 2 and bits 1. One that needs more than 20
    // fraction bits is still fractional after scaling and fails the next test.
    const double scaled = std::ldexp(static_cast<double>(value), kMostFractionBits);
    if (scaled != std::floor(scaled))
        return term;
    term.scaled = static_cast<uint64_t>(scaled);
    term.whole = static_cast<uint64_t>(value);
    term.bits = 0;
    while (term.bits < kMostFractionBits && (term.scaled & ((uint64_t{1} << (kMostFractionBits - term.bits)) - 1)) != 0)
        ++term.bits;
    return term;
}

void SidePower::Side::add(const Term& term, int sign)
{
    // A sign of -1 wraps to the largest size_t, and the unsigned addition then lowers the count by
    // one. The sums below rely on the same wrapping. Slot 21 counts the inexact terms.
    termsByBits[term.bits < 0 ? kMostFractionBits + 1 : static_cast<size_t>(term.bits)] += static_cast<size_t>(sign);
    if (term.bits < 0)
        return;
    scaledSum += static_cast<uint64_t>(sign) * term.scaled;
    wholeSum += static_cast<uint64_t>(sign) * term.whole;
}

uint64_t SidePower::Side::orderedSum() const
{
    uint64_t sum = 0;
    for (const Term& term : terms)
        sum = saturate<uint64_t>(static_cast<float>(sum) + term.single * static_cast<float>(term.soldiers));
    return sum;
}

void SidePower::reset(const std::vector<Army>& attackers, const std::vector<Army>& defenders,
                      const std::map<Core::DancerID, int32_t>& current, const std::map<Core::DancerID, int32_t>& full)
{
    m_termsOfCard.clear();
    const std::vector<Army>* armies[2] = {&attackers, &defenders};
    for (int side = 0; side < 2; ++side) {
        Side& into = m_sides[side] = Side{};
        std::vector<float> singles;
        std::vector<int32_t> fullSoldiers;
        for (const Army& army : *armies[side]) {
            const auto now = current.find(army.card);
            const auto most = full.find(army.card);
            // An army whose card lacks either number is left out of both the current and the full
            // power.
            if (now == current.end() || most == full.end())
                continue;
            // Stores an index because the vector of terms may still move as it grows. One card can
            // have several terms, even on both sides.
            m_termsOfCard[army.card].emplace_back(side, into.terms.size());
            into.terms.push_back(termOf(army.single, now->second));
            into.add(into.terms.back(), 1);
            singles.push_back(army.single);
            fullSoldiers.push_back(most->second);
        }
        // The full soldiers never change during a fight.
        into.full = foldInOrder(singles, fullSoldiers);
    }
}

void SidePower::setCurrent(const Core::DancerID& card, int32_t soldiers)
{
    const auto found = m_termsOfCard.find(card);
    if (found == m_termsOfCard.end())
        return;
    for (const auto& [side, index] : found->second) {
        Term& term = m_sides[side].terms[index];
        if (term.soldiers == soldiers)
            continue;
        // The old term must leave the sums before it is overwritten, since add reads its bits and
        // parts.
        m_sides[side].add(term, -1);
        term = termOf(term.single, soldiers);
        m_sides[side].add(term, 1);
    }
}

uint64_t SidePower::current(bool defending) const
{
    const Side& side = m_sides[defending ? 1 : 0];
    // Ends as the highest slot in use: 21 if there is an inexact term, -1 if the side has no
    // terms.
    int mostBits = -1;
    for (int bits = kMostFractionBits + 1; bits >= 0 && mostBits < 0; --bits)
        if (side.termsByBits[static_cast<size_t>(bits)] != 0)
            mostBits = bits;
    if (mostBits <= kMostFractionBits) {
        // Every partial sum stays below the whole sum; when that has room for the finest fraction, each addition is
        // exact and truncating it drops just the term's own fraction.
        const int room = kExactBits - std::max(mostBits, 0);
        // With one fraction bit the room is 23, so the side's sum must be below 8388608. With 20
        // bits it must be below 16.
        if (room > 0 && side.scaledSum < (uint64_t{1} << (room + kMostFractionBits)))
            return side.wholeSum;
    }
    return side.orderedSum();
}
