#include "DeletedPersonWatch.h"

#include <vector>

#include <wx/docview.h>

#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "DeletedPersonCharts.h"
#include "PersonDeletedHook.h"

namespace {
// The chart windows that close with the person.
std::vector<CKairoscopeDoc*> ChartsClosingWith(const DeletedPerson& deleted)
{
    std::vector<CKairoscopeDoc*> closing;
    if (!g_pMainFrame)
        return closing;
    // The partner chooser runs for the active chart's command.
    const CKairoscopeDoc* active = g_pMainFrame->ActiveChartDoc();
    std::vector<CKairoscopeDoc*> docs;
    std::vector<OpenChartPersons> persons;
    for (wxDocument* doc : g_pMainFrame->GetDocumentManager()->GetDocumentsVector())
        if (auto* chart = dynamic_cast<CKairoscopeDoc*>(doc)) {
            docs.push_back(chart);
            persons.push_back({chart->m_pPerson ? chart->m_pPerson->m_nID : 0, chart->m_nPartnerID,
                               deleted.inPartnerChooser && chart == active});
        }
    for (const size_t i : ChartsOfDeletedPerson(persons, deleted.id))
        closing.push_back(docs[i]);
    return closing;
}
}  // namespace

void WatchDeletedPersons()
{
    SetPersonChartsHandlers({[](const DeletedPerson& deleted) { return static_cast<int>(ChartsClosingWith(deleted).size()); },
                             [](const DeletedPerson& deleted) {
                                 // Each changed text asked about once; "Abbrechen" keeps all.
                                 for (CKairoscopeDoc* doc : ChartsClosingWith(deleted))
                                     if (!doc->OnSaveModified())
                                         return false;
                                 return true;
                             }});
    SetPersonDeletedHandler([](const DeletedPerson& deleted) {
        // Their texts were asked about before the person went: nothing is asked again.
        for (CKairoscopeDoc* doc : ChartsClosingWith(deleted))
            g_pMainFrame->GetDocumentManager()->CloseDocument(doc, true);
    });
}
