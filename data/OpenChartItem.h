#pragma once
// One row of the open-chart dialog's list as read from the persons table: a person, a
// group, or the way up out of the group shown. Its cell texts are made when the list
// shows the row.
#include <string>

#include "COleDateTime.h"
#include "PersonOrder.h"

class CSqliteStatement;

struct OpenChartItem {
    // The columns Read takes, in its order.
    static constexpr const char* kColumns =
        "ID, Parent, Child, Folder, MW, Name, Vorname, Geburtsdatum, Zeit, Geburtsort, Land";

    long id = 0;          // row ID; 0 for the ".." row
    long parent = 0;      // the group that holds the row; for ".." the enclosing group
    long number = 0;      // a group's own number (Child)
    bool group = false;
    bool up = false;      // the ".." row
    int image = 0;        // 0 group, 1 man, 2 woman; -1 none (a row that is neither)
    // Why the row, as another program wrote it, can be taken neither as a person nor as a
    // group to go into (a text in Folder, a group number that is not whole), in German;
    // empty for a sound row. Such a row is shown as it is and not opened.
    std::string fault;
    std::string name, firstName, place, country;  // a group's name is in name
    // The file holds no name or first name (NULL): shown empty, but ordered before an
    // empty one.
    bool nameMissing = false, firstNameMissing = false;
    COleDateTime date, time;                      // a person's birth date and time

    // The row of kColumns the statement stands on.
    static OpenChartItem Read(const CSqliteStatement& row);

    // The text of a cell: 0 "Name, Vorname" (the one given when the other is empty; ".."
    // for the way up), 1 the birth date, 2 the birth time (both empty for a group),
    // 3 the birth place, 4 its country.
    std::string Column(int column) const;
    // The German message that refuses to open, change, move or delete a faulty row, naming it.
    std::string Refusal() const;
    // A person's place in the group's order.
    PersonKey Key() const;
    bool operator==(const OpenChartItem& other) const;
};
