/*
 * Splits an argument vector into program, switches and plain arguments, and writes it back out. A
 * map answers lookups while an ordered list keeps switches as they came; changes update these
 * parts and end in Rebuild, which makes argv_ afresh. The process-wide instance is a bare pointer
 * without a lock, created by Init or on first use and freed by Reset.
 */
#include "base/command_line.h"

#include <algorithm>

#include "base/check.h"

namespace base {
namespace {

CommandLine* g_current_process_commandline = nullptr;

// "--a=b", "-a=b" are switches; a lone "--" ends the switches.
bool ParseSwitch(const std::string& arg, std::string* name, std::string* value) {
  // A lone "-" matches neither prefix and stays a plain argument.
  size_t prefix = 0;
  if (arg.size() > 2 && arg[0] == '-' && arg[1] == '-')
    prefix = 2;
  else if (arg.size() > 1 && arg[0] == '-')
    prefix = 1;
  else
    return false;
  std::string body = arg.substr(prefix);
  size_t eq = body.find('=');
  if (eq == std::string::npos) {
    *name = body;
    value->clear();
  } else {
    *name = body.substr(0, eq);
    *value = body.substr(eq + 1);
  }
  // "--=x" has no name and becomes a plain argument.
  if (name->empty())
    return false;
  // Only the name is lowered: "--Foo=Bar" gives "foo" and "Bar". Lookups do not lower their key,
  // so they must ask for "foo".
  std::transform(name->begin(), name->end(), name->begin(),
                 [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  return true;
}

}  // namespace

// Rebuild puts the empty program in argv_, which so has an element 0 from the start.
CommandLine::CommandLine(NoProgram) {
  Rebuild();
}

CommandLine::CommandLine(const FilePath& program) : program_(program.value()) {
  Rebuild();
}

CommandLine::CommandLine(int argc, const char* const* argv) {
  StringVector v;
  for (int i = 0; i < argc; ++i)
    v.push_back(argv[i] ? argv[i] : "");
  InitFromArgv(v);
}

CommandLine::CommandLine(const StringVector& argv) {
  InitFromArgv(argv);
}

bool CommandLine::Init(int argc, const char* const* argv) {
  if (g_current_process_commandline)
    return false;
  g_current_process_commandline = new CommandLine(argc, argv);
  return true;
}

// Pointers handed out earlier by ForCurrentProcess dangle after this.
void CommandLine::Reset() {
  delete g_current_process_commandline;
  g_current_process_commandline = nullptr;
}

// Creating the empty instance here makes a later Init return false and leave its arguments unread,
// so Init has to come first.
CommandLine* CommandLine::ForCurrentProcess() {
  if (!g_current_process_commandline)
    g_current_process_commandline = new CommandLine(NO_PROGRAM);
  return g_current_process_commandline;
}

bool CommandLine::InitializedForCurrentProcess() {
  return g_current_process_commandline != nullptr;
}

void CommandLine::InitFromArgv(const StringVector& argv) {
  program_.clear();
  switches_.clear();
  switch_order_.clear();
  args_.clear();
  if (!argv.empty())
    program_ = argv[0];
  bool parse_switches = true;
  for (size_t i = 1; i < argv.size(); ++i) {
    const std::string& arg = argv[i];
    if (parse_switches && arg == "--") {
      parse_switches = false;
      continue;
    }
    std::string name, value;
    if (parse_switches && ParseSwitch(arg, &name, &value)) {
      // For "--a=1 --a=2" the map keeps the last value, 2, while the list keeps both, and so does
      // argv_.
      switches_[name] = value;
      switch_order_.emplace_back(name, value);
    } else {
      args_.push_back(arg);
    }
  }
  Rebuild();
}

FilePath CommandLine::GetProgram() const {
  return FilePath(program_);
}

void CommandLine::SetProgram(const FilePath& program) {
  program_ = program.value();
  Rebuild();
}

bool CommandLine::HasSwitch(std::string_view switch_string) const {
  return switches_.find(switch_string) != switches_.end();
}

std::string CommandLine::GetSwitchValueASCII(std::string_view switch_string) const {
  auto it = switches_.find(switch_string);
  return it == switches_.end() ? std::string() : it->second;
}

FilePath CommandLine::GetSwitchValuePath(std::string_view switch_string) const {
  return FilePath(GetSwitchValueASCII(switch_string));
}

std::string CommandLine::GetSwitchValueNative(std::string_view switch_string) const {
  return GetSwitchValueASCII(switch_string);
}

void CommandLine::AppendSwitch(std::string_view switch_string) {
  AppendSwitchASCII(switch_string, "");
}

void CommandLine::AppendSwitchASCII(std::string_view switch_string, std::string_view value) {
  std::string name(switch_string);
  switches_[name] = std::string(value);
  switch_order_.emplace_back(name, std::string(value));
  Rebuild();
}

void CommandLine::AppendSwitchPath(std::string_view switch_string, const FilePath& path) {
  AppendSwitchASCII(switch_string, path.value());
}

void CommandLine::RemoveSwitch(std::string_view switch_string) {
  auto it = switches_.find(switch_string);
  if (it != switches_.end())
    switches_.erase(it);
  // Every occurrence goes, or Rebuild would bring the switch back.
  std::erase_if(switch_order_, [&](const auto& p) { return p.first == switch_string; });
  Rebuild();
}

void CommandLine::AppendArg(std::string_view value) {
  args_.emplace_back(value);
  Rebuild();
}

// Switches come before arguments whatever their order was: "prog x --a=1" becomes "prog --a=1 x".
// A switch with an empty value is written without "=".
void CommandLine::Rebuild() {
  argv_.clear();
  argv_.push_back(program_);
  for (const auto& [name, value] : switch_order_)
    argv_.push_back(value.empty() ? "--" + name : "--" + name + "=" + value);
  for (const std::string& arg : args_)
    argv_.push_back(arg);
}

}  // namespace base
