#pragma once
// quadrel-cli hands the commands that need Qt over to quadrel-cli-qt, the program beside it,
// which runs in the same process with the same arguments and environment.

namespace quadrel::cli {

// The program's arguments as main received them, kept for the hand-over.
void GuardaArgumentos(char** argv);

// The program quadrel-cli-qt that replaces this one: in the folder of the running program.
inline constexpr const char* kProgramaQt = "quadrel-cli-qt";

// Replaces this process by quadrel-cli-qt with the arguments kept; returns only by throwing
// std::runtime_error with a one-line message (UTF-8) when the program cannot be started.
[[noreturn]] void RepassaParaQt();

}  // namespace quadrel::cli
