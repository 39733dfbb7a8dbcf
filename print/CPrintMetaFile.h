#pragma once
// The recorded pages of a printout: each text page is laid out once, recorded, and handed
// back by its index whenever the printer or a repaint of the preview asks for it.
#include <memory>
#include <vector>

#include "CPageRecord.h"
#include "CPageRecorder.h"

class CPrintMetaFile {
public:
    static constexpr int kMaxPages = 1000;

    CPrintMetaFile() = default;
    virtual ~CPrintMetaFile() = default;
    CPrintMetaFile(const CPrintMetaFile&) = delete;
    CPrintMetaFile& operator=(const CPrintMetaFile&) = delete;

    // Starts a new page and returns the canvas that records it; null when the store
    // already holds kMaxPages pages (nothing is opened then).
    CPageCanvas* OpenPage();
    // Closes the page being recorded and opens the next.
    CPageCanvas* NextPage();
    // Appends the page being recorded; nothing without one.
    void ClosePage();
    bool IsRecording() const { return m_recorder != nullptr; }

    // The closed page, or null past the count.
    const CPageRecord* GetAt(int index) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }

    // Forgets every page, the one being recorded too.
    void Reset();
    void DeleteAll() { Reset(); }

private:
    std::vector<std::unique_ptr<CPageRecord>> m_pages;
    std::unique_ptr<CPageRecord> m_recording;
    std::unique_ptr<CPageRecorder> m_recorder;
};
