// The main program: the application object runs the start-up and the main window.
#include "CKairoscopeApp.h"

wxIMPLEMENT_APP(CKairoscopeApp);
