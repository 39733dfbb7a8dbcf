#pragma once
// The partnership printouts (Kombin and Komposit): the natal printout whose cover, page
// header and data block name both the person and the partner. The two kinds differ only
// in the cover title, the header word and the data block's caption.
#include "CPrintRadix.h"
#include "MomentRecord.h"

class CPerson;
struct PlaceRecord;

class CPrintPartnership : public CPrintRadix {
public:
    struct Captions {
        unsigned coverTitle;
        unsigned headerWord;
        unsigned dataCaption;
    };
    CPrintPartnership(CPrintHost* pHost, Captions captions) : CPrintRadix(pHost), m_captions(captions) {}
    ~CPrintPartnership() override = default;

    void PrintCoverPage() override;
    int PrintPageHeader(int y) override;
    void PrintChartData() override;

    static std::string FormatMomentDate(const COleDateTime& moment);
    static std::string FormatMomentTime(const COleDateTime& moment);

private:
    struct Birth {
        std::string name;
        COleDateTime moment;
        const PlaceRecord* place;
    };
    Birth Person() const;
    Birth Partner() const;
    // The name and data tables of one of the two, at the left or right-aligned on the page.
    void PrintBirthTables(const Birth& birth, bool right, int& height);

    Captions m_captions;
};
