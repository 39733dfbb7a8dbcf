#pragma once
// The operating system's reason for a failed file operation, in German, for the end of
// a message ("... (keine Berechtigung)").
#include <string>
#include <system_error>

std::string GermanSystemReason(const std::error_code& ec);
