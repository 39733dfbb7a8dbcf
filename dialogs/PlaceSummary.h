#pragma once
// What the person dialog shows beside a looked-up place, so that the user sees which of the
// places of one name was taken before the person is stored: its country and coordinates,
// "Österreich, 16°07' O, 48°35' N"; empty while no place was found.
#include <string>

struct PersonPlace;

std::string PlaceSummary(const PersonPlace& place);
