#pragma once
// Whether the text of the date or time edit names a moment that exists. The edits keep
// what was typed (they only fill in what was left out); the dialog asks here at OK and
// refuses with the answer: empty when the text is fine, else the German message that
// names the field and what is allowed ("Geburtsdatum: Den 31.02.2020 gibt es nicht. ...").
// field is the name the user knows the edit by.
#include <string>

#include "CEditDateKeys.h"
#include "CEditTimeKeys.h"

class CDateTimeCheck {
public:
    static std::string CheckDate(const CEditDateKeys& keys, const std::wstring& text,
                                 const std::string& field = "Geburtsdatum");
    static std::string CheckTime(const CEditTimeKeys& keys, const std::wstring& text,
                                 const std::string& field = "Geburtszeit");
};
