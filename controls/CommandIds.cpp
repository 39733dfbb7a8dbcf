#include "CommandIds.h"

#include <iterator>

namespace {

// Framework command → the toolkit's stock id (wx/defs.h).
constexpr int kStock[][2] = {
    {0xE100, 5002},  // new       wxID_NEW
    {0xE101, 5000},  // open      wxID_OPEN
    {0xE102, 5001},  // close     wxID_CLOSE
    {0xE103, 5003},  // save      wxID_SAVE
    {0xE104, 5004},  // save as   wxID_SAVEAS
    {0xE107, 5010},  // print     wxID_PRINT
    {0xE108, 5011},  // setup     wxID_PRINT_SETUP
    {0xE109, 5012},  // preview   wxID_PREVIEW
    {0xE122, 5032},  // copy      wxID_COPY
    {0xE140, 5014},  // about     wxID_ABOUT
    {0xE141, 5006},  // exit      wxID_EXIT
    {0xE146, 5009},  // help      wxID_HELP
};
constexpr int kHighShift = 0x3000;
constexpr int kHighCount = 0x1000;

}  // namespace

int ToWxId(int command)
{
    for (const auto& pair : kStock)
        if (pair[0] == command)
            return pair[1];
    if (command >= 0x8000 && command < 0x8000 + kHighCount)
        return command - kHighShift;
    return command;
}

int FromWxId(int id)
{
    for (const auto& pair : kStock)
        if (pair[1] == id)
            return pair[0];
    if (id >= 0x8000 - kHighShift && id < 0x8000 - kHighShift + kHighCount)
        return id + kHighShift;
    return id;
}
