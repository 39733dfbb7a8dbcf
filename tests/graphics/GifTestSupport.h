#pragma once
// Helpers for the GIF tests: files, standard decoders on the PATH, test pictures.
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GifExport.h"

namespace kztest {

inline std::vector<std::uint8_t> ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The full path of a program on the PATH, or empty.
inline std::string FindTool(const std::string& name)
{
    const char* path = std::getenv("PATH");
    std::stringstream dirs(path ? path : "");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(dir) / name;
        std::error_code ec;
        if (!dir.empty() && std::filesystem::is_regular_file(candidate, ec))
            return candidate.string();
    }
    return {};
}

// Standard output of a command, which must succeed.
inline bool RunCapture(const std::string& command, std::string& out)
{
    out.clear();
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe)
        return false;
    std::array<char, 65536> chunk;
    size_t n = 0;
    while ((n = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0)
        out.append(chunk.data(), n);
    return ::pclose(pipe) == 0;
}

// Standard output of a command that must succeed: a failure fails the test that ran it.
inline std::string ToolOutput(const std::string& command)
{
    std::string out;
    EXPECT_TRUE(RunCapture(command, out)) << command;
    return out;
}

// A picture filled by a function of the pixel position giving red, green, blue.
template <typename F>
RgbRaster MakePicture(int width, int height, F colour)
{
    RgbRaster picture{width, height, std::vector<std::uint8_t>(3 * std::size_t(width) * height)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::array<int, 3> rgb = colour(x, y);
            for (int c = 0; c < 3; ++c)
                picture.rgb[3 * (std::size_t(y) * width + x) + c] = static_cast<std::uint8_t>(rgb[c]);
        }
    return picture;
}

// Cube indices of a packed 8-bit bitmap, top row first.
inline std::vector<std::uint8_t> TopDownIndices(const PackedDib& dib)
{
    DibHeader h;
    ReadDibHeader(dib, h);
    const std::size_t row = DibRowSize(h.width, 8);
    const std::uint8_t* bits = dib.bytes.data() + DibBitsOffset(h);
    std::vector<std::uint8_t> out;
    for (int y = h.height - 1; y >= 0; --y)
        out.insert(out.end(), bits + row * y, bits + row * y + h.width);
    return out;
}

// Decodes the GIF file with giflib's giftext and with ImageMagick and expects both to
// give back the drawn picture: the colour-cube indices, and the cube's colours for them.
// Counts the different colours the picture uses.
inline void ExpectStandardDecodersReadBack(const std::string& path,
                                           const std::vector<std::uint8_t>& indices,
                                           int& colours)
{
    const std::string giftext = FindTool("giftext");
    ASSERT_FALSE(giftext.empty()) << "giflib-tools is needed";
    std::string raw;
    ASSERT_TRUE(RunCapture("'" + giftext + "' -r '" + path + "'", raw));
    EXPECT_EQ(std::vector<std::uint8_t>(raw.begin(), raw.end()), indices);

    std::string convert = FindTool("convert-im6.q16");
    if (convert.empty())
        convert = FindTool("convert");
    ASSERT_FALSE(convert.empty()) << "ImageMagick is needed";
    std::string rgb;
    ASSERT_TRUE(RunCapture("'" + convert + "' '" + path + "' -alpha off rgb:-", rgb));
    ASSERT_EQ(rgb.size(), 3u * indices.size());
    static const int levels[5] = {0, 64, 128, 192, 255};
    int wrong = 0;
    colours = 0;
    std::vector<bool> seen(125);
    for (std::size_t i = 0; i < indices.size(); ++i) {
        const int index = indices[i];
        colours += !seen[index];
        seen[index] = true;
        const int expected[3] = {levels[index / 25], levels[index / 5 % 5], levels[index % 5]};
        for (int c = 0; c < 3; ++c)
            wrong += static_cast<std::uint8_t>(rgb[3 * i + c]) != expected[c];
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace kztest
