/*
 * Compares and matches German text through ICU and hands both abilities to SQLite. Ordering runs
 * through a collator: Compare and SortKey use one shared instance, while Register gives the
 * connection a clone of it that comes back to CollationCallback. LIKE takes a separate path
 * without a collator: Fold turns UTF-8 into case-folded code points, and LikeMatcher walks pattern
 * and text over them, for SQL in LikeFunction and for direct calls in LikeMatch. Register has to
 * run on a connection before a statement there names the collation or counts on these wildcards.
 */
#include "CGermanCollation.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>
#include <unicode/ucol.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>
#include <unicode/ustring.h>

namespace {

struct CollatorDeleter {
    void operator()(UCollator* c) const { ucol_close(c); }
};
using CollatorPtr = std::unique_ptr<UCollator, CollatorDeleter>;

// Secondary strength: case is ignored, accents are not. Normalisation makes a decomposed
// "u + diaeresis" equal to the precomposed letter.
CollatorPtr OpenGermanCollator()
{
    UErrorCode status = U_ZERO_ERROR;
    CollatorPtr collator(ucol_open("de", &status));
    if (U_FAILURE(status))
        throw std::runtime_error("ICU: the German collation is not available");
    ucol_setStrength(collator.get(), UCOL_SECONDARY);
    ucol_setAttribute(collator.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &status);
    return collator;
}

// Opened on the first call and kept until the process ends. If opening throws, the static stays
// uninitialised and the next call tries again.
UCollator* SharedCollator()
{
    static CollatorPtr collator = OpenGermanCollator();
    return collator.get();
}

int CompareWith(UCollator* collator, const char* a, int aLen, const char* b, int bLen)
{
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r = ucol_strcollUTF8(collator, a, aLen, b, bLen, &status);
    if (U_FAILURE(status)) {  // unreadable bytes: fall back to a plain byte order
        const int c = std::memcmp(a, b, static_cast<size_t>(std::min(aLen, bLen)));
        return c != 0 ? c : aLen - bLen;
    }
    return r == UCOL_LESS ? -1 : (r == UCOL_GREATER ? 1 : 0);
}

// SQLite passes lengths in bytes and texts that need not end in a zero, so the lengths must travel
// on with the pointers.
int CollationCallback(void* collator, int aLen, const void* a, int bLen, const void* b)
{
    return CompareWith(static_cast<UCollator*>(collator), static_cast<const char*>(a), aLen,
                       static_cast<const char*>(b), bLen);
}

void CollationDestroy(void* collator) { ucol_close(static_cast<UCollator*>(collator)); }

// Code points with simple case folding, so that each character stays one character
// (a ? in a pattern stands for one letter, also for a folded one).
void Fold(const char* text, int length, std::u32string& out)
{
    out.clear();
    int i = 0;
    while (i < length) {
        const unsigned char byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            out.push_back(static_cast<char32_t>(byte >= 'A' && byte <= 'Z' ? byte + 32 : byte));
            ++i;
            continue;
        }
        UChar32 c;
        // Moves i past the whole sequence. Ill-formed bytes give a negative c and become U+FFFD,
        // so they still count as a character that ? can match.
        U8_NEXT(reinterpret_cast<const uint8_t*>(text), i, length, c);
        if (c < 0)
            c = 0xFFFD;
        out.push_back(static_cast<char32_t>(u_foldCase(c, U_FOLD_CASE_DEFAULT)));
    }
}

std::u32string Fold(const char* text, int length)
{
    std::u32string out;
    Fold(text, length, out);
    return out;
}

class LikeMatcher {
public:
    // Keeps only a reference, so the pattern must outlive the matcher. Pattern, escape and text
    // must be folded alike.
    LikeMatcher(const std::u32string& pattern, char32_t escape) : m_p(pattern), m_escape(escape) {}

    bool Matches(const std::u32string& text) const
    {
        // On a mismatch the latest * swallows one more character and matching resumes behind it;
        // earlier stars need no second try. "*ab" on "aab": the star first takes nothing, "a" fits
        // but "b" meets "a", so starT becomes 1 and "ab" then fits from there.
        size_t p = 0, t = 0;
        size_t starP = std::u32string::npos, starT = 0;
        while (t < text.size()) {
            size_t next = p;
            if (p < m_p.size() && m_p[p] == U'*') {
                starP = ++p;
                starT = t;
                continue;
            }
            if (p < m_p.size() && MatchOne(p, text[t], next)) {
                p = next;
                ++t;
                continue;
            }
            if (starP == std::u32string::npos)
                return false;
            p = starP;
            t = ++starT;
        }
        while (p < m_p.size() && m_p[p] == U'*')
            ++p;
        return p == m_p.size();
    }

private:
    // Matches one pattern element at p against c; next receives the element's end.
    bool MatchOne(size_t p, char32_t c, size_t& next) const
    {
        const char32_t pc = m_p[p];
        // Tested before the wildcards, so that an escaped ? or [ is compared as itself. An escape
        // at the very end of the pattern counts as an ordinary character.
        if (m_escape && pc == m_escape && p + 1 < m_p.size()) {
            next = p + 2;
            return m_p[p + 1] == c;
        }
        next = p + 1;
        if (pc == U'?')
            return true;
        if (pc == U'#')
            return u_isdigit(static_cast<UChar32>(c));
        if (pc == U'[') {
            // The search starts one place late, so a "]" right after the "[" belongs to the list.
            // Without a closing "]" the "[" stands for itself.
            const size_t close = m_p.find(U']', p + 2);
            if (close != std::u32string::npos) {
                next = close + 1;
                return MatchList(p + 1, close, c);
            }
        }
        return pc == c;
    }

