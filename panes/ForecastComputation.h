#pragma once
// Runs the transit engine over a forecast range: the document's period end, step and
// step count follow the range, the moving bodies follow the range's body mask
// ("UserPlSettings"), and the engine fills one record per step from the period start.
class CChartDocument;

// The moving bodies 0..12 of a range's body mask become the second chart's shown bodies.
void ApplyForecastBodyMask(CChartDocument& doc, int range);

// Sets the document's period for the range (from midnight of its period start), applies the range's
// body mask and computes the engine's records; ends with the moving chart at the
// transit moment. Returns false and computes nothing for an unknown range.
bool ComputeForecast(CChartDocument& doc, int range);
