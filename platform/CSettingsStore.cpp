#include "CSettingsStore.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include <wx/app.h>
#include <wx/debug.h>
#include <wx/fileconf.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/strconv.h>

const char* const kProductKey = "Software\\Kairoscope\\Kairoscope40ger";

namespace {

std::unique_ptr<CSettingsStore>& Instance()
{
    static std::unique_ptr<CSettingsStore> store;
    return store;
}

// wxFileConfig needs the library's application traits; a headless process has no
// application object of its own, so the base library is initialised once here. Asked as
// the base class: the object made here is no window application, and wxTheApp would
// take it for one.
void EnsureWxBase()
{
    if (!wxAppConsole::GetInstance()) {
        static wxInitializer initializer;
    }
}

wxString Utf8(const std::string& s) { return wxString::FromUTF8(s.c_str()); }

// Registry key paths use backslashes; the config file uses groups separated by "/".
wxString KeyToGroup(const std::string& key)
{
    std::string group = "/";
    for (char c : key)
        group += (c == '\\') ? '/' : c;
    return Utf8(group);
}

bool IsSettingsLine(const std::string& raw)
{
    std::string line = raw;
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    const auto first = line.find_first_not_of(" \t");
    if (first == std::string::npos)
        return true;
    const char c = line[first];
    if (c == ';' || c == '#')
        return true;
    if (c == '[')
        return line.find(']', first) != std::string::npos;
    const auto eq = line.find('=');
    return eq != std::string::npos && eq > first;
}

}  // namespace

CSettingsStore::FileState CSettingsStore::Probe(const std::string& filePath)
{
    namespace fs = std::filesystem;
    std::error_code ec;
    const auto status = fs::status(filePath, ec);
    if (!fs::exists(status))
        return FileState::Missing;
    if (!fs::is_regular_file(status))
        return FileState::NotAFile;
    std::ifstream in(filePath, std::ios::binary);
    if (!in)
        return FileState::Unreadable;
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        return FileState::Unreadable;
    if (text.find('\0') != std::string::npos ||
        wxConvUTF8.ToWChar(nullptr, 0, text.data(), text.size()) == wxCONV_FAILED)
        return FileState::Damaged;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = text.find('\n', start);
        const std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        if (!IsSettingsLine(line))
            return FileState::Damaged;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return FileState::Ok;
}

std::string CSettingsStore::DefaultFilePath()
{
    if (const char* explicitPath = std::getenv("KAIROSCOPE_CONFIG"); explicitPath && *explicitPath)
        return explicitPath;
    std::string base;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = std::string(home) + "/.config";
    else
        base = ".";
    return base + "/Kairoscope/Kairoscope.ini";
}

CSettingsStore& CSettingsStore::Get()
{
    auto& store = Instance();
    if (!store)
        store = std::make_unique<CSettingsStore>(DefaultFilePath());
    return *store;
}

void CSettingsStore::Reset() { Instance().reset(); }

CSettingsStore::CSettingsStore(const std::string& filePath) : m_path(filePath)
{
    // wxFileConfig does not create missing folders.
    EnsureWxBase();
    m_state = Probe(filePath);
    if (m_state != FileState::Missing && m_state != FileState::Ok) {
        // Not parsed (its lines would be logged and written back mended) and never
        // flushed: an empty store in memory.
        m_readOnly = true;
        wxMemoryInputStream empty(nullptr, 0);
        m_config = std::make_unique<wxFileConfig>(empty, wxConvUTF8);
        return;
    }
    std::error_code ec;
    const auto parent = std::filesystem::path(filePath).parent_path();
    if (!parent.empty())
        std::filesystem::create_directories(parent, ec);
    // A group header that stands twice in the file (a hand edit's copy) trips a check
    // in the toolkit's parser, which a window program shows as an English assertion
    // dialog; the parser reads both parts into the one group, so the check is not asked.
    const wxAssertHandler_t assertHandler = wxSetAssertHandler(nullptr);
    m_config = std::make_unique<wxFileConfig>(wxEmptyString, wxEmptyString, Utf8(filePath),
                                              wxEmptyString, wxCONFIG_USE_LOCAL_FILE,
                                              wxConvUTF8);
    wxSetAssertHandler(assertHandler);
    m_config->SetExpandEnvVars(false);
}

CSettingsStore::~CSettingsStore()
{
    // A file that could not be written is tried once more on the way out: that failure
    // was told already.
    wxLogNull quiet;
    m_config.reset();
}

std::string CSettingsStore::EntryPath(const std::string& key, const std::string& name) const
{
    return (KeyToGroup(key) + "/" + Utf8(name)).utf8_string();
}

bool CSettingsStore::KeyExists(const std::string& key) const
{
    return m_config->HasGroup(KeyToGroup(key));
}

bool CSettingsStore::ValueExists(const std::string& key, const std::string& name) const
{
    return m_config->HasEntry(Utf8(EntryPath(key, name)));
}

bool CSettingsStore::ReadString(const std::string& key, const std::string& name,
                                std::string& value) const
{
    wxString text;
    if (!m_config->Read(Utf8(EntryPath(key, name)), &text))
        return false;
    value = text.utf8_string();
    return true;
}

bool CSettingsStore::ReadNumber(const std::string& key, const std::string& name,
                                long& value) const
{
    long number = 0;
    if (!m_config->Read(Utf8(EntryPath(key, name)), &number))
        return false;
    value = number;
    return true;
}

bool CSettingsStore::ReadBinary(const std::string& key, const std::string& name,
                                std::vector<std::uint8_t>& value) const
{
    wxMemoryBuffer buffer;
    if (!m_config->Read(Utf8(EntryPath(key, name)), &buffer))
        return false;
    const auto* bytes = static_cast<const std::uint8_t*>(buffer.GetData());
    value.assign(bytes, bytes + buffer.GetDataLen());
    return true;
}

bool CSettingsStore::WriteString(const std::string& key, const std::string& name,
                                 const std::string& value)
{
    if (m_readOnly)
        return false;
    return m_config->Write(Utf8(EntryPath(key, name)), Utf8(value)) && Flush();
}

bool CSettingsStore::WriteNumber(const std::string& key, const std::string& name, long value)
{
    if (m_readOnly)
        return false;
    return m_config->Write(Utf8(EntryPath(key, name)), value) && Flush();
}

bool CSettingsStore::WriteBinary(const std::string& key, const std::string& name,
                                 const void* data, std::size_t size)
{
    wxMemoryBuffer buffer;
    buffer.AppendData(data, size);
    if (m_readOnly)
        return false;
    return m_config->Write(Utf8(EntryPath(key, name)), buffer) && Flush();
}

bool CSettingsStore::DeleteValue(const std::string& key, const std::string& name)
{
    if (m_readOnly)
        return false;
    return m_config->DeleteEntry(Utf8(EntryPath(key, name)), false) && Flush();
}

namespace {
CSettingsStore::NotWrittenHandler& NotWritten()
{
    static CSettingsStore::NotWrittenHandler handler;
    return handler;
}
}  // namespace

void CSettingsStore::SetNotWrittenHandler(NotWrittenHandler handler) { NotWritten() = std::move(handler); }

bool CSettingsStore::Flush()
{
    if (m_readOnly)
        return false;
    bool written = false;
    {
        wxLogNull quiet;  // the user gets one message of ours, not the toolkit's two
        written = m_config->Flush();
    }
    if (!written && !m_toldNotWritten) {
        m_toldNotWritten = true;
        if (NotWritten())
            NotWritten()(m_path);
    }
    return written;
}
