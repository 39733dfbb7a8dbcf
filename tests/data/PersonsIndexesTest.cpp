// The group-order indexes are added to a persons file that lacks them without touching a
// row, once; a file that cannot be written says so and stays byte for byte as it was.
#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "CDaoException.h"
#include "DatabaseFaultsTestSupport.h"
#include "PersonsIndexes.h"
#include "PersonsTestSupport.h"

namespace {

using kzpersons::PersonsDbTest;

class PersonsIndexesTest : public PersonsDbTest {
protected:
    void SetUp() override
    {
        PersonsDbTest::SetUp();
        AddGroup("Freunde", -2);
        AddPerson("Muster", "Eva", -2);
        AddPerson("Adler", "Otto", -1);
    }
    // Every value of every row, in ID order.
    std::string Rows()
    {
        auto db = Persons();
        CDaoRecordset rs(db.get());
        rs.Open(dbOpenSnapshot, "SELECT * FROM Data ORDER BY ID");
        std::string all;
        for (; !rs.IsEOF(); rs.MoveNext())
            for (short f = 0; f < rs.GetFieldCount(); ++f)
                all += rs.GetFieldValue(f).AsText() + "|";
        return all;
    }
};

TEST_F(PersonsIndexesTest, AddedOnceWithoutTouchingARow)
{
    const std::string before = Rows();
    auto db = Persons();
    EXPECT_FALSE(PersonsIndexes::Present(*db));
    PersonsIndexes::Ensure(*db);
    EXPECT_TRUE(PersonsIndexes::Present(*db));
    // A second time (another copy of the program, the next start) writes nothing.
    const std::string file = kzfaults::FileChecksum(m_personsPath);
    PersonsIndexes::Ensure(*Persons());
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), file);
    EXPECT_EQ(Rows(), before);
}

TEST_F(PersonsIndexesTest, AFileThatCannotBeWrittenIsLeftAsItWas)
{
    const std::string before = kzfaults::FileChecksum(m_personsPath);
    const auto refused = [&](long expected) {
        auto db = Persons();
        const auto start = std::chrono::steady_clock::now();
        try {
            PersonsIndexes::Ensure(*db);
            ADD_FAILURE() << "the file took the index";
        } catch (const CDaoException& e) {
            EXPECT_EQ(e.GetErrorCode(), expected) << e.what();
        }
        // Another program's write is not waited for.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        EXPECT_FALSE(PersonsIndexes::Present(*db));  // and the file is read as before
    };
    {
        kzfaults::LockedDatabase writing(m_personsPath, kzfaults::LockedDatabase::Writing);
        ASSERT_TRUE(writing.Ok());
        refused(DaoError::kLocked);
    }
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), before);
    {
        kzfaults::ReadOnlyFile readOnly(m_personsPath);
        if (!readOnly.Ok())
            GTEST_SKIP() << "the file system cannot make a file read-only for the superuser";
        refused(DaoError::kReadOnly);
    }
    EXPECT_EQ(kzfaults::FileChecksum(m_personsPath), before);
}

}  // namespace
