// Factor codes and the text keys built from them, for the three families of chart kinds,
// the transit order of the aspect list included.
#include <gtest/gtest.h>

#include "CDao.h"
#include "ChartFactorCode.h"
#include "ChartKind.h"

namespace {

std::string Key(ChartFactorCode code, UINT kind)
{
    const auto k = FactorTextKey(code, kind);
    return CDao::MakeTextId(k[0], k[1], k[2]);
}

TEST(ChartFactorCode, FieldsPackAndReadBack)
{
    EXPECT_EQ(MakeFactorCode(FactorKindAspect, 3, 2, 9), 0x3923);
    EXPECT_EQ(GetFactorCodePart(0x3923, FactorPartBody), 3);
    EXPECT_EQ(GetFactorCodePart(0x3923, FactorPartNumber), 2);
    EXPECT_EQ(GetFactorCodePart(0x3923, FactorPartSecondBody), 9);

    EXPECT_EQ(MakeFactorCode(FactorKindHouse, 4, 12, 0), 0x20C4);
    EXPECT_EQ(GetFactorCodePart(0x20C4, FactorPartNumber), 11);  // houses read zero-based
    EXPECT_EQ(GetFactorNibble(0x20C4, 1), 12);                   // the raw field is not
    EXPECT_EQ(GetFactorCodePart(0x20C4, FactorPartSecondBody), 0);

    // A body's code is the body; its number and second body read 0.
    EXPECT_EQ(MakeFactorCode(FactorKindBody, 7, 0, 0), 7);
    EXPECT_EQ(GetFactorCodePart(7, FactorPartNumber), 0);
    EXPECT_EQ(GetFactorCodePart(MakeFactorCode(FactorKindSign, 2, 11, 0), FactorPartNumber), 11);
    EXPECT_EQ(GetFactorCodePart(0x3923, 3), -1);
    EXPECT_EQ(GetFactorCodePart(0x3923, -1), -1);
    // Out-of-range fields are cut to their four bits, never spill into the next.
    EXPECT_EQ(MakeFactorCode(FactorKindAspect, 17, 0, 0), 0x3001);
}

TEST(ChartFactorCode, TextKeysByKind)
{
    const int mond = 1, sonne = 0, mars = 4;
    const int konjunktion = 0, quadrat = 2;
    const struct {
        ChartFactorCode code;
        UINT kind;
        const char* key;
    } cases[] = {
        // One chart: the smaller body number first, whichever body the list names first.
        {MakeFactorCode(FactorKindAspect, mond, konjunktion, sonne), kChartRadix, "001026002"},
        {MakeFactorCode(FactorKindAspect, sonne, konjunktion, mond), kChartKomposit, "001026002"},
        // Synastrie: the person's body first, as the list has it.
        {MakeFactorCode(FactorKindAspect, mond, konjunktion, sonne), kChartSynastrie, "002026001"},
        // Transit kinds: the list holds the natal body first and the moving body second;
        // the text begins with the moving one. Mars moving square natal Sonne, and the
        // other way round.
        {MakeFactorCode(FactorKindAspect, sonne, quadrat, mars), kChartTransit, "005028001"},
        {MakeFactorCode(FactorKindAspect, mars, quadrat, sonne), kChartTransit, "001028005"},
        {MakeFactorCode(FactorKindAspect, sonne, quadrat, mars), kChartSekDirektion, "005028001"},
        // Bodies, signs and houses: the same in every kind.
        {sonne, kChartTransit, "001000000"},
        {MakeFactorCode(FactorKindSign, mars, 11, 0), kChartRadix, "005025000"},
        {MakeFactorCode(FactorKindHouse, mars, 1, 0), kChartSynastrie, "005037000"},
        {MakeFactorCode(FactorKindHouse, mars, 12, 0), kChartRadix, "005048000"},
        {14, kChartRadix, "049000000"},  // Aszendent
    };
    for (const auto& c : cases)
        EXPECT_EQ(Key(c.code, c.kind), c.key) << std::hex << c.code << " kind " << std::dec << c.kind;
}

struct NamedFactor {
    const char* test;
    ChartFactorCode code;
    const char* name;
};

void PrintTo(const NamedFactor& f, std::ostream* out) { *out << f.test; }

class ChartFactorName : public testing::TestWithParam<NamedFactor> {};

TEST_P(ChartFactorName, NamesTheFactorInWords) { EXPECT_EQ(FactorName(GetParam().code), GetParam().name); }

INSTANTIATE_TEST_SUITE_P(
    Kinds, ChartFactorName,
    testing::Values(NamedFactor{"Body", 3, "Venus"}, NamedFactor{"LastBody", 15, "Medium Coeli"},
                    NamedFactor{"Sign", MakeFactorCode(FactorKindSign, 3, 1, 0), "Venus im Zeichen Stier"},
                    NamedFactor{"LastSign", MakeFactorCode(FactorKindSign, 0, 11, 0), "Sonne im Zeichen Fische"},
                    NamedFactor{"House", MakeFactorCode(FactorKindHouse, 1, 6, 0), "Mond im 6. Haus"},
                    NamedFactor{"LastHouse", MakeFactorCode(FactorKindHouse, 0, 12, 0), "Sonne im 12. Haus"},
                    NamedFactor{"Aspect", MakeFactorCode(FactorKindAspect, 0, 2, 1), "Sonne Quadrat Mond"}),
    [](const testing::TestParamInfo<NamedFactor>& info) { return std::string(info.param.test); });

TEST(ChartFactorCode, OrbTexts)
{
    EXPECT_EQ(FormatDeviationText(-100), "00°01'40''");
    EXPECT_EQ(FormatDeviationText(0), "00°00'00''");
    EXPECT_EQ(FormatDeviationText(3 * 3600 + 25 * 60 + 7), "03°25'07''");
    EXPECT_EQ(FormatDeviationText(-(2 * 3600 + 5)), "-2°00'05''");
}

}  // namespace
