/*
 * Begin copies the document's and the view's state into m_saved before it changes either, and End
 * writes that copy back. The filled m_saved is what marks the presentation as running. The
 * destructor calls End, so the document and the view must outlive the session.
 */
#include "FoolScreenSession.h"

#include "CVViewCore.h"
#include "ChartDocument.h"

FoolScreenSession::FoolScreenSession(CChartDocument& doc, CVViewCore& view) : m_doc(doc), m_view(view) {}

FoolScreenSession::~FoolScreenSession() { End(); }

void FoolScreenSession::Begin(const KzRect& screen)
{
    if (!m_saved) {
        Saved s{m_doc.m_nDataPageId, m_doc.m_bTextMode, std::nullopt, m_view.GetZoom(),
                m_view.GetOffsetX(), m_view.GetOffsetY(), m_view.IsFitted()};
        if (m_view.HasDrawRect())
            s.drawRect = m_view.GetDrawRect();
        m_saved = s;
    }
    m_doc.m_bTextMode = TRUE;
    m_doc.m_nDataPageId = kPresentationPageId;
    m_view.SetDrawRect(&screen);
    m_view.ZoomToFitSize(screen.Width(), screen.Height());
    m_view.CenterExtents();
}

void FoolScreenSession::End()
{
    if (!m_saved)
        return;
    const Saved s = *m_saved;
    // Emptied before the restore, so that a further End, such as the destructor's after an
    // explicit one, does nothing.
    m_saved.reset();
    m_doc.m_bTextMode = s.textMode;
    m_doc.m_nDataPageId = s.pageId;
    m_view.SetDrawRect(s.drawRect ? &*s.drawRect : nullptr);
    m_view.SetZoom(s.zoom);
    m_view.SetOffsets(s.offsetX, s.offsetY);
    m_view.SetFitted(s.fitted);
    m_view.UpdateScrollBars(CVViewCore::kBothBars);
}
