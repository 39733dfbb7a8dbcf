#pragma once
// Charts for the pane tests (the shared persons through the chart passes) and a text
// database made by the test.
#include <string>

#include <gtest/gtest.h>

#include "ChartPictureFixture.h"

namespace kztest {

// The chart of a kind for the person (and partner): Radix, Synastrie or Transit.
void ComputeKind(ChartSetup& setup, UINT kind);

// A fresh text database in a temporary folder, made the program's text database, with
// the given rows of AstroTexte, TransitTexte ... (table, text number, title, text).
struct TextRow {
    const char* table;
    const char* id;
    const char* title;
    const char* text;
};
std::string MakeTextDatabase(std::initializer_list<TextRow> rows);

}  // namespace kztest
