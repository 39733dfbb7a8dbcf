#pragma once
// The interpretation text of a factor as the pages show it in plain text: the title, a
// blank line and the text. A key the text table lacks shows, when the factor's name is
// given, that name with the note that no text is stored for it, else the empty text; a
// text database that cannot be read shows the empty text, and the reason goes to the log.
#include <array>
#include <string>

std::string LoadFactorText(int textKind, const std::array<int, 3>& key, const std::string& factorName = {});

// How often LoadFactorText read the text database's file rather than a text it read
// before from the file as it still stands.
int FactorTextFileReads();
