/*
 * Lets wxWidgets create the tutorial's empty document from its class information.
 */
#include "CSternpultDoc.h"

wxIMPLEMENT_DYNAMIC_CLASS(CSternpultDoc, wxDocument);
