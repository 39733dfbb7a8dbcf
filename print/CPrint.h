#pragma once
// The base of every printout: the options word, the printer font, the page model in
// layout units, the page order and the recorded text pages. The subclasses draw cover,
// chart page and data sheet; everything here runs without a display and draws through
// CPageCanvas in tenths of a millimetre, y up.
#include <memory>
#include <string>
#include <vector>

#include "CAdvancedGridCtrl.h"
#include "CPrintMetaFile.h"
#include "CPrintTexts.h"
#include "PageCanvas.h"
#include "PageLayout.h"
#include "PrintInfo.h"
#include "PrintJob.h"
#include "PrinterSettings.h"

class CPrintChart;
class CPrintHost;

class CPrint {
public:
    // Reloads the stored printer settings and takes the options of the last confirmed
    // print-option dialog.
    explicit CPrint(CPrintHost* pHost);
    virtual ~CPrint();
    CPrint(const CPrint&) = delete;
    CPrint& operator=(const CPrint&) = delete;

    virtual void PrintDataSheetPage() {}
    virtual void PrintChartPage() {}
    virtual void PrintCoverPage() {}
    virtual void BuildTextPages();
    virtual void EndLayout();
    // False when there is no chart window to print.
    virtual bool BeginLayout();
    // Draws page m_pInfo->m_nCurPage on m_pDC.
    virtual void PrintPage();
    // Lays out all pages once; false (nothing laid out) without a chart window.
    virtual bool PreparePages(PrintInfo* pInfo);

    void SetPrintContext(PrintInfo* pInfo, CPageCanvas* pDC);

    void DrawPageFrame();
    // The large sign glyph in the room between the cover's lines (their lowest y) and
    // the page's foot, smaller where that room is short.
    void DrawCoverSignGlyph(int contentBottom = kNoContent);
    static constexpr int kNoContent = 1 << 30;
    void DrawChartGraphic();
    void DrawBar3D(CAdvancedGridCtrl& grid, int col, int n, COLORREF colour);
    COLORREF PrintColor(COLORREF colour) const;
    static std::string FormatGeoLongitude(int arcsec);
    static std::string FormatGeoLatitude(int arcsec);

    // Text pages and contents.
    void AddText(int kind, const std::string& text);
    void AddPrologue();
    void AddEpilogue();
    void AddChapters();
    void AddPlanetChapter(CPrintTexts& texts, int body);
    void PrintText();
    void PrintContents();
    void PrintTextPages();
    void PrintContentsPages();
    void DrawPageNumber(int page = 0, CPageCanvas* pDC = nullptr);
    // The top of a page number of that height.
    int PageNumberTop(int height) const;
    PageFont CreateTextFont() const;
    PageFont CreateTitleFont() const;
    PageFont CreateGlyphFont() const;
    PageFont FitFontToPage(PageFont font) const;
    static void ToGlyphDigits(std::string& text);

    // The page model taken from the printable area; BeginLayout runs it on the job's
    // paper.
    void ApplyPageLayout(const PageRect& area);

    // The job the pages are laid out for: the stored paper and margins and the options'
    // size until the print dialog's paper is handed in. A changed job needs a new layout.
    const PrintJob& Job() const { return m_job; }
    void SetJob(const PrintJob& job) { m_job = job; }

    // Where the texts come from; by default the text table of the print kind.
    void SetTextSource(std::unique_ptr<CPrintTexts> texts) { m_pTexts = std::move(texts); }

    // The options word of the last confirmed print-option dialog, for the next printout.
    static void SetOptions(DWORD options) { SetPrintOptions(options); }
    static DWORD GetOptions() { return GetPrintOptions(); }

    // The print kind index (0..7) of a chart kind, -1 for a kind without printout.
    static int PrintKindOf(UINT chartKind);

    static constexpr int kPageColumns = 60;
    static constexpr int kPageRows = 88;
    static constexpr int kMaxTextPages = 800;

    CPrintHost* m_pHost = nullptr;
    CPrintChart* m_pDoc = nullptr;
    PrinterLogFont m_PrinterFont;
    CPageCanvas* m_pPageDC = nullptr;
    int m_nTextMargin = 20;
    int m_nHalfUnit = 15;
    int m_nFontHeight = 50;
    int m_nUnit = 30;
    int m_nFixedPages = 0;
    int m_nPrintKind = 0;
    PageRect m_rcPage;
    std::vector<std::string> m_Lines;
    std::vector<std::string> m_Contents;
    CPrintMetaFile m_MetaFiles;
    DWORD m_dwOptions = 0;
    CPageCanvas* m_pDC = nullptr;
    PrintInfo* m_pInfo = nullptr;
    int m_nPageCount = 1000;

protected:
    CPrintTexts* Texts();

private:
    bool StartNextTextPage(const PageFont& font);
    void AddAspectChapters(CPrintTexts& texts, int body);
    std::unique_ptr<CPrintTexts> m_pTexts;
    PrintJob m_job;
    bool m_bTextsOpened = false;
    bool m_bLayoutStopped = false;
};
