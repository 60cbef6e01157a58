#include "os/CommandLine.h"

namespace platform::os {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The program name: quotes toggle grouping, no escapes.
std::string TakeProgram(std::string_view line, std::size_t& i) {
  std::string program;
  bool quoted = false;
  for (; i < line.size(); ++i) {
    char c = line[i];
    if (c == '"') {
      quoted = !quoted;
    } else if (IsBlank(c) && !quoted) {
      break;
    } else {
      program += c;
    }
  }
  return program;
}

std::string TakeArgument(std::string_view line, std::size_t& i) {
  std::string arg;
  bool quoted = false;
  while (i < line.size()) {
    std::size_t backslashes = 0;
    while (i < line.size() && line[i] == '\\') {
      ++backslashes;
      ++i;
    }
    if (i < line.size() && line[i] == '"') {
      arg.append(backslashes / 2, '\\');
      if (backslashes % 2 == 1) {
        arg += '"';
        ++i;
      } else if (quoted && i + 1 < line.size() && line[i + 1] == '"') {
        arg += '"';  // "" inside quotes: a literal quote, still quoted
        i += 2;
      } else {
        quoted = !quoted;
        ++i;
      }
      continue;
    }
    arg.append(backslashes, '\\');
    if (i >= line.size() || (IsBlank(line[i]) && !quoted)) break;
    arg += line[i++];
  }
  return arg;
}

void SkipBlanks(std::string_view line, std::size_t& i) {
  while (i < line.size() && IsBlank(line[i])) ++i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::string_view commandLine) {
  std::vector<std::string> args;
  std::size_t i = 0;
  SkipBlanks(commandLine, i);
  if (i >= commandLine.size()) return args;
  args.push_back(TakeProgram(commandLine, i));
  for (;;) {
    SkipBlanks(commandLine, i);
    if (i >= commandLine.size()) break;
    args.push_back(TakeArgument(commandLine, i));
  }
  return args;
}

}  // namespace platform::os
