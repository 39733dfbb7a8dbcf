#pragma once
// Stands in for the dialog "Horoskop öffnen" until the persons dialog is built: it says
// so and lets the user only cancel. Returns wxID_OK with a person, else wxID_CANCEL.
#include <string>

class wxWindow;

int RunOpenChartDialog(wxWindow* parent, const std::string& caption, long& id, std::string& name);
