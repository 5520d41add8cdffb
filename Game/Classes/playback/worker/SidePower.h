#pragma once

#include "base/core/DancerID.h"

#include <cstdint>
#include <map>
#include <vector>

/// The power of the two sides of a battle as its video shows it. A side's power is the sum, over its armies in side
/// order, of one soldier's power times the soldiers of the army's card, added in single precision and truncated after
/// each addition. It is kept up to date one card at a time: while every partial sum is a whole number that single
/// precision holds exactly, the sum is that of the terms' whole parts and costs nothing like the number of armies;
/// otherwise it is added up again in order, as it always was.
class SidePower {
public:
    /// One army: the power of one of its soldiers and the card whose soldiers count.
    struct Army {
        float single = 0;
        Core::DancerID card;
    };

    /// Starts over with the armies of both sides and the soldiers of each card, current and full.
    void reset(const std::vector<Army>& attackers, const std::vector<Army>& defenders,
               const std::map<Core::DancerID, int32_t>& current, const std::map<Core::DancerID, int32_t>& full);
    /// A card's current soldiers have changed.
    void setCurrent(const Core::DancerID& card, int32_t soldiers);

    uint64_t current(bool defending) const;
    uint64_t full(bool defending) const { return m_sides[defending ? 1 : 0].full; }

private:
    /// Fraction bits beyond which a term is left to the ordered sum.
    static constexpr int kMostFractionBits = 20;

    struct Term {
        float single = 0;
        int32_t soldiers = 0;
        /// The term scaled by 2 to the kMostFractionBits, and the fraction bits it needs; -1 for a term that the
        /// whole-number sum cannot hold.
        uint64_t scaled = 0;
        uint64_t whole = 0;
        int bits = -1;
    };

    struct Side {
        std::vector<Term> terms;
        uint64_t full = 0;
        uint64_t scaledSum = 0;
        uint64_t wholeSum = 0;
        /// How many terms need each number of fraction bits; the last counts those left to the ordered sum.
        std::vector<size_t> termsByBits = std::vector<size_t>(kMostFractionBits + 2, 0);

        void add(const Term& term, int sign);
        uint64_t orderedSum() const;
    };

    static Term termOf(float single, int32_t soldiers);

    Side m_sides[2];
    std::map<Core::DancerID, std::vector<std::pair<int, size_t>>> m_termsOfCard;
};
