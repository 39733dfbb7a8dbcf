/*
 * Holds the program's handlers in two function-local statics and forwards the dialog's
 * announcements and questions to them, with a default answer where none is set.
 */
#include "PersonDeletedHook.h"

#include <utility>

namespace {
PersonDeletedHandler& Handler()
{
    // Created on first use, so a handler can be set regardless of static initialisation order.
    static PersonDeletedHandler handler;
    return handler;
}

PersonChartsHandlers& Charts()
{
    static PersonChartsHandlers handlers;
    return handlers;
}
}  // namespace

void SetPersonDeletedHandler(PersonDeletedHandler handler) { Handler() = std::move(handler); }

void AnnouncePersonDeleted(const DeletedPerson& person)
{
    if (Handler())
        Handler()(person);
}

void SetPersonChartsHandlers(PersonChartsHandlers handlers) { Charts() = std::move(handlers); }

int CountChartsClosingWith(const DeletedPerson& person) { return Charts().count ? Charts().count(person) : 0; }

bool MayCloseChartsOf(const DeletedPerson& person) { return !Charts().mayClose || Charts().mayClose(person); }
