/*
 * Records one page at a time: the recorder writes into m_recording until ClosePage moves that
 * record to the end of m_pages. OpenPage discards a page that was not closed, so NextPage closes
 * it first.
 */
#include "CPrintMetaFile.h"

CPageCanvas* CPrintMetaFile::OpenPage()
{
    m_recorder.reset();
    m_recording.reset();
    if (GetPageCount() >= kMaxPages)
        return nullptr;
    m_recording = std::make_unique<CPageRecord>();
    m_recorder = std::make_unique<CPageRecorder>(*m_recording);
    return m_recorder.get();
}

CPageCanvas* CPrintMetaFile::NextPage()
{
    ClosePage();
    return OpenPage();
}

void CPrintMetaFile::ClosePage()
{
    if (!m_recorder)
        return;
    // The recorder was built on the record, so it ends before the record is moved away.
    m_recorder.reset();
    m_pages.push_back(std::move(m_recording));
}

const CPageRecord* CPrintMetaFile::GetAt(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<std::size_t>(index)].get();
}

void CPrintMetaFile::Reset()
{
    m_recorder.reset();
    m_recording.reset();
    m_pages.clear();
}
