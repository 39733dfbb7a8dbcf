/*
 * Collects bytes in m_buffer and writes them to the file descriptor when another byte finds the
 * buffer full, on Flush and on Close. An empty buffer marks the writer as not open. m_nError stays
 * set until the next Attach, so a caller may put many bytes and check once, best by the result of
 * Close.
 */
#include "CGifWriter.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

CGifWriter::~CGifWriter() { Close(); }

bool CGifWriter::Open(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    return fd >= 0 && Attach(fd);
}

bool CGifWriter::Attach(int fd)
{
    Close();
    m_hOutFile = fd;
    m_buffer.assign(kBufferSize, 0);
    m_nCur = 0;
    m_nError = 0;
    return true;
}

void CGifWriter::Flush()
{
    std::size_t done = 0;
    while (m_hOutFile >= 0 && done < m_nCur) {
        const ssize_t n = ::write(m_hOutFile, m_buffer.data() + done, m_nCur - done);
        // An interrupted call wrote nothing and is repeated; after a partial write the loop goes
        // on from done.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            m_nError = 1;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // Reset even after a failure: the unwritten bytes are dropped, and PutByte and PutBytes rely
    // on finding room after Flush.
    m_nCur = 0;
}

bool CGifWriter::Close()
{
    if (m_hOutFile < 0)
        return !Failed();
    Flush();
    if (::close(m_hOutFile) != 0)
        m_nError = 1;
    m_hOutFile = -1;
    m_buffer.clear();
    m_buffer.shrink_to_fit();
    return !Failed();
}

void CGifWriter::PutByte(std::uint8_t byte)
{
    if (m_buffer.empty()) {
        m_nError = 1;  // not open
        return;
    }
    if (m_nCur == m_buffer.size())
        Flush();
    m_buffer[m_nCur++] = byte;
}

void CGifWriter::PutBytes(const std::uint8_t* bytes, std::size_t count)
{
    if (m_buffer.empty() && count > 0) {
        m_nError = 1;  // not open
        return;
    }
    while (count > 0) {
        if (m_nCur == m_buffer.size())
            Flush();
        // With 16380 bytes buffered, 10 more go in as 4, then a flush, then 6.
        const std::size_t piece = std::min(count, m_buffer.size() - m_nCur);
        std::memcpy(m_buffer.data() + m_nCur, bytes, piece);
        m_nCur += piece;
        bytes += piece;
        count -= piece;
    }
}

void CGifWriter::PutBlock(const std::uint8_t* bytes, int count)
{
    PutByte(static_cast<std::uint8_t>(count));
    PutBytes(bytes, static_cast<std::size_t>(count));
}

void CGifWriter::PutWord(std::uint16_t value)
{
    PutByte(static_cast<std::uint8_t>(value & 0xFF));
    PutByte(static_cast<std::uint8_t>(value >> 8));
}
