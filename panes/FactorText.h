#pragma once
// The interpretation text of a factor as the pages show it in plain text: the title, a
// blank line and the text. A key the text table lacks, or a text database that cannot be
// read, shows the empty text; the reason of the latter goes to the log.
#include <array>
#include <string>

std::string LoadFactorText(int textKind, const std::array<int, 3>& key);
