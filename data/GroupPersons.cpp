#include "GroupPersons.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "CDaoDatabase.h"
#include "CGermanCollation.h"
#include "CSqliteStatement.h"

namespace {

constexpr int kIdColumn = 0, kNameColumn = 5, kFirstNameColumn = 6;  // in OpenChartItem::kColumns
// Up to so many persons between two known places are looked at one by one rather than
// counted from an end of the group.
constexpr long kLookedAtOneByOne = 128;
// U+FFFF sorts after every text that begins with what stands before it.
constexpr const char* kAfterAllBeginnings = "\xEF\xBF\xBF";

// A stretch of the order in which the persons whose name column begins with a prefix
// lie: where it begins, and whether a person's key still lies within it.
struct Stretch {
    PersonKey first;
    std::function<bool(const PersonKey&)> holds;
};

// Persons without a name show their first name; they come first in the order, those whose
// name is missing before those whose name is empty or made only of characters the order
// ignores (a soft hyphen), which lie among the empty ones by their first names. The others
// show "Name, Vorname". Whether a group has persons without a name is not told by its
// first row: that may be one whose name the order ignores.
std::vector<Stretch> StretchesOf(const std::string& prefix)
{
    std::vector<Stretch> stretches;
    const std::string last = prefix + kAfterAllBeginnings;
    stretches.push_back({{std::nullopt, prefix, PersonKey::kBeforeAll}, [last](const PersonKey& k) {
                             return !k.name && k.firstName && CGermanCollation::Compare(*k.firstName, last) <= 0;
                         }});
    stretches.push_back({{std::string(), prefix, PersonKey::kBeforeAll}, [last](const PersonKey& k) {
                             return k.name && CGermanCollation::Compare(*k.name, "") == 0 && k.firstName &&
                                    CGermanCollation::Compare(*k.firstName, last) <= 0;
                         }});
    // "Zimmermann, F" begins the first names of the Zimmermanns with F.
    const size_t comma = prefix.find(',');
    const std::string name = prefix.substr(0, comma);
    std::optional<std::string> firstName;
    if (comma != std::string::npos && prefix.compare(comma, 2, ", ") == 0)
        firstName = prefix.substr(comma + 2);
    const std::string lastName = name + kAfterAllBeginnings;
    stretches.push_back({{name, firstName, PersonKey::kBeforeAll}, [lastName](const PersonKey& k) {
                             return k.name && CGermanCollation::Compare(*k.name, lastName) <= 0;
                         }});
    return stretches;
}

// Where key lies between low and high (none: the start of the group), 0 to 1, judged by
// the first bytes of the names' German sort keys: enough to tell which end of a group a
// name lies nearer to.
double Between(const std::optional<PersonKey>& low, const PersonKey& key, const PersonKey& high)
{
    const auto value = [](const std::optional<PersonKey>& k) {
        const std::string sortKey = k ? CGermanCollation::SortKey(k->name.value_or("")) : std::string();
        double v = 0, scale = 1;
        for (size_t i = 0; i < 6; ++i) {
            scale /= 256;
            v += scale * (i < sortKey.size() ? static_cast<unsigned char>(sortKey[i]) : 0);
        }
        return v;
    };
    const double l = value(low), h = value(high);
    return h > l ? std::clamp((value(key) - l) / (h - l), 0.0, 1.0) : 0.5;
}

}  // namespace

GroupPersons::GroupPersons(CDaoDatabase& persons)
    : m_db(persons), m_order(persons, OpenChartItem::kColumns), m_nameCounts(persons)
{
}

void GroupPersons::Reset(long group, long count)
{
    m_group = group;
    m_count = count;
    m_rows.clear();
    m_marks.clear();
}

const OpenChartItem& GroupPersons::At(long place)
{
    if (place < 0 || place >= m_count)
        return m_none;
    auto at = m_rows.find(place);
    if (at == m_rows.end()) {
        PersonOrder::Reading reading(m_order);
        ReadAround(place);
        at = m_rows.find(place);
    }
    return at != m_rows.end() ? at->second : m_none;
}

