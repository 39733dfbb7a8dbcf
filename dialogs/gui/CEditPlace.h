#pragma once
// A coordinate edit: a latitude "50°49" or a longitude "008°36" (with or without a
// seconds field), typed in overwrite mode; the degree and minute marks are written by
// the edit. The hemisphere is the sign, set by the owner from its option buttons.
#include <string>

#include "CCoordinateCheck.h"
#include "CEditPlaceKeys.h"
#include "CMaskedEdit.h"

class CEditPlace : public CMaskedEdit {
public:
    CEditPlace(wxWindow* parent, wxWindowID id, long style = 0);

    void SetShowSeconds(bool seconds) { m_keys.SetShowSeconds(seconds); }
    void SetLongitude() { m_keys.SetLongitude(); }
    void SetNegative(bool negative) { m_keys.SetNegative(negative); }
    int GetSign() const { return m_keys.GetSign(); }
    void SetValue(long arcSeconds);
    long GetArcSeconds() const { return m_keys.GetArcSeconds(GetValue().ToStdWstring()); }
    // Whether the text is a whole "DD°MM" or "DDD°MM" (with seconds when shown).
    bool IsComplete() const;
    // Empty when the text is a coordinate on the globe, else the German message.
    std::string Check() const;
    // The field's name in the message that refuses seconds where the edit keeps none.
    void SetFieldName(const std::string& name) { m_strField = name; }

protected:
    bool Accepts(wchar_t ch) const override { return m_keys.Accepts(ch); }
    void Apply(MaskedText& edit, wchar_t ch) const override;

private:
    CEditPlaceKeys m_keys;
    std::string m_strField;
};
