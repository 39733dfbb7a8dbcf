/*
 * Copies two settings into the dialog's own fields, where a stored mode outside 0 to 2 becomes -1,
 * and writes them back and saves only in Apply.
 */
#include "CAllgemeinesModel.h"

#include "SettingValues.h"
#include "ShellSettings.h"

CAllgemeinesModel::CAllgemeinesModel(bool browserInstalled)
    : m_nLoadUser(LoadUser >= 0 && LoadUser <= 2 ? LoadUser : -1),
      m_bHtml(IE != 0 && browserInstalled),
      m_bHtmlEnabled(browserInstalled)
{
}

bool CAllgemeinesModel::Apply()
{
    // With -1 no start-up mode was chosen, so the stored one stays as it is.
    if (m_nLoadUser >= 0)
        LoadUser = m_nLoadUser;
    const int ie = m_bHtml ? 1 : 0;
    const bool changed = ie != IE;
    IE = ie;
    SaveSettings();
    return changed;
}
