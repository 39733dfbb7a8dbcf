#pragma once
// The partner of a chart, chosen by person ID: taken into the chart document and kept
// in the person's row, so that the two-person kinds find it the next time.
class CChartDocument;

// Whether the ID names a person of the persons table (not a group).
bool IsPersonId(long id);

// The document's partner becomes the person of that ID. False, and the document's
// partner unchanged, when the persons table has no such person.
bool ApplyPartnerById(CChartDocument& doc, long partnerId);

// Writes the partner's ID into the Partner column of the person's row; false when the
// persons table has no row of that person.
bool StorePartnerOfPerson(long personId, long partnerId);
