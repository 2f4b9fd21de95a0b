/*
 * Gives callers a small value type around one string: the constructor takes the text as it is, the
 * const methods derive new paths from it, and value() hands the text back for system calls.
 * Nothing is normalised on the way in.
 */
#ifndef BASE_FILES_FILE_PATH_H_
#define BASE_FILES_FILE_PATH_H_

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace base {

// A POSIX path held as its text; no file system access.
class FilePath {
 public:
  using StringType = std::string;
  using CharType = char;
  static constexpr char kSeparators[] = "/";
  static constexpr char kCurrentDirectory[] = ".";
  static constexpr char kParentDirectory[] = "..";

  FilePath() = default;
  explicit FilePath(std::string_view path) : path_(path) {}

  // Refers to the member itself, so the reference and a c_str() taken from it last only while this
  // object lives and stays unchanged.
  const std::string& value() const { return path_; }
  bool empty() const { return path_.empty(); }
  void clear() { path_.clear(); }
  bool IsAbsolute() const { return !path_.empty() && path_[0] == '/'; }
  bool EndsWithSeparator() const { return !path_.empty() && path_.back() == '/'; }

  FilePath DirName() const;
  FilePath BaseName() const;
  std::string Extension() const;
  FilePath RemoveExtension() const;
  FilePath AddExtension(std::string_view extension) const;
  FilePath ReplaceExtension(std::string_view extension) const;
  FilePath Append(std::string_view component) const;
  FilePath Append(const FilePath& component) const;
  FilePath AppendASCII(std::string_view component) const { return Append(component); }
  FilePath StripTrailingSeparators() const;
  bool IsParent(const FilePath& child) const;
  bool ReferencesParent() const;
  std::vector<std::string> GetComponents() const;
  // The bytes pass through as they are, with no check of their encoding.
  std::string AsUTF8Unsafe() const { return path_; }
  static FilePath FromUTF8Unsafe(std::string_view utf8) { return FilePath(utf8); }
  std::string MaybeAsASCII() const { return path_; }

  // Compares text, not files: "a/b" and "a/b/" are different paths here.
  bool operator==(const FilePath& other) const { return path_ == other.path_; }
  bool operator!=(const FilePath& other) const { return path_ != other.path_; }
  bool operator<(const FilePath& other) const { return path_ < other.path_; }

 private:
  std::string path_;
};

std::ostream& operator<<(std::ostream& out, const FilePath& path);

}  // namespace base

#define FILE_PATH_LITERAL(x) x

#endif  // BASE_FILES_FILE_PATH_H_
