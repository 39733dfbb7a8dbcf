#pragma once
// The two modes of the transit search on the chart toolbar: looking for the moment a
// moving body forms an aspect to a natal point, or enters a house. At most one is on,
// and only these commands turn one on.
class CChartDocument;

enum class TransitSearch { Aspect, House };

class TransitSearchMode {
public:
    // Turns the mode on and the other off. False when it was on already: then nothing
    // changes and the toolbar keeps its search form as the user left it.
    static bool Switch(CChartDocument& doc, TransitSearch mode);
    // Which search "Start" runs: the aspect search only while its mode alone is on.
    static TransitSearch ForStart(const CChartDocument& doc);
};
