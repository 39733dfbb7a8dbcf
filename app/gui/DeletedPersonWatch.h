#pragma once
// Closes the chart windows of a person deleted in the open-chart dialog (the choice is
// ChartsOfDeletedPerson's). The main window registers it once.
void WatchDeletedPersons();
