#pragma once
// Patterns for LIKE built from text a user typed. The program's LIKE reads Jet wildcards
// (* ? # and [ lists); a user's "*" or "Ninguno [CERESO]" means those characters
// themselves, so each of them is written as a one-character list ("[*]", "[[]") and only
// the wildcards the program adds around the text stay live.
#include <string>

class CLikePattern {
public:
    // The text matched as it stands.
    static std::string Literal(const std::string& text);
    // Texts that begin with the text (the paged list's find, the chooser's widening).
    static std::string Beginning(const std::string& text);
};
