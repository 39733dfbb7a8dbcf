#include "DataPaneHost.h"

#include <cstdio>

// There is no help file: the request is logged with its context id.
void DataPaneHost::ShowHelp(int contextId) { std::fprintf(stderr, "Hilfe: Kontext 0x%X\n", contextId); }
