#pragma once
// Whose chart the start-up mode "Den letzten Namen automatisch laden" opens.
#include "StartupChecks.h"

// The last person's chart only while the persons database holds that person (not a
// group); it becomes the current person. Otherwise the last person is forgotten and the
// start asks with the open dialog: a deleted person or a replaced database is nothing to
// complain about. Any other decision stays as it is.
StartupOpen ResolveLastChart(StartupOpen decided);