long GroupPersons::Keep(long place, const OpenChartItem& person)
{
    m_rows[place] = person;
    m_marks.try_emplace(place, person.Key());
    return place;
}

void GroupPersons::ReadRows(const std::optional<PersonKey>& from, PersonOrder::Direction direction, long skip,
                            long take, long first)
{
    const long step = direction == PersonOrder::Down ? 1 : -1;
    long place = first;
    m_order.Walk(m_group, from, direction, skip, take, [&](CSqliteStatement& row) {
        Keep(place, OpenChartItem::Read(row));
        place += step;
        return true;
    });
}

void GroupPersons::ReadAround(long place)
{
    // Next to a known place the rows up to it are read, no more: the rows the list shows
    // after a jump lie just before the person found, or just after those shown before.
    const auto after = m_marks.upper_bound(place);
    if (after != m_marks.end() && after->first - place <= kPage) {
        ReadRows(after->second, PersonOrder::Up, 0, after->first - place, after->first - 1);
        return;
    }
    if (after != m_marks.begin() && place - std::prev(after)->first <= kPage) {
        // From the known place on (from its person itself when only its key is known).
        const auto before = std::prev(after);
        const long first = before->first + (m_rows.count(before->first) ? 1 : 0);
        const long last = std::min({before->first + kPage, m_count - 1,
                                    after == m_marks.end() ? m_count - 1 : after->first - 1});
        ReadRows(before->second, PersonOrder::Down, first - before->first, last - first + 1, first);
        return;
    }
    ReadPage(place / kPage);
}

void GroupPersons::ReadPage(long page)
{
    const long first = page * kPage, end = std::min(first + kPage, m_count);
    if (first >= end)
        return;
    const auto after = m_marks.lower_bound(first);
    // Otherwise from the nearest known place: each person between it and the page is
    // passed over in the index.
    struct Way {
        long distance;
        std::optional<PersonKey> from;
        PersonOrder::Direction direction;
        long place;  // of the key, or of the end walked from
    };
    Way best{first, std::nullopt, PersonOrder::Down, 0};
    const auto consider = [&best](const Way& way) {
        if (way.distance < best.distance)
            best = way;
    };
    consider({m_count - end, std::nullopt, PersonOrder::Up, m_count});
    if (after != m_marks.end())
        consider({after->first - end, after->second, PersonOrder::Up, after->first});
    if (after != m_marks.begin()) {
        const auto before = std::prev(after);
        consider({first - before->first, before->second, PersonOrder::Down, before->first});
    }
    if (best.direction == PersonOrder::Down)
        ReadRows(best.from, PersonOrder::Down, first - best.place, end - first, first);
    else
        ReadRows(best.from, PersonOrder::Up, best.place - end, end - first, end - 1);
}

long GroupPersons::FindPrefix(const std::string& prefix, long from)
{
    if (prefix.empty() || m_count == 0 || from >= m_count)
        return -1;
    from = std::max(from, 0L);
    PersonOrder::Reading reading(m_order);
    // The persons from `from` on: those at or after its key.
    std::optional<PersonKey> start;
    if (from > 0) {
        const auto mark = m_marks.find(from);
        start = mark != m_marks.end() ? mark->second : At(from).Key();
    }
    for (const Stretch& stretch : StretchesOf(prefix)) {
        PersonKey walkFrom = stretch.first;
        long base = -1;  // the place walked from, when known
        if (start && ComparePersonKeys(*start, stretch.first) > 0) {
            if (!stretch.holds(*start))
                continue;  // the stretch lies wholly before the place searched from
            walkFrom = *start;
            base = from;
        }
        std::optional<OpenChartItem> found;
        long passed = 0;
        m_order.Walk(m_group, walkFrom, PersonOrder::Down, 0, -1, [&](CSqliteStatement& row) {
            const PersonKey key = PersonOrder::KeyAt(row, kIdColumn, kNameColumn, kFirstNameColumn);
            if (!stretch.holds(key))
                return false;
            OpenChartItem shown;
            shown.name = key.name.value_or("");
            shown.firstName = key.firstName.value_or("");
            if (CGermanCollation::StartsWith(shown.Column(0), prefix)) {
                found = OpenChartItem::Read(row);
                return false;
            }
            ++passed;  // an accent in the name's beginning, or a first name after it
            return true;
        });
        if (!found)
            continue;
        // The found person lies the persons passed over after the place walked from.
        if (base < 0) {
            base = PlaceOf(walkFrom);
            if (base < 0)
                return -1;
            m_marks[base] = walkFrom;
        }
        const long place = base + passed;
        return place < m_count ? Keep(place, *found) : -1;
    }
    return -1;
}

