#include "DeletedPersonWatch.h"

#include <vector>

#include <wx/docview.h>

#include "CKairoscopeDoc.h"
#include "CMainFrame.h"
#include "CPerson.h"
#include "DeletedPersonCharts.h"
#include "PersonDeletedHook.h"

void WatchDeletedPersons()
{
    SetPersonDeletedHandler([](const DeletedPerson& deleted) {
        if (!g_pMainFrame)
            return;
        wxDocManager* manager = g_pMainFrame->GetDocumentManager();
        // The partner chooser runs for the active chart's command.
        const CKairoscopeDoc* active = g_pMainFrame->ActiveChartDoc();
        std::vector<CKairoscopeDoc*> docs;
        std::vector<OpenChartPersons> persons;
        for (wxDocument* doc : manager->GetDocumentsVector())
            if (auto* chart = wxDynamicCast(doc, CKairoscopeDoc)) {
                docs.push_back(chart);
                persons.push_back({chart->m_pPerson ? chart->m_pPerson->m_nID : 0, chart->m_nPartnerID,
                                   deleted.inPartnerChooser && chart == active});
            }
        for (const size_t i : ChartsOfDeletedPerson(persons, deleted.id))
            manager->CloseDocument(docs[i], true);
    });
}
