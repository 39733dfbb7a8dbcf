#pragma once
// Whether the text of a coordinate edit names a place on the globe: a latitude up to
// 90°00', a longitude up to 180°00', minutes and seconds up to 59. The edit keeps what
// was typed; the dialog asks here before it stores and refuses with the German message.
#include <string>

#include "CEditPlaceKeys.h"

class CCoordinateCheck {
public:
    // Empty when the text is a coordinate of the edit's kind, else the message.
    static std::string Check(const CEditPlaceKeys& keys, const std::wstring& text);
};
