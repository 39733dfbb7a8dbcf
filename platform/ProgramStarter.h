#pragma once
// Starts another program with an argument vector: no shell, so spaces and quotes in an
// argument (a database path under "Kairoscope Shared") reach it unchanged.
#include <functional>
#include <string>
#include <vector>

// argv[0] is the program, looked up on PATH when it holds no '/'. Returns false with a
// German reason when it cannot be started. When the program ends with a status other
// than 0, onFailedExit receives the status on a waiting thread of its own; the caller
// passes it on to the window thread.
bool StartProgram(const std::vector<std::string>& argv, std::string& reason,
                  std::function<void(int)> onFailedExit = {});
