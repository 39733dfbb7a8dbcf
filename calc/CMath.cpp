#include "CMath.h"

#include <filesystem>
#include <fstream>
#include <system_error>

// Whole turns are added or taken away rather than using a remainder, so the result is
// exactly the value moved by turns and callers comparing stored angles see no rounding.
double CMath::NormalizeAngle(double a)
{
    while (a >= 360.0)
        a -= 360.0;
    while (a < 0.0)
        a += 360.0;
    return a;
}

double CMath::AngleDifference(double a, double b)
{
    a = NormalizeAngle(a);
    b = NormalizeAngle(b);
    while (a < b)
        a += 360.0;
    return NormalizeAngle(a - b);
}

double CMath::AngleSum(double a, double b) { return NormalizeAngle(a + b); }

double CMath::MinValue(double a, double b) { return a <= b ? a : b; }

double CMath::MaxValue(double a, double b) { return a > b ? a : b; }

std::uint32_t CMath::MakeTag(int b0, int b1, int b2, int b3)
{
    auto low = [](int v) { return static_cast<std::uint32_t>(v) & 0xFFu; };
    return low(b0) | low(b1) << 8 | low(b2) << 16 | low(b3) << 24;
}

int CMath::GetTagByte(std::uint32_t tag, int n)
{
    if (n < 0 || n > 3)
        n = 0;
    return static_cast<std::int8_t>((tag >> (8 * n)) & 0xFFu);
}

int CMath::GetTagByte0(std::uint32_t tag) { return GetTagByte(tag, 0); }
int CMath::GetTagByte1(std::uint32_t tag) { return GetTagByte(tag, 1); }
int CMath::GetTagByte2(std::uint32_t tag) { return GetTagByte(tag, 2); }
int CMath::GetTagByte3(std::uint32_t tag) { return GetTagByte(tag, 3); }

void CMath::AppendToLogFile(const std::string& text)
{
    std::error_code ec;
    const auto folder = std::filesystem::temp_directory_path(ec);
    if (ec)
        return;  // a diagnostic aid only: no folder, no log
    std::ofstream log(folder / "LogFile.Txt", std::ios::app);
    log << text << "\n";
}
