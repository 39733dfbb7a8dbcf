#include "WxTestLoop.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include <wx/app.h>
#include <wx/evtloop.h>

namespace kztest {

bool PumpUntil(const std::function<bool()>& condition, int milliseconds)
{
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    while (std::chrono::steady_clock::now() < end) {
        while (loop.Pending())
            loop.Dispatch();
        if (wxTheApp)
            wxTheApp->ProcessPendingEvents();
        if (condition && condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return condition ? condition() : true;
}

void Pump(int milliseconds) { PumpUntil({}, milliseconds); }

bool ScreenShot(int x, int y, int width, int height, const std::string& path)
{
    const std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                             std::to_string(x) + "+" + std::to_string(y);
    const std::string command = "import -window root -crop " + crop + " +repage '" + path + "'";
    return std::system(command.c_str()) == 0;
}

}  // namespace kztest
