/*
 * Loads the research tree into one map for each category, and finds technologies by id alone or by
 * category and id. The file numbers the categories from 1 while the array starts at 0, so loading
 * subtracts 1, and look-ups use the enum value as the index directly. The narrower look-ups build
 * on the wider ones: a level is sought in its technology and a technology in its category, with a
 * null at one stage passed on by the next.
 */
#include "config/science/ScienceConfig.h"

#include "base/IdTables.h"

#include "config/TableReader.h"

namespace {

Science_Info readTechnology(TableRow element)
{
    Science_Info technology;
    technology.ID = element.integer("ID");
    technology.Tid = element.text("Tid");
    technology.Info = element.text("Info");
    technology.icon = element.text("icon");
    for (const TableRow row : element.childrenFrom("List")) {
        // A row without a level has no key to be stored under.
        if (!row.has("Lv")) {
            continue;
        }
        const Science_Lv_Info level{
            .Lv = row.integer("Lv"),
            .BuildingLv = row.integer("BuildingLv"),
            .EffectID = row.integer("EffectID"),
            .Previous = row.text("Previous"),
            .Resource = row.text("Resource"),
            .Position = row.text("Position"),
            .Time = row.integer("Time"),
            .Power = row.integer("Power"),
        };
        // The first row of a level wins; try_emplace ignores a repeated one.
        technology.levels.try_emplace(level.Lv, level);
    }
    return technology;
}

} // namespace

void ScienceConfig::init()
{
    const TableFile file("resource/xml/science.xml");
    const TableRow firstCategory = file.root().child("ScienceType");
    // The refund percentage is taken from the first category and copied to every technology, so
    // nothing is loaded when that category lacks it.
    if (!firstCategory.has("Return")) {
        return;
    }
    for (const TableRow category : file.root().childrenFrom("ScienceType")) {
        const int type = category.integer("Type");
        // Guards the array index below: type 1 goes to index 0, and a type of 0 would fall outside
        // the array.
        if (type < 1 || type > kScienceTypeCount) {
            continue;
        }
        for (const TableRow element : category.childrenFrom("ScienceID")) {
            if (element.has("ID")) {
                Science_Info technology = readTechnology(element);
                technology.Type = type;
                technology.Return = firstCategory.integer("Return");
                m_categories[type - 1].try_emplace(technology.ID, technology);
            }
        }
    }
}

const Science_Info* ScienceConfig::getScienceInfoByScienceId(int id) const
{
    for (const auto& technologies : m_categories) {
        // Categories are searched in order, so an id present in two of them gives the technology
        // of the lower one.
        if (const Science_Info* technology = findRow(technologies, id)) {
            return technology;
        }
    }
    return nullptr;
}

const Science_Info* ScienceConfig::getScienceInfo(ScienceType category, int id) const
{
    const auto* technologies = getScienceInfoByType(category);
    return technologies ? findRow(*technologies, id) : nullptr;
}

const Science_Lv_Info* ScienceConfig::getScienceLvInfo(ScienceType category, int id, int level) const
{
    const Science_Info* technology = getScienceInfo(category, id);
    return technology ? findRow(technology->levels, level) : nullptr;
}

const std::map<int, Science_Info>* ScienceConfig::getScienceInfoByType(ScienceType category) const
{
    const auto index = static_cast<size_t>(category);
    // A negative category turns into a huge unsigned index, so this one comparison rejects values
    // at both ends.
    return index < m_categories.size() ? &m_categories[index] : nullptr;
}

namespace {

const IdTables::Registration scienceIds({
    .kind = IdKind::Science,
    .name = "the research table",
    .holds = [](int id) { return ScienceConfig::singleton()->getScienceInfoByScienceId(id) != nullptr; },
});

} // namespace
