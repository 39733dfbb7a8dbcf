#include "FactorText.h"

#include <cstdio>

#include "CDao.h"
#include "CDaoException.h"
#include "TextsStrings.h"

std::string LoadFactorText(int textKind, const std::array<int, 3>& key, const std::string& factorName)
{
    try {
        CDao dao;
        dao.SelectText(textKind, key[0], key[1], key[2]);
        dao.Open();
        if (dao.IsEOF())
            return factorName.empty() ? std::string() : factorName + "\n\n" + TextsStrings::kNoTextBody;
        return dao.GetTitlePlain() + "\n\n" + dao.GetTextPlain();
    } catch (const CDaoException& e) {
        std::fprintf(stderr, "Text %s: %s\n", CDao::MakeTextId(key[0], key[1], key[2]).c_str(),
                     e.m_strDescription.c_str());
        return {};
    }
}
