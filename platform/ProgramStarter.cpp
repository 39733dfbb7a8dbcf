/*
 * Spawns a program directly from an argument vector and leaves a detached thread to wait for its
 * end. Start errors come back at once through the reason; a failed exit arrives later through the
 * callback.
 */
#include "ProgramStarter.h"

#include <spawn.h>
#include <sys/wait.h>

#include <system_error>
#include <thread>

#include "SystemReason.h"

extern char** environ;

bool StartProgram(const std::vector<std::string>& argv, std::string& reason,
                  std::function<void(int)> onFailedExit)
{
    if (argv.empty() || argv.front().empty()) {
        reason = "kein Programm angegeben";
        return false;
    }
    std::vector<char*> args;
    // The pointers borrow argv's strings, which outlive the spawn call.
    for (const std::string& a : argv)
        args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    pid_t pid = 0;
    // posix_spawnp returns the error number itself instead of setting errno.
    const int error = posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ);
    if (error != 0) {
        reason = GermanSystemReason(std::error_code(error, std::generic_category()));
        return false;
    }
    // The child is reaped whatever it does, so no zombie stays behind.
    std::thread([pid, onFailedExit] {
        int status = 0;
        if (waitpid(pid, &status, 0) != pid)
            return;
        // An end by signal is reported as 128 plus its number, so signal 9 gives 137.
        const int code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        if (code != 0 && onFailedExit)
            onFailedExit(code);
    }).detach();
    return true;
}
