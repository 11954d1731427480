/*
 * Reads one line from standard input with the terminal's echo off, and puts the old settings back
 * afterwards.
 */
#include "app/terminal.h"

#include <termios.h>
#include <unistd.h>

#include <iostream>

namespace koru::app {

std::optional<std::string> askHidden(const char* prompt) {
    std::cerr << prompt << std::flush;
    termios old{};
    // Fails when input is a pipe or file; the line is then read without touching terminal
    // settings.
    const bool tty = tcgetattr(STDIN_FILENO, &old) == 0;
    if (tty) {
        termios quiet = old;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
    }
    std::string line;
    const bool got = static_cast<bool>(std::getline(std::cin, line));
    if (tty) tcsetattr(STDIN_FILENO, TCSAFLUSH, &old);
    std::cerr << "\n";
    if (!got) return std::nullopt;
    return line;
}

}  // namespace koru::app
