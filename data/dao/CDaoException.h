#pragma once
// What the data-access layer throws: an error code (DaoError in DaoConstants.h) and an
// English description. The table and field helpers (DaoHelpers.h) show the description
// after their own text; everything else lets the exception reach its caller.
#include <stdexcept>
#include <string>

class CDaoException : public std::runtime_error {
public:
    CDaoException(long errorCode, const std::string& description)
        : std::runtime_error(description), m_lErrorCode(errorCode), m_strDescription(description) {}

    long GetErrorCode() const { return m_lErrorCode; }
    const std::string& GetDescription() const { return m_strDescription; }

    long m_lErrorCode;
    std::string m_strDescription;
};