long GroupPersons::Find(long id)
{
    PersonOrder::Reading reading(m_order);
    std::optional<OpenChartItem> person;
    {
        CSqliteStatement rs(m_db.RequireHandle(), std::string("SELECT ") + OpenChartItem::kColumns +
                                                      " FROM Data WHERE ID = ?1 AND Parent = ?2 AND Folder = 0");
        rs.BindValue(1, COleVariant(id));
        rs.BindValue(2, COleVariant(m_group));
        if (rs.Step())
            person = OpenChartItem::Read(rs);
    }
    if (!person)
        return -1;
    const long place = PlaceOf(person->Key());
    return place >= 0 && place < m_count ? Keep(place, *person) : -1;
}

long GroupPersons::PlaceOf(const PersonKey& key)
{
    const auto above = std::partition_point(m_marks.begin(), m_marks.end(), [&key](const auto& mark) {
        return ComparePersonKeys(mark.second, key) < 0;
    });
    if (above != m_marks.end() && ComparePersonKeys(above->second, key) == 0)
        return above->first;
    if (above != m_marks.end() && above != m_marks.begin() &&
        above->first - std::prev(above)->first <= kLookedAtOneByOne) {
        // Few persons lie between two known places: they are looked at one by one.
        const auto below = std::prev(above);
        long place = below->first;
        m_order.WalkIndex(m_group, below->second, PersonOrder::Down, above->first - below->first,
                          [&](CSqliteStatement& row) {
                              if (ComparePersonKeys(PersonOrder::KeyOf(row), key) >= 0)
                                  return false;
                              ++place;
                              return true;
                          });
        return place;
    }
    std::optional<PersonKey> low;
    long lowPlace = 0;
    if (above != m_marks.begin()) {
        lowPlace = std::prev(above)->first;
        low = std::prev(above)->second;
        // A place before a name's persons, known where the person there lies at or after key.
        const auto person = m_rows.find(lowPlace);
        if (person != m_rows.end() && ComparePersonKeys(person->second.Key(), key) >= 0)
            return lowPlace;
    }
    const long highPlace = above != m_marks.end() ? above->first : m_count;
    // The file's counts by the names' beginnings leave only the persons of the key's own
    // stretch to count.
    if (const auto stretch = m_nameCounts.Before(m_group, m_count, key.name)) {
        const long place = stretch->persons + m_order.CountBefore(m_group, key, stretch->beginning);
        return place >= lowPlace && place <= highPlace ? place : -1;
    }
    std::optional<PersonKey> high;
    if (above != m_marks.end()) {
        high = above->second;
    } else {
        high = m_order.Last(m_group);
        if (!high)
            return m_count == 0 ? 0 : -1;
        m_marks.try_emplace(m_count - 1, *high);
    }
    const double guess = lowPlace + Between(low, key, *high) * static_cast<double>(highPlace - lowPlace);
    // Without them, counted toward the end it more likely lies near. Toward the start:
    // should more than half of the group lie that way, toward the end.
    const long half = m_count / 2 + 1;
    long place = -1;
    if (guess >= m_count / 2.0) {
        place = m_count - m_order.Count(m_group, key, PersonOrder::Down, -1);
    } else {
        const long before = m_order.Count(m_group, key, PersonOrder::Up, half);
        place = before < half ? before : m_count - m_order.Count(m_group, key, PersonOrder::Down, -1);
    }
    return place >= lowPlace && place <= highPlace ? place : -1;  // else the group changed since it was counted
}
