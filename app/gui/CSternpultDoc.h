#pragma once
// The tutorial window's document: it holds nothing and is never modified.
#include <wx/docview.h>

class CSternpultDoc : public wxDocument {
public:
    bool IsModified() const override { return false; }

private:
    wxDECLARE_DYNAMIC_CLASS(CSternpultDoc);
};
