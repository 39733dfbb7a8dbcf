#pragma once
// Angle helpers shared by the calculator, the vector view and the picture builders,
// and the 32-bit tag every drawable chart element carries. Angles are degrees.
#include <cstdint>
#include <string>

class CMath {
public:
    virtual ~CMath() = default;

    // Into [0, 360) by whole turns (360 reads 0, -360 reads 0).
    static double NormalizeAngle(double a);
    // The forward arc from b to a, in [0, 360).
    static double AngleDifference(double a, double b);
    // NormalizeAngle(a + b) of the values as given.
    static double AngleSum(double a, double b);
    static double MinValue(double a, double b);
    static double MaxValue(double a, double b);

    // Byte 0 is the element kind, byte 1 an index, bytes 2 and 3 small extras.
    static std::uint32_t MakeTag(int b0, int b1, int b2, int b3);
    // Each byte reads back sign-extended, so 200 reads -56.
    static int GetTagByte0(std::uint32_t tag);
    static int GetTagByte1(std::uint32_t tag);
    static int GetTagByte2(std::uint32_t tag);
    static int GetTagByte3(std::uint32_t tag);
    // Byte n for n 0 to 3; any other n reads byte 0.
    static int GetTagByte(std::uint32_t tag, int n);

    // Appends the text and a line break to LogFile.Txt in the user's temporary folder.
    static void AppendToLogFile(const std::string& text);
};
