#pragma once
// Terminal input shared by the command-line tools.

#include <optional>
#include <string>

namespace koru::app {

// One line from standard input with the terminal's echo off (a password); the prompt goes
// to standard error. Nothing when the input has ended.
std::optional<std::string> askHidden(const char* prompt);

}  // namespace koru::app
