/*
 * Looks a symbol up among the process's loaded libraries, opening none.
 */
#include "ToolkitCall.h"

#include <dlfcn.h>

void* ToolkitSymbol(const char* name) { return dlsym(RTLD_DEFAULT, name); }
