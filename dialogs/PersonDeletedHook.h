#pragma once
// How the open-chart dialog tells the program that the user deletes a person, so that the
// chart windows showing that person close. The dialogs know no chart windows; the program
// sets the handlers once its main window exists. Before the row goes, the dialog asks how
// many windows close with it (for its question) and whether they may close: a changed text
// in one of them is asked about then, and "Abbrechen" keeps the person and every window.
#include <functional>

struct DeletedPerson {
    long id = 0;
    // Deleted inside the partner chooser: the chart that asks for its partner stays open.
    bool inPartnerChooser = false;
};

using PersonDeletedHandler = std::function<void(const DeletedPerson&)>;

struct PersonChartsHandlers {
    std::function<int(const DeletedPerson&)> count;      // the chart windows that would close
    std::function<bool(const DeletedPerson&)> mayClose;  // false: a window keeps its text
};

// Null removes the handler.
void SetPersonDeletedHandler(PersonDeletedHandler handler);
// Calls the handler, when one is set.
void AnnouncePersonDeleted(const DeletedPerson& person);

void SetPersonChartsHandlers(PersonChartsHandlers handlers);
// 0 without a handler.
int CountChartsClosingWith(const DeletedPerson& person);
// True without a handler.
bool MayCloseChartsOf(const DeletedPerson& person);
