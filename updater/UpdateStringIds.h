/*
 * LoadKzString looks these numbers up, so a change here needs the same change in the string table.
 */
#pragma once
// String-table ids of the texts the updater program shows.

constexpr unsigned IDS_UPDATE_NO_PLACES = 9330;
constexpr unsigned IDS_UPDATE_NO_PERSONS = 9331;

constexpr unsigned IDS_UPDATE_ALL_CURRENT = 9470;
constexpr unsigned IDS_UPDATE_RESULT = 9471;
constexpr unsigned IDS_UPDATE_RESULT_CONVERTED = 9472;
constexpr unsigned IDS_UPDATE_RESULT_CURRENT = 9473;
constexpr unsigned IDS_UPDATE_RESULT_FAILED = 9474;
constexpr unsigned IDS_UPDATE_WRITE_PROTECTED = 9475;
constexpr unsigned IDS_UPDATE_NO_COPY = 9476;
// Filled with three values: database path, reason and path of the copy.
constexpr unsigned IDS_UPDATE_FAILED = 9477;
