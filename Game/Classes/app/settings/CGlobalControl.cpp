/*
 * Creates the shared control on first use and turns the published end of maintenance into a
 * number.
 */
#include "app/settings/CGlobalControl.h"

#include "base/RunSingletons.h"
#include "base/SSString.h"

#include <ctime>
#include <utility>

CGlobalControl* CGlobalControl::singleton()
{
    static CGlobalControl* control = nullptr;
    if (!control) {
        control = new CGlobalControl();
        // Deleting also nulls the pointer, so a later call builds a new control with default
        // values.
        runSingletons::add([] { delete std::exchange(control, nullptr); });
    }
    return control;
}

int64_t CGlobalControl::getMaintainEndTimeInt() const
{
    std::vector<SSString> halves;
    SSString(m_maintainEndTime).splitTo(halves, ' ');
    if (halves.size() < 2)
        return 0;
    std::vector<int> date;
    std::vector<int> time;
    halves[0].splitTo(date, '-');
    halves[1].splitTo(time, ':');
    if (date.size() != 3 || time.size() != 3)
        return 0;

    std::tm end{};
    // std::tm counts years from 1900 and months from 0: "2016-07-01" becomes 116, 6 and 1.
    end.tm_year = date[0] - 1900;
    end.tm_mon = date[1] - 1;
    end.tm_mday = date[2];
    end.tm_hour = time[0];
    end.tm_min = time[1];
    end.tm_sec = time[2];
    return std::mktime(&end);
}
