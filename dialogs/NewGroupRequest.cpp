/*
 * Creates a group row and, on request, a text database file for it. The name is checked first,
 * then the file is made, then the row is written in a transaction. The file is outside that
 * transaction, so the handler removes it when the row fails.
 */
#include "NewGroupRequest.h"

#include <filesystem>

#include "CAstroDataBase.h"
#include "CDaoDatabase.h"
#include "CDaoException.h"
#include "CDaoTransaction.h"
#include "CGroupRows.h"
#include "CRegistryDB.h"
#include "DaoErrorReason.h"
#include "FormatText.h"
#include "GroupTextDatabase.h"
#include "StringTable.h"

namespace {
constexpr unsigned IDS_TEXTDB_EXISTS = 844;
constexpr unsigned IDS_TEXTDB_FAILED = 9317;
constexpr unsigned IDS_GROUP_FAILED = 9320;
constexpr unsigned IDS_TEXTDB_TABLES = 9322;
}  // namespace

bool NewGroupRequest::AllowsTextDatabase(const std::string& name)
{
    return name != "Root" && name != "Kairoscope" && name != "Kinder" && name != "VIP";
}

NewGroupRequest::Outcome NewGroupRequest::Run(const std::string& personsPath, const std::string& name,
                                              bool makeTextDb)
{
    Outcome out;
    std::string made;
    try {
        CDaoDatabase persons;
        persons.Open(personsPath, FALSE, FALSE, CRegistryDB::GetConnectString());
        out.message = CGroupRows::RefuseName(persons, name);
        if (!out.message.empty())
            return out;
        // For a reserved name the wish for a text database is dropped without a message; the group
        // row is still added and textDbPath stays empty.
        if (makeTextDb && AllowsTextDatabase(name)) {
            // Whatever file has that name stays as it is: it may be another group's texts
            // or, for a group named like it, the persons database itself.
            const std::string path = GroupTextDatabase::PathFor(name);
            std::error_code ec;
            // symlink_status looks at a link itself, so even a link whose target is gone counts as
            // an existing file.
            if (std::filesystem::exists(std::filesystem::symlink_status(path, ec))) {
                out.message = LoadKzString(IDS_TEXTDB_EXISTS);
                return out;
            }
            CAstroDataBase maker;
            maker.m_strFilePath = path;
            if (!maker.CreateTextTables()) {
                out.message = FormatText(LoadKzString(IDS_TEXTDB_FAILED), path,
                                         LoadKzString(IDS_TEXTDB_TABLES));
                return out;
            }
            // Set only once the tables exist. The handler deletes the file named here, so a file
            // found by the check above is out of its reach.
            made = path;
        }
        CDaoTransaction transaction(persons);
        CGroupRows::Add(persons, name);
        transaction.Commit();
        // The outcome is filled after the commit, so a failed commit reports no group as written.
        out.written = true;
        out.groupName = name;
        out.textDbPath = made;
    } catch (const CDaoException& e) {
        // A text database without its group row would belong to no group.
        std::error_code ec;
        // The error_code form does not throw, so a file that cannot be removed does not hide the
        // database message.
        if (!made.empty())
            std::filesystem::remove(made, ec);
        out.message = FormatText(LoadKzString(IDS_GROUP_FAILED), personsPath + "\n" + GermanDaoReason(e));
    }
    return out;
}
