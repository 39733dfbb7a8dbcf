#include "CPrint.h"

#include "CPrintChart.h"
#include "CPrintHost.h"

CPrint::CPrint(CPrintHost* pHost) : m_pHost(pHost)
{
    LoadPrinterSettings();
    m_PrinterFont = g_lfPrinterFont;
    m_dwOptions = g_dwPrintOptions;
}

CPrint::~CPrint() = default;
