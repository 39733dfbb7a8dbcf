// What the open-chart dialog is told when a database fails: the German reason for each kind
// of engine failure, and a places database that cannot be read while a person's residence
// zone is looked up, told apart from the persons database and writing nothing.
#include <gtest/gtest.h>

#include "COpenChartModel.h"
#include "DaoConstants.h"
#include "DaoErrorReason.h"
#include "DataStringIds.h"
#include "PersonsTestSupport.h"
#include "StringTable.h"

namespace {

using kzpersons::PersonsDbTest;

TEST(DaoReason, EachFailureHasItsGermanReason)
{
    const struct {
        long code;
        std::string reason;
    } cases[] = {
        {DaoError::kReadOnly, "die Datei ist schreibgeschützt"},
        {DaoError::kLocked, "die Datei wird gerade von einem anderen Programm benutzt"},
        {DaoError::kCannotOpenFile, "die Datei ist nicht vorhanden oder lässt sich nicht öffnen"},
        {DaoError::kUnrecognizedFormat, "die Datei ist beschädigt oder keine Datenbank von Kairoscope"},
        {DaoError::kNoSuchTable, "der Datei fehlt eine Tabelle oder ein Feld, das Kairoscope braucht"},
        {DaoError::kDiskFull, "der Datenträger ist voll"},
        {DaoError::kReserved, "Datenbankfehler 3000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GermanDaoReason(CDaoException(c.code, "english")), c.reason) << c.code;
    EXPECT_EQ(DatabaseFailureText(IDS_PERSONS_NOT_DELETED, "/daten/pKairoscope.mdb",
                                  CDaoException(DaoError::kReadOnly, "x")),
              "Die Personen-Datenbank\n/daten/pKairoscope.mdb\nlässt sich nicht ändern: die Datei ist "
              "schreibgeschützt.\nEs wurde nichts gelöscht.");
}

class ResidenceZoneFailure : public PersonsDbTest {};

TEST_F(ResidenceZoneFailure, AMissingPlacesDatabaseIsToldApartAndNothingIsWritten)
{
    const long id = AddPerson("Weber", "Anna", -1);
    auto db = Persons();
    db->Execute("UPDATE Data SET WohnOrtNummer = 2950159, WohnTimeZone = 5 WHERE ID = ?", {COleVariant(id)});
    g_strPlacesDb = m_common + "/wFehlt.mdb";
    COpenChartModel model(*db);
    EXPECT_THROW(model.UpdateResidenceZone(id, COleDateTime(2024, 6, 1, 12, 0, 0)), PlacesDatabaseFailure);
    EXPECT_EQ(CountRows("ID = ? AND WohnTimeZone = 5", {COleVariant(id)}), 1);
}

}  // namespace
