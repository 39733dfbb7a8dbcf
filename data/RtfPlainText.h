#pragma once
// The plain-text side of the RTF reader, under the name its older callers include.
#include "RtfReader.h"
