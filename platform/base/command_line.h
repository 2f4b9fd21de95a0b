#ifndef BASE_COMMAND_LINE_H_
#define BASE_COMMAND_LINE_H_

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/files/file_path.h"

namespace base {

// The program's switches ("--name=value" or "--name") and its other
// arguments. Switch names are kept without their dashes.
class CommandLine {
 public:
  using StringType = std::string;
  using StringVector = std::vector<std::string>;
  using SwitchMap = std::map<std::string, std::string, std::less<>>;

  enum NoProgram { NO_PROGRAM };

  explicit CommandLine(NoProgram no_program);
  explicit CommandLine(const FilePath& program);
  CommandLine(int argc, const char* const* argv);
  explicit CommandLine(const StringVector& argv);

  // The process's own command line, set once by Init().
  static bool Init(int argc, const char* const* argv);
  static void Reset();
  static CommandLine* ForCurrentProcess();
  static bool InitializedForCurrentProcess();

  void InitFromArgv(const StringVector& argv);
  FilePath GetProgram() const;
  void SetProgram(const FilePath& program);

  bool HasSwitch(std::string_view switch_string) const;
  // The value, empty when the switch is absent or has none.
  std::string GetSwitchValueASCII(std::string_view switch_string) const;
  FilePath GetSwitchValuePath(std::string_view switch_string) const;
  std::string GetSwitchValueNative(std::string_view switch_string) const;
  const SwitchMap& GetSwitches() const { return switches_; }

  void AppendSwitch(std::string_view switch_string);
  void AppendSwitchASCII(std::string_view switch_string, std::string_view value);
  void AppendSwitchPath(std::string_view switch_string, const FilePath& path);
  void RemoveSwitch(std::string_view switch_string);
  void AppendArg(std::string_view value);

  StringVector GetArgs() const { return args_; }
  const StringVector& argv() const { return argv_; }

 private:
  void Rebuild();

  std::string program_;
  SwitchMap switches_;
  std::vector<std::pair<std::string, std::string>> switch_order_;
  StringVector args_;
  StringVector argv_;
};

}  // namespace base

#endif  // BASE_COMMAND_LINE_H_
