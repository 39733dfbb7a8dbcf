#pragma once
// The statistics search over the persons database: every person's natal chart computed
// in a chart document of the search's own, so that no chart window's document changes,
// and tested against the criteria. A second search tests only the hits of the first.
#include <memory>
#include <string>
#include <vector>

#include "PersonRowFields.h"
#include "StatisticCriteria.h"

class CChartDocument;
class CDaoGebDataInfo;

struct StatisticHit {
    long id = 0;
    std::string name;   // "Name, Vorname"
    std::string group;  // the name of the person's group; empty without one
    bool male = false;
};

// Told how far a search is; Step (or Reading) answering false stops the search.
class StatisticProgress {
public:
    virtual ~StatisticProgress() = default;
    virtual void Begin(int count) = 0;
    // After each person tested: how many are.
    virtual bool Step(int position) = 0;
    virtual void End() = 0;
    // While the persons are read, before the first is tested (from the first moment on,
    // and every few hundred rows): how many rows are read.
    virtual bool Reading(int rows) { return true; }
    // A person passed the criteria: the hits found so far.
    virtual void Found(int hits) {}
};

struct StatisticResult {
    std::vector<StatisticHit> hits;
    bool stopped = false;  // the user stopped it: the hits found so far
    std::vector<long> untested;  // stopped: the persons read but not tested
    bool unread = false;   // stopped while the persons were read: nobody was tested
    std::string error;     // a database failure, in German with the file's name
};

class StatisticSearch {
public:
    StatisticSearch();
    ~StatisticSearch();
    StatisticSearch(const StatisticSearch&) = delete;
    StatisticSearch& operator=(const StatisticSearch&) = delete;

    // Every person of the persons database, sorted by name.
    StatisticResult SearchAllPersons(const StatisticCriteria& criteria, StatisticProgress* progress = nullptr);
    // The given hits tested again, in their order; a hit whose person is gone is dropped.
    // Stopped, the hits not tested yet stay.
    StatisticResult SearchWithinHits(const StatisticCriteria& criteria, const std::vector<StatisticHit>& hits,
                                     StatisticProgress* progress = nullptr);
    // The person of that ID computed and tested; false when there is no such person.
    bool TestPerson(const StatisticCriteria& criteria, long id);

    // The chart TestPerson computed last; its aspect list only after an aspect search.
    // A search over the persons may decide a person from fewer bodies than a chart.
    const CChartDocument& Document() const { return *m_pDoc; }

private:
    // A person row as the search needs it.
    struct Person {
        PersonRow row;
        std::string surname, firstName;  // as the hits are sorted and named
    };
    // Tests the persons that wanted() accepts (at most `most` of them, for the room kept
    // for them before reading); the hits in the order of the names.
    template <typename Wanted>
    StatisticResult Run(const StatisticCriteria& criteria, Wanted wanted, size_t most, StatisticProgress* progress);
    // The wanted persons; stopped (the progress answering false) with those read so far.
    template <typename Wanted>
    static std::vector<Person> ReadPersons(Wanted wanted, size_t most, StatisticProgress* progress, bool& stopped);
    static Person ReadPerson(const CDaoGebDataInfo& row);
    bool TestPerson(const Person& person, const StatisticCriteria& criteria);
    // The person's whole chart computed and tested, or for sign criteria of the library
    // bodies only those bodies where they decide it as the chart would.
    bool TestPersonQuickly(const Person& person, const StatisticCriteria& criteria);

    std::unique_ptr<CChartDocument> m_pDoc;
};
