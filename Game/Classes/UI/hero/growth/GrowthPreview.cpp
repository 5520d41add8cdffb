/*
 * Works out where a pick of items would take a hero's or a skill's level, and how the bar should
 * run there. The functions share no state: the needs of the levels and the cap or top test come in
 * as arguments. The preview functions spend the experience level by level, and the trim functions
 * climb in the same way to find what would be lost at the end. The bar function turns the way
 * between two such previews into steps.
 */
#include "UI/hero/growth/GrowthPreview.h"

#include "base/Saturate.h"

#include <algorithm>

namespace {

constexpr int kFullBar = 100;
constexpr int kLargestStepPower = 30;

int64_t needOrZero(const LevelNeed& need, int level)
{
    return need(level).value_or(0);
}

/// Whole percent of a bar; a level that needs nothing shows full.
int percentOf(int64_t exp, int64_t need)
{
    if (need == 0)
        return kFullBar;
    return saturate<int>(static_cast<double>(exp) / static_cast<double>(need) * kFullBar);
}

/// The pick less the whole items that `lost` experience stands for.
int cutByLoss(int count, int64_t lost, int64_t worth)
{
    if (worth <= 0)
        return 0;
    // Whole division keeps an item that is partly used: 250 lost at 100 each gives 2, so 5 picked
    // become 3.
    const int64_t excess = lost / worth;
    if (count == 1 && excess == 1)
        return 1;
    // Other picks may already overshoot; a pick never goes below nothing.
    return static_cast<int>(std::max<int64_t>(0, count - excess));
}

BarStep move(int from, int to)
{
    return {.kind = BarStep::Kind::Move, .from = from, .to = to, .shown = {}};
}

BarStep redraw(GrowthPoint shown)
{
    return {.kind = BarStep::Kind::Redraw, .from = 0, .to = 0, .shown = shown};
}

} // namespace

GrowthPoint previewHeroLevel(GrowthPoint now, int64_t total, int cap, const LevelNeed& need)
{
    GrowthPoint shown = now;
    int64_t left = total;
    // Only the starting level counts experience already gathered. With 40 of 100 at level 3 and
    // 200 needed at level 4, a total of 150 leaves 90 after the missing 60, giving level 4 with
    // 90.
    int64_t rest = needOrZero(need, now.level) - now.exp;
    // Experience exactly equal to what the level still needs stays on it as a full bar.
    while (left > rest) {
        left -= rest;
        const int from = shown.level;
        ++shown.level;
        shown.exp = 0;
        if (shown.level == cap) {
            left = std::min(left, needOrZero(need, cap));
            break;
        }
        if (from >= cap) {
            shown.level = cap;
            left = needOrZero(need, cap);
            break;
        }
        rest = needOrZero(need, shown.level);
    }
    shown.exp += left;
    return shown;
}

int trimHeroPick(GrowthPoint now, int64_t total, int cap, const LevelNeed& need, int count, int64_t worth)
{
    int64_t left = total;
    int64_t rest = needOrZero(need, now.level) - now.exp;
    int next = now.level + 1;
    bool overflow = false;
    while (left > rest) {
        left -= rest;
        overflow = true;
        if (next >= cap) {
            // Starting empty at level 9 with a cap of 10, needs of 100 and 200 and 5 items of 100,
            // 400 are left after level 9; 200 of them fit level 10, 200 are lost, and 3 items
            // remain.
            left = std::max<int64_t>(0, left - needOrZero(need, cap));
            break;
        }
        rest = needOrZero(need, next);
        ++next;
        overflow = false;
    }
    return overflow ? cutByLoss(count, left, worth) : count;
}

GrowthPoint previewSkillLevel(GrowthPoint now, int64_t total, const LevelNeed& need,
                              const std::function<bool(int level)>& isTop)
{
    GrowthPoint shown = now;
    int64_t left = total;
    int64_t rest = needOrZero(need, now.level) - now.exp;
    while (left > rest) {
        ++shown.level;
        shown.exp = 0;
        left -= rest;
        if (isTop(shown.level)) {
            left = std::min(left, needOrZero(need, shown.level));
            break;
        }
        // Unlike on the hero's ladder, a missing row doesn't count as 0 here: the need of the
        // level before is kept.
        if (const std::optional<int64_t> next = need(shown.level))
            rest = *next;
    }
    shown.exp += left;
    return shown;
}

int trimSkillPick(GrowthPoint now, int64_t total, const LevelNeed& need, const std::function<bool(int level)>& isTop,
                  int count, int64_t worth)
{
    int64_t left = total;
    int64_t rest = needOrZero(need, now.level) - now.exp;
    int level = now.level;
    bool atTop = false;
    while (left > rest) {
        ++level;
        if (isTop(level)) {
            atTop = true;
            break;
        }
        left -= rest;
        if (const std::optional<int64_t> next = need(level))
            rest = *next;
    }
    if (!atTop)
        return count;
    const std::optional<int64_t> top = need(level);
    // The loop stopped before paying for the level below the top, so rest is taken off here as
    // well.
    left = top ? std::max<int64_t>(0, left - rest - *top) : left - rest;
    return cutByLoss(count, left, worth);
}

std::vector<BarStep> previewBarSteps(GrowthPoint before, GrowthPoint after, bool grew, const LevelNeed& need)
{
    const int levels = grew ? after.level - before.level : before.level - after.level;
    const int direction = grew ? 1 : -1;
    const int segmentEnd = grew ? kFullBar : 0;
    const int segmentStart = grew ? 0 : kFullBar;
    std::vector<BarStep> steps;
    if (levels == 0) {
        const std::optional<int64_t> last = need(after.level);
        if (!last)
            return steps;
        steps.push_back(redraw({before.level, after.exp}));
        steps.push_back(move(percentOf(before.exp, *last), percentOf(after.exp, *last)));
        return steps;
    }
    if (levels < 0)
        return steps;
    const std::optional<int64_t> first = need(before.level);
    if (!first)
        return steps;
    int from = percentOf(before.exp, *first);
    int level = before.level;
    // From 50 of 100 at level 3 to 20 of 80 at level 5 the bar moves from 50 to 100, then 0 to
    // 100, then 0 to 25, with the texts redrawn between the moves.
    for (int passed = 0; passed < levels; ++passed) {
        steps.push_back(move(from, segmentEnd));
        from = segmentStart;
        const int left = level;
        level += direction;
        steps.push_back(redraw({level, needOrZero(need, left)}));
    }
    steps.push_back(redraw(after));
    steps.push_back(move(segmentStart, percentOf(after.exp, needOrZero(need, after.level))));
    return steps;
}

int pickStep(float held)
{
    const int power = saturate<int>(held);
    // The limit of 30 keeps the shift within int: 3 gives 8 and 30 gives 1073741824, while 2 to
    // the power of 31 would not fit.
    return power >= 0 && power <= kLargestStepPower ? 1 << power : 1;
}
