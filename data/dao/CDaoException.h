#pragma once
// What the data-access layer throws: an error code (DaoError in DaoConstants.h), an
// English description for the developer and, where known, the database file it concerns.
// The user never reads the description: messages say why in German from the code
// (DaoErrorReason.h) and name the file.
#include <stdexcept>
#include <string>
#include <utility>

class CDaoException : public std::runtime_error {
public:
    CDaoException(long errorCode, const std::string& description, std::string file = {})
        : std::runtime_error(description), m_lErrorCode(errorCode), m_strDescription(description),
          m_strFile(std::move(file)) {}

    long GetErrorCode() const { return m_lErrorCode; }
    const std::string& GetDescription() const { return m_strDescription; }
    // The database file the error concerns; empty when the layer does not know it.
    const std::string& GetFile() const { return m_strFile; }

    long m_lErrorCode;
    std::string m_strDescription;
    std::string m_strFile;
};
