/*
 * Both entry points build their pages through the view's OnCreatePrintout and report failure as
 * false, differing in who owns the printouts afterwards.
 */
#include "TextWindowPrint.h"

#include <memory>

#include <wx/docview.h>
#include <wx/print.h>

#include "CRichEditView.h"
#include "PrintRoute.h"
#include "PrintSetupDialogs.h"

bool PreviewTextWindow(wxWindow* parent, CRichEditView& view)
{
    wxPrintDialogData data(ApplicationPrintData());
    // One printout for the screen, one for "Drucken" from within the preview.
    auto* preview = new wxPrintPreview(view.OnCreatePrintout(), view.OnCreatePrintout(), &data);
    // The preview owns both printouts, so deleting it frees them too. Once it is handed to the
    // frame, the frame deletes it on closing.
    if (!preview->IsOk()) {
        delete preview;
        return false;
    }
    const wxString title = "Seitenansicht - " + view.GetDocument()->GetUserReadableName();
    auto* frame = new wxPreviewFrame(preview, wxGetTopLevelParent(parent), title, wxDefaultPosition, wxSize(800, 700));
    frame->Initialize();
    frame->Show();
    return true;
}

bool PrintTextWindow(wxWindow* parent, CRichEditView& view)
{
    const std::unique_ptr<wxPrintout> printout(view.OnCreatePrintout());
    // A null printout ends here as false, before a dialog is opened.
    return printout && RunPrint(parent, *printout);
}
