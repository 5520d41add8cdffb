/*
 * Prices an amount by straight lines between the points of a curve, one curve for each attribute
 * kind. `singleton` publishes the table only after a complete load; `costImpl` then picks the
 * segment and `costOnSegment` does the arithmetic. The result has to equal the server's, so the
 * order of multiplying, dividing and rounding up is part of the contract.
 */
#include "config/settings/CValueCountConfig.h"

#include "base/RunSingletons.h"
#include "base/SSString.h"
#include "base/Saturate.h"
#include "config/Table.h"
#include "config/TableReader.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>

namespace {

std::vector<int64_t> readPoints(TableRow row, const char* name)
{
    std::vector<int64_t> points;
    for (const std::string& piece : row.pieces(name)) {
        points.push_back(SSString::toInteger64(piece.c_str()));
    }
    return points;
}

/// The cost of `amount` on the line through points `upper - 1` and `upper`, measured from point `origin`.
uint64_t costOnSegment(const ValueCountInfo& curve, size_t upper, size_t origin, int64_t amount)
{
    const int64_t run = curve.intervals[upper] - curve.intervals[upper - 1];
    // Two points at the same amount would divide by zero below.
    if (run == 0) {
        return 0;
    }
    const auto rise = static_cast<double>(curve.values[upper] - curve.values[upper - 1]);
    const auto distance = static_cast<double>(amount - curve.intervals[origin]);
    // Only the increment is rounded up. With points 100 for 10 and 200 for 15, an amount of 130
    // gives 5 * 30 / 100 = 1.5, rounded to 2, so the cost is 12.
    const auto increment = saturate<int64_t>(std::ceil(rise * distance / static_cast<double>(run)));
    return static_cast<uint64_t>(curve.values[origin]) + static_cast<uint64_t>(increment);
}

} // namespace

CValueCountConfig* CValueCountConfig::singleton()
{
    static CValueCountConfig* instance = nullptr;
    if (!instance) {
        auto table = std::make_unique<CValueCountConfig>();
        // After a failed load the unique_ptr deletes the partly filled table and `instance` stays
        // null, which is what makes the next call read again.
        if (table->initialize()) {
            instance = table.release();
            // The pointer is set to null as the table is deleted, so a later call builds a new
            // one.
            runSingletons::add([] { delete std::exchange(instance, nullptr); });
        }
    }
    return instance;
}

bool CValueCountConfig::initialize()
{
    m_curves.clear();
    return loadConfig();
}

bool CValueCountConfig::loadConfig()
{
    const TableFile file("resource/xml/valuecount.xml", "loadConfig");
    if (!file.root()) {
        return false;
    }
    for (const TableRow row : file.rows("record")) {
        if (!row.has("interval") || !row.has("value")) {
            return false;
        }
        ValueCountInfo curve{readPoints(row, "interval"), readPoints(row, "value")};
        // Both lists are cut to the shorter, so one index serves both: 3 intervals and 2 values
        // leave 2 points.
        const size_t count = std::min(curve.intervals.size(), curve.values.size());
        curve.intervals.resize(count);
        curve.values.resize(count);
        m_curves[row.get<AttributeNumber>("type")] = std::move(curve);
    }
    return true;
}

uint64_t CValueCountConfig::costImpl(AttributeNumber kind, int64_t amount) const
{
    const ValueCountInfo* curve = findRow(m_curves, kind);
    if (!curve || amount <= 0 || curve->intervals.size() < 2) {
        return 0;
    }
    const size_t last = curve->intervals.size() - 1;
    for (size_t point = 1; point <= last; ++point) {
        // Takes the first point that reaches the amount, which relies on ascending intervals.
        if (curve->intervals[point] >= amount) {
            return costOnSegment(*curve, point, point - 1, amount);
        }
    }
    // Beyond a curve that ends flat the server charges nothing.
    if (curve->values[last - 1] == curve->values[last]) {
        return 0;
    }
    // Past the end the last slope goes on, measured from the last point: 250 on a curve ending 100
    // for 10, 200 for 15 costs 15 + 3 = 18.
    return costOnSegment(*curve, last, last, amount);
}
