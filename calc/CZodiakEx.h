#pragma once
// Where the signs start on the ecliptic.

class CZodiakEx {
public:
    virtual ~CZodiakEx() = default;

    // sign x 30 degrees for signs 0 to 11, 0 for any other.
    virtual double GetSignStart(int sign);
};
