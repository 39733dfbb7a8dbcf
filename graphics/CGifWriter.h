#pragma once
// The buffered file output of one GIF export: everything passes through one 16 KiB
// buffer, and a write that comes up short marks the export as failed.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class CGifWriter {
public:
    static constexpr std::size_t kBufferSize = 0x4000;

    CGifWriter() = default;
    ~CGifWriter();
    CGifWriter(const CGifWriter&) = delete;
    CGifWriter& operator=(const CGifWriter&) = delete;

    // Creates the file (an existing one is cut to length 0) and the buffer.
    bool Open(const std::string& path);
    // Takes over an open file descriptor; the writer closes it.
    bool Attach(int fd);
    // Flushes, frees the buffer and closes the file; false when anything failed.
    bool Close();
    void Flush();
    void PutByte(std::uint8_t byte);
    void PutBytes(const std::uint8_t* bytes, std::size_t count);
    // One data sub-block: a length byte (at most 255), then the bytes.
    void PutBlock(const std::uint8_t* bytes, int count);
    void PutWord(std::uint16_t value);  // little-endian

    bool Failed() const { return m_nError != 0; }

private:
    int m_hOutFile = -1;
    std::vector<std::uint8_t> m_buffer;
    int m_nError = 0;
    std::size_t m_nCur = 0;
};
