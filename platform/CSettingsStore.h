#pragma once
// The user's settings, kept like registry values: a key path such as
// "Software\Kairoscope\Kairoscope40ger" holds named string, number and binary values.
// Stored in one wxFileConfig file: KAIROSCOPE_CONFIG when set, else
// $XDG_CONFIG_HOME/Kairoscope/Kairoscope.ini (~/.config when unset).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxFileConfig;

// The program's own key under the current user.
extern const char* const kProductKey;

class CSettingsStore {
public:
    // What lies at the settings file's path. Only Missing and Ok are used as settings
    // files; anything else is left as it is and the program keeps its defaults.
    enum class FileState { Missing, Ok, NotAFile, Unreadable, Damaged };
    // Looks at the file without changing it. A settings file is text of lines
    // "[group]", "name=value", comments and blank lines; anything else (binary bytes,
    // lines of neither form) counts as damaged.
    static FileState Probe(const std::string& filePath);

    // The process-wide store on the configured file.
    static CSettingsStore& Get();
    // Drops the process-wide store so the next Get() reads the file (and the
    // environment) again.
    static void Reset();

    explicit CSettingsStore(const std::string& filePath);
    ~CSettingsStore();
    CSettingsStore(const CSettingsStore&) = delete;
    CSettingsStore& operator=(const CSettingsStore&) = delete;

    const std::string& FilePath() const { return m_path; }
    // The state of the file when the store was opened. A store on a file that is not
    // Missing or Ok reads nothing and writes nothing, so the file is never overwritten.
    FileState OpenedState() const { return m_state; }
    bool IsReadOnly() const { return m_readOnly; }

    bool KeyExists(const std::string& key) const;
    bool ValueExists(const std::string& key, const std::string& name) const;

    bool ReadString(const std::string& key, const std::string& name, std::string& value) const;
    bool ReadNumber(const std::string& key, const std::string& name, long& value) const;
    bool ReadBinary(const std::string& key, const std::string& name,
                    std::vector<std::uint8_t>& value) const;

    // Each write reaches the file at once (written aside and renamed over it).
    bool WriteString(const std::string& key, const std::string& name, const std::string& value);
    bool WriteNumber(const std::string& key, const std::string& name, long value);
    bool WriteBinary(const std::string& key, const std::string& name, const void* data,
                     std::size_t size);
    bool DeleteValue(const std::string& key, const std::string& name);

    static std::string DefaultFilePath();

    // Told, once per store, when a value could not be written into the file (its folder
    // is write-protected or gone): the value holds only until the program ends. The
    // toolkit's own messages about it are kept back.
    using NotWrittenHandler = std::function<void(const std::string& filePath)>;
    static void SetNotWrittenHandler(NotWrittenHandler handler);

private:
    std::string EntryPath(const std::string& key, const std::string& name) const;
    bool Flush();

    std::string m_path;
    FileState m_state = FileState::Missing;
    bool m_readOnly = false;
    bool m_toldNotWritten = false;
    std::unique_ptr<wxFileConfig> m_config;
};