    bool MatchList(size_t begin, size_t end, char32_t c) const
    {
        bool negate = false;
        if (m_p[begin] == U'!' && begin + 1 < end) {
            negate = true;
            ++begin;
        }
        bool found = false;
        for (size_t i = begin; i < end && !found; ++i) {
            // Ranges go by folded code point: [A-Z] arrives as [a-z] and does not take in "ü". A
            // "-" at the end of the list has no right-hand side and is an ordinary character.
            if (i + 2 < end && m_p[i + 1] == U'-') {
                found = c >= m_p[i] && c <= m_p[i + 2];
                i += 2;
            } else {
                found = m_p[i] == c;
            }
        }
        return found != negate;
    }

    const std::u32string& m_p;
    char32_t m_escape;
};

void DeleteFoldedPattern(void* p) { delete static_cast<std::u32string*>(p); }

void LikeFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    for (int i = 0; i < argc; ++i)
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            return sqlite3_result_null(ctx);
    char32_t escape = 0;
    if (argc == 3) {
        const std::u32string e = Fold(reinterpret_cast<const char*>(sqlite3_value_text(argv[2])),
                                      sqlite3_value_bytes(argv[2]));
        if (e.size() != 1)
            return sqlite3_result_error(ctx, "ESCAPE expression must be a single character", -1);
        escape = e[0];
    }
    // A pattern that is the same for every row is folded once and kept with the statement.
    const auto* kept = static_cast<const std::u32string*>(sqlite3_get_auxdata(ctx, 0));
    std::u32string folded;
    if (!kept) {
        // SQLite calls "text LIKE pattern" as like(pattern, text), so the pattern is argument 0.
        folded = Fold(reinterpret_cast<const char*>(sqlite3_value_text(argv[0])),
                      sqlite3_value_bytes(argv[0]));
        // SQLite owns this copy from here on and may delete it at once, which is why the match
        // below uses the local string and not the pointer.
        sqlite3_set_auxdata(ctx, 0, new std::u32string(folded), DeleteFoldedPattern);
    }
    // Every row's text is folded into the same buffer: a scan allocates nothing per row.
    thread_local std::u32string text;
    Fold(reinterpret_cast<const char*>(sqlite3_value_text(argv[1])), sqlite3_value_bytes(argv[1]), text);
    sqlite3_result_int(ctx, LikeMatcher(kept ? *kept : folded, escape).Matches(text) ? 1 : 0);
}

}  // namespace

void CGermanCollation::Register(sqlite3* db)
{
    UErrorCode status = U_ZERO_ERROR;
    // SQLite closes the collator it is given through CollationDestroy; handing over the shared one
    // would close it under Compare and SortKey.
    UCollator* own = ucol_clone(SharedCollator(), &status);
    if (U_FAILURE(status) || !own)
        throw std::runtime_error("ICU: cannot copy the German collation");
    sqlite3_create_collation_v2(db, kName, SQLITE_UTF8, own, CollationCallback, CollationDestroy);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    sqlite3_create_function(db, "like", 2, flags, nullptr, LikeFunction, nullptr, nullptr);
    sqlite3_create_function(db, "like", 3, flags, nullptr, LikeFunction, nullptr, nullptr);
}

int CGermanCollation::Compare(const std::string& a, const std::string& b)
{
    return CompareWith(SharedCollator(), a.data(), static_cast<int>(a.size()), b.data(),
                       static_cast<int>(b.size()));
}

std::string CGermanCollation::SortKey(const std::string& text)
{
    // UTF-8 never yields more UTF-16 units than it has bytes, so size() + 1 leaves room for the
    // closing zero as well.
    std::u16string wide(text.size() + 1, u'\0');
    int32_t length = 0;
    UErrorCode status = U_ZERO_ERROR;
    u_strFromUTF8WithSub(reinterpret_cast<UChar*>(wide.data()), static_cast<int32_t>(wide.size()), &length,
                         text.data(), static_cast<int32_t>(text.size()), 0xFFFD, nullptr, &status);
    if (U_FAILURE(status))
        return text;
    std::string key(64, '\0');
    for (;;) {
        const int32_t n = ucol_getSortKey(SharedCollator(), reinterpret_cast<const UChar*>(wide.data()), length,
                                          reinterpret_cast<uint8_t*>(key.data()), static_cast<int32_t>(key.size()));
        // The call returns the length needed, closing zero included. A key of 90 bytes does not
        // fit into 64, so the buffer grows to 90 and the second round returns 89 bytes.
        if (n <= static_cast<int32_t>(key.size())) {
            key.resize(n > 0 ? static_cast<size_t>(n - 1) : 0);  // without the closing zero
            return key;
        }
        key.resize(static_cast<size_t>(n));
    }
}

bool CGermanCollation::StartsWith(const std::string& text, const std::string& prefix)
{
    const std::u32string p = Fold(prefix.data(), static_cast<int>(prefix.size()));
    const std::u32string t = Fold(text.data(), static_cast<int>(text.size()));
    // A text shorter than the prefix compares unequal, and an empty prefix fits every text.
    return t.compare(0, p.size(), p) == 0;
}

bool CGermanCollation::LikeMatch(const std::string& pattern, const std::string& text, char32_t escape)
{
    const std::u32string p = Fold(pattern.data(), static_cast<int>(pattern.size()));
    const std::u32string t = Fold(text.data(), static_cast<int>(text.size()));
    return LikeMatcher(p, escape ? static_cast<char32_t>(u_foldCase(static_cast<UChar32>(escape),
                                                                      U_FOLD_CASE_DEFAULT))
                                 : 0)
        .Matches(t);
}
