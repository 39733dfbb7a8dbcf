#include "CRichView.h"

CRichView::CRichView(wxWindow* parent, const wxRect& rect)
    : wxRichTextCtrl(parent, kChartChildId, wxEmptyString, rect.GetPosition(), rect.GetSize(),
                     wxRE_MULTILINE | wxRE_READONLY | wxBORDER_NONE)
{
}
