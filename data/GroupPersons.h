#pragma once
// The persons of the group the open-chart dialog shows, by their place in its list (the
// order of the group-order index, PersonOrder). A page of rows is read from the nearest
// place known, an end of the group or a person read before, so the rows around any place
// of a group of many thousands come at once. A person found by the beginning of its name,
// or by its ID, is placed by the counts the file keeps by the names' beginnings
// (NameCounts), or, in a file without them, by counting from the nearer end of the group.
//
//     GroupPersons persons(db);
//     persons.Reset(group, count);             // count: GroupSizes, or counted
//     const long place = persons.FindPrefix("Zi", 0);
//     show(persons.At(place));
#include <map>
#include <string>

#include "NameCounts.h"
#include "OpenChartItem.h"
#include "PersonOrder.h"

class CDaoDatabase;

class GroupPersons {
public:
    explicit GroupPersons(CDaoDatabase& persons);

    // The group shown and the number of its persons; nothing is read yet.
    void Reset(long group, long count);
    long Count() const { return m_count; }
    // The person at place (0 to Count() - 1), read with its page when it was not read
    // yet; an empty item outside. Database errors throw CDaoException.
    const OpenChartItem& At(long place);
    // The persons read so far, by place.
    const std::map<long, OpenChartItem>& ReadSoFar() const { return m_rows; }
    // The first place at or after from whose name column ("Name, Vorname", see
    // OpenChartItem::Column) begins with prefix, case ignored; -1 when there is none.
    long FindPrefix(const std::string& prefix, long from);
    // The place of the person with that ID; -1 when it is not in the group.
    long Find(long id);

private:
    // Reads the rows around a place not read yet.
    void ReadAround(long place);
    void ReadPage(long page);
    // Reads take rows of a walk after skipping skip; the first lands at place first, the
    // next ones after it (walking down) or before it (walking up).
    void ReadRows(const std::optional<PersonKey>& from, PersonOrder::Direction direction, long skip, long take,
                  long first);
    // The place of the first person at or after key, counted from the end of the group
    // that the places known around it make nearer; -1 when the group changed meanwhile.
    long PlaceOf(const PersonKey& key);
    // Keeps the person's row at its place.
    long Keep(long place, const OpenChartItem& person);

    // Few rows at a time: those of a group of many thousands lie far apart in the file.
    static constexpr long kPage = 32;
    CDaoDatabase& m_db;
    PersonOrder m_order;
    NameCounts m_nameCounts;
    long m_group = -1;
    long m_count = 0;
    std::map<long, OpenChartItem> m_rows;
    // Places whose key is known: the persons from there on are those at or after it. A
    // place before all persons of a name, where a search found one, is kept rather than
    // a person's own key: walks from it need fewer parts.
    std::map<long, PersonKey> m_marks;
    OpenChartItem m_none;
};
