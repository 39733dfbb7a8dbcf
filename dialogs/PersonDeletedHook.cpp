#include "PersonDeletedHook.h"

#include <utility>

namespace {
PersonDeletedHandler& Handler()
{
    static PersonDeletedHandler handler;
    return handler;
}
}  // namespace

void SetPersonDeletedHandler(PersonDeletedHandler handler) { Handler() = std::move(handler); }

void AnnouncePersonDeleted(const DeletedPerson& person)
{
    if (Handler())
        Handler()(person);
}
