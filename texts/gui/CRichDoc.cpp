/*
 * Passes the framework's saving and closing on to the first view, and counts a text as changed
 * when either the document or the view's editor says so.
 */
#include "CRichDoc.h"

#include "CRichEditView.h"
#include "CRichView.h"

wxIMPLEMENT_DYNAMIC_CLASS(CRichDoc, wxDocument);

CRichEditView* CRichDoc::View() const { return wxDynamicCast(GetFirstView(), CRichEditView); }

bool CRichDoc::Save()
{
    CRichEditView* view = View();
    return view && view->SaveToDatabase();
}

bool CRichDoc::OnSaveDocument(const wxString&) { return Save(); }

bool CRichDoc::IsModified() const
{
    const CRichEditView* view = View();
    return wxDocument::IsModified() || (view && view->Editor() && view->Editor()->IsModified());
}

void CRichDoc::Modify(bool modified)
{
    wxDocument::Modify(modified);
    // IsModified also asks the editor, so clearing the document's flag alone could leave the text
    // reported as changed.
    if (!modified)
        if (CRichEditView* view = View(); view && view->Editor())
            view->Editor()->MarkSaved();
}

bool CRichDoc::OnSaveModified()
{
    if (!IsModified())
        return true;
    CRichEditView* view = View();
    if (!view)
        return true;
    if (view->GetFrame())
        view->GetFrame()->Raise();
    return view->MayLeaveText();
}
