#pragma once
// Every person of the persons database with the name of the group that holds it, in the
// order of the group's name, the name and the first name (German, case ignored), read
// straight from the file: for lists of hundreds of thousands of persons.
#include <string>
#include <vector>

class CDaoDatabase;

// One person of the persons database with the name of the group that holds it.
struct PersonListRow {
    long id = 0;
    std::string name;
    std::string firstName;
    std::string group;
};

// Persons of equal names keep the order of their IDs. Database failures throw
// CDaoException.
std::vector<PersonListRow> ReadPersonList(CDaoDatabase& persons);
