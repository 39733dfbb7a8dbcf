/*
 * Turns a row of the persons table into a list item that no longer needs the statement, and
 * derives the cell texts, the refusal message, the order key and equality from it. SQLite may hold
 * a value of another type than expected, so Read judges Folder and Child by their storage type.
 * Group, fault and image follow from that, and a faulty row is still filled in so that it can be
 * shown.
 */
#include "OpenChartItem.h"

#include <sqlite3.h>

#include "CDaoColumnType.h"
#include "DaoConstants.h"
#include "CDateTime.h"
#include "CSqliteStatement.h"
#include "FormatText.h"

namespace {

// Positions in the select list: a change to the order of kColumns must be followed here and in the
// plain numbers in Read.
constexpr int kChildColumn = 2, kFolderColumn = 3;  // in OpenChartItem::kColumns

bool IsNumber(sqlite3_stmt* stmt, int column)
{
    const int type = sqlite3_column_type(stmt, column);
    return type == SQLITE_INTEGER || type == SQLITE_FLOAT;
}

// The value as the file holds it, for a message.
std::string Stored(const CSqliteStatement& rs, int column)
{
    return sqlite3_column_type(rs.Handle(), column) == SQLITE_NULL ? "nichts" : "„" + rs.ColumnText(column) + "“";
}

// Folder says person (0) or group (any other number); a text, binary data or nothing there
// says neither. A group's number is a whole number: -2.5 would be read as the number of
// another group.
std::string FaultOf(const CSqliteStatement& rs, bool group)
{
    sqlite3_stmt* stmt = rs.Handle();
    if (!IsNumber(stmt, kFolderColumn))
        return FormatText("In der Spalte Folder steht %s; erlaubt sind 0 für eine Person und -1 für eine Gruppe.",
                          Stored(rs, kFolderColumn));
    // The storage type decides, not the value: a number stored as floating point is refused even
    // when it is whole.
    if (group && sqlite3_column_type(stmt, kChildColumn) != SQLITE_INTEGER)
        return FormatText("Ihre Gruppennummer (Spalte Child) ist %s; erlaubt ist nur eine ganze Zahl.",
                          Stored(rs, kChildColumn));
    return {};
}

}  // namespace

OpenChartItem OpenChartItem::Read(const CSqliteStatement& rs)
{
    sqlite3_stmt* stmt = rs.Handle();
    OpenChartItem item;
    const bool folder = IsNumber(stmt, kFolderColumn);
    // Compared as a floating-point number, since 0.5 cut to a whole number would be 0 and turn a
    // group into a person.
    item.group = folder && sqlite3_column_double(stmt, kFolderColumn) != 0.0;
    item.fault = FaultOf(rs, item.group);
    item.number = static_cast<long>(rs.ColumnInt64(2));
    item.id = static_cast<long>(rs.ColumnInt64(0));
    item.parent = static_cast<long>(rs.ColumnInt64(1));
    item.image = !folder ? -1 : item.group ? 0 : (rs.ColumnInt64(4) != 0 ? 1 : 2);
    item.name = rs.ColumnText(5);
    item.firstName = rs.ColumnText(6);
    item.nameMissing = sqlite3_column_type(stmt, 5) == SQLITE_NULL;
    item.firstNameMissing = sqlite3_column_type(stmt, 6) == SQLITE_NULL;
    // Also reached by a row whose Folder is no number, as group is false for it; a group keeps the
    // default date and time.
    if (!item.group) {
        item.date = CDaoColumnType::FromStorage(stmt, 7, dbDate).AsDate();
        item.time = CDaoColumnType::FromStorage(stmt, 8, dbDate).AsDate();
    }
    item.place = rs.ColumnText(9);
    item.country = rs.ColumnText(10);
    return item;
}

std::string OpenChartItem::Refusal() const
{
    return FormatText("Die Zeile „%s“ (ID %ld) der Personen-Datenbank lässt sich weder öffnen noch "
                      "ändern, verschieben oder löschen. %s Kairoscope lässt die Zeile, wie sie ist.",
                      Column(0), id, fault);
}

std::string OpenChartItem::Column(int column) const
{
    switch (column) {
    case 0:
        if (up)
            return "..";
        return !name.empty() && !firstName.empty() ? name + ", " + firstName : name.empty() ? firstName : name;
    case 1: return group ? std::string() : CDateTime::DateString(date);
    case 2: return group ? std::string() : CDateTime::TimeString(time);
    case 3: return place;
    case 4: return country;
    default: return {};
    }
}

PersonKey OpenChartItem::Key() const
{
    PersonKey key;
    // A missing text stays unset instead of becoming "": ComparePersonKeys puts unset before
    // empty, and PersonOrder looks for it with IS NULL, so "" would give another place in the
    // group.
    if (!nameMissing)
        key.name = name;
    if (!firstNameMissing)
        key.firstName = firstName;
    key.id = id;
    return key;
}

bool OpenChartItem::operator==(const OpenChartItem& o) const
{
    // The values are compared only when both are valid: two dates of the same other status are
    // equal, a valid and an invalid one are not.
    const auto sameMoment = [](const COleDateTime& a, const COleDateTime& b) {
        return a.GetStatus() == b.GetStatus() && (a.GetStatus() != COleDateTime::valid || a == b);
    };
    // A field added to the item must be added here too, or two items differing only in it count as
    // equal.
    return id == o.id && parent == o.parent && number == o.number && group == o.group && up == o.up &&
           image == o.image && name == o.name && firstName == o.firstName && nameMissing == o.nameMissing &&
           firstNameMissing == o.firstNameMissing && fault == o.fault && place == o.place && country == o.country &&
           sameMoment(date, o.date) && sameMoment(time, o.time);
}
