#pragma once
// The persons of one group in the order of the file's group-order index: by name, first
// name and ID, a name or first name the file holds none of (NULL) before an empty one.
// They are walked from either end of the group or from any person's place in that order,
// without reading the persons before it; counting and skipping walk the index alone. A
// list of many thousands so shows the rows around any person at once.
//
//     PersonOrder order(db, "ID, Name, Vorname");
//     order.Walk(group, key, PersonOrder::Down, 0, 64, [](CSqliteStatement& row) { ...; return true; });
#include <climits>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

class CDaoDatabase;
class CSqliteStatement;

// A person's place in the order: its name, its first name (none: NULL in the file) and ID.
// With the ID kBeforeAll it is the place just before every person of that name and first
// name, whether there are such persons or not.
struct PersonKey {
    static constexpr long long kBeforeAll = LLONG_MIN;

    std::optional<std::string> name;
    std::optional<std::string> firstName;
    long long id = 0;
};

// <0, 0, >0 as a comes before, at or after b in the order (the texts in German order,
// case ignored, as the index compares them).
int ComparePersonKeys(const PersonKey& a, const PersonKey& b);

class PersonOrder {
public:
    // The reads within its scope see the file as one: one lock for all of them instead of
    // one for each statement, and no other program's write in between. Inside a
    // transaction already open it does nothing.
    class Reading {
    public:
        explicit Reading(PersonOrder& order);
        ~Reading();
        Reading(const Reading&) = delete;
        Reading& operator=(const Reading&) = delete;

    private:
        PersonOrder& m_order;
        CSqliteStatement* m_commit = nullptr;  // while it holds a transaction of its own
    };

    // Down: toward the end, from the key's person on, it included. Up: toward the start,
    // from the person just before the key's on.
    enum Direction { Down, Up };

    // columns: the select list of the rows handed over.
    PersonOrder(CDaoDatabase& persons, std::string columns);
    ~PersonOrder();

    // How many persons of the group a walk from `from` meets, counted up to limit (the
    // walk goes no further). Without a key the walk starts at the end it goes away from.
    long Count(long group, const std::optional<PersonKey>& from, Direction direction, long limit);
    // How many persons of the group lie before key with a name at or after beginning, in
    // the German order ("": every person before key).
    long CountBefore(long group, const PersonKey& key, const std::string& beginning);
    // Skips `skip` persons of the walk, then hands the next rows (at most take; -1: all)
    // one by one to onRow until it answers false. The number of rows handed over.
    long Walk(long group, const std::optional<PersonKey>& from, Direction direction, long skip, long take,
              const std::function<bool(CSqliteStatement&)>& onRow);
    // The same walk over the index alone, without reading the rows: the rows handed over
    // hold a person's key (KeyOf).
    long WalkIndex(long group, const std::optional<PersonKey>& from, Direction direction, long take,
                   const std::function<bool(CSqliteStatement&)>& onRow);
    static PersonKey KeyOf(const CSqliteStatement& indexRow) { return KeyAt(indexRow, 0, 1, 2); }

    // The key of the last person of the group, none when it has none.
    std::optional<PersonKey> Last(long group);
    // The key of the row a statement stands on, from its columns of ID, name and first name.
    static PersonKey KeyAt(const CSqliteStatement& row, int idColumn, int nameColumn, int firstNameColumn);

private:
    // Statements are prepared once and kept: a list asks for many short walks.
    CSqliteStatement& Prepared(const std::string& sql);
    long CountPart(long group, const std::optional<PersonKey>& from, Direction direction, const std::string& part,
                   long limit);
    long WalkWith(const std::string& columns, long group, const std::optional<PersonKey>& from, Direction direction,
                  long skip, long take, const std::function<bool(CSqliteStatement&)>& onRow);

    CDaoDatabase& m_db;
    std::string m_columns;
    std::map<std::string, std::unique_ptr<CSqliteStatement>> m_statements;
};
