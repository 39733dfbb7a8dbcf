#pragma once
// How the open-chart dialog tells the program that the user deleted a person, so that the
// chart windows showing that person close. The dialogs know no chart windows; the program
// sets the handler once its main window exists.
#include <functional>

struct DeletedPerson {
    long id = 0;
    // Deleted inside the partner chooser: the chart that asks for its partner stays open.
    bool inPartnerChooser = false;
};

using PersonDeletedHandler = std::function<void(const DeletedPerson&)>;

// Null removes the handler.
void SetPersonDeletedHandler(PersonDeletedHandler handler);
// Calls the handler, when one is set.
void AnnouncePersonDeleted(const DeletedPerson& person);
