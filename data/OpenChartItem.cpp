#include "OpenChartItem.h"

#include <sqlite3.h>

#include "CDaoColumnType.h"
#include "DaoConstants.h"
#include "CDateTime.h"
#include "CSqliteStatement.h"

OpenChartItem OpenChartItem::Read(const CSqliteStatement& rs)
{
    sqlite3_stmt* stmt = rs.Handle();
    OpenChartItem item;
    item.group = rs.ColumnInt64(3) != 0;
    item.number = static_cast<long>(rs.ColumnInt64(2));
    item.id = static_cast<long>(rs.ColumnInt64(0));
    item.parent = static_cast<long>(rs.ColumnInt64(1));
    item.image = item.group ? 0 : (rs.ColumnInt64(4) != 0 ? 1 : 2);
    item.name = rs.ColumnText(5);
    item.firstName = rs.ColumnText(6);
    item.nameMissing = sqlite3_column_type(stmt, 5) == SQLITE_NULL;
    item.firstNameMissing = sqlite3_column_type(stmt, 6) == SQLITE_NULL;
    if (!item.group) {
        item.date = CDaoColumnType::FromStorage(stmt, 7, dbDate).AsDate();
        item.time = CDaoColumnType::FromStorage(stmt, 8, dbDate).AsDate();
    }
    item.place = rs.ColumnText(9);
    item.country = rs.ColumnText(10);
    return item;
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
    if (!nameMissing)
        key.name = name;
    if (!firstNameMissing)
        key.firstName = firstName;
    key.id = id;
    return key;
}

bool OpenChartItem::operator==(const OpenChartItem& o) const
{
    const auto sameMoment = [](const COleDateTime& a, const COleDateTime& b) {
        return a.GetStatus() == b.GetStatus() && (a.GetStatus() != COleDateTime::valid || a == b);
    };
    return id == o.id && parent == o.parent && number == o.number && group == o.group && up == o.up &&
           image == o.image && name == o.name && firstName == o.firstName && nameMissing == o.nameMissing &&
           firstNameMissing == o.firstNameMissing && place == o.place && country == o.country &&
           sameMoment(date, o.date) && sameMoment(time, o.time);
}
