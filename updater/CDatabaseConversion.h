#pragma once
// One database of the previous version brought to the current layout: looked at first,
// copied beside itself before its first change, then changed in one transaction, so that
// a failure leaves it exactly as it was. Failures are shown in German, naming the file.
#include <functional>
#include <string>

#include "KzTypes.h"

class CDaoDatabase;

class CDatabaseConversion {
public:
    enum class Outcome { Current, Converted, Failed };
    // Whether the database needs the work; the work itself, on the open database.
    using NeedsWork = BOOL (*)(CDaoDatabase& db);
    using Work = std::function<void(CDaoDatabase& db)>;

    CDatabaseConversion(std::string path, NeedsWork needsWork, Work work);

    Outcome Run();
    const std::string& GetPath() const { return m_strPath; }
    // The copy of the old state; empty when none was made.
    const std::string& GetCopyPath() const { return m_strCopyPath; }

private:
    enum class State { Current, Writable, WriteProtected, Unreadable };
    State Examine();
    bool Convert();
    void Show(unsigned id, const std::string& detail = "") const;

    std::string m_strPath;
    NeedsWork m_needsWork;
    Work m_work;
    std::string m_strCopyPath;
};
