/*
 * Takes POSIX paths apart and joins them purely as text, so nothing here looks at the disk or
 * resolves links or "..". The methods return new values and leave the object unchanged. DirName(),
 * BaseName() and the joining functions first drop trailing slashes, so "a/b/" and "a/b" act alike
 * there. Extension() builds on BaseName(), and the parent checks work on the pieces from
 * GetComponents().
 */
#include "base/files/file_path.h"

#include "base/check.h"

namespace base {

FilePath FilePath::StripTrailingSeparators() const {
  std::string p = path_;
  // The size check keeps the root: "///" shrinks to "/" and not to nothing.
  while (p.size() > 1 && p.back() == '/')
    p.pop_back();
  return FilePath(p);
}

FilePath FilePath::DirName() const {
  std::string p = StripTrailingSeparators().path_;
  size_t slash = p.rfind('/');
  if (slash == std::string::npos)
    return FilePath(kCurrentDirectory);
  if (slash == 0)
    return FilePath("/");
  p.resize(slash);
  // A run of slashes goes as a whole: "a//b" is cut to "a/" and then to "a".
  while (p.size() > 1 && p.back() == '/')
    p.pop_back();
  return FilePath(p);
}

FilePath FilePath::BaseName() const {
  std::string p = StripTrailingSeparators().path_;
  if (p == "/")
    return FilePath(p);
  size_t slash = p.rfind('/');
  if (slash == std::string::npos)
    return FilePath(p);
  return FilePath(p.substr(slash + 1));
}

std::string FilePath::Extension() const {
  std::string base = BaseName().path_;
  if (base == "." || base == "..")
    return std::string();
  size_t dot = base.rfind('.');
  // A leading dot marks a hidden name: ".bashrc" has no extension, while "a.tar.gz" gives ".gz",
  // dot included.
  if (dot == std::string::npos || dot == 0)
    return std::string();
  return base.substr(dot);
}

FilePath FilePath::RemoveExtension() const {
  std::string ext = Extension();
  if (ext.empty())
    return *this;
  return FilePath(path_.substr(0, path_.size() - ext.size()));
}

FilePath FilePath::AddExtension(std::string_view extension) const {
  if (extension.empty() || extension == ".")
    return *this;
  std::string p = StripTrailingSeparators().path_;
  if (extension[0] != '.')
    p += '.';
  p += extension;
  return FilePath(p);
}

FilePath FilePath::ReplaceExtension(std::string_view extension) const {
  return RemoveExtension().AddExtension(extension);
}

FilePath FilePath::Append(std::string_view component) const {
  // Appending an absolute path is a programming error in the platform too.
  CHECK(component.empty() || component[0] != '/') << "Append of an absolute path";
  if (component.empty())
    return *this;
  if (path_.empty() || path_ == kCurrentDirectory)
    return FilePath(component);
  std::string p = StripTrailingSeparators().path_;
  // The root already ends in a slash; a second one would give "//a".
  if (p != "/")
    p += '/';
  p += component;
  return FilePath(p);
}

FilePath FilePath::Append(const FilePath& component) const {
  return Append(std::string_view(component.value()));
}

std::vector<std::string> FilePath::GetComponents() const {
  std::vector<std::string> parts;
  if (IsAbsolute())
    parts.push_back("/");
  size_t i = 0;
  while (i < path_.size()) {
    size_t j = path_.find('/', i);
    if (j == std::string::npos)
      j = path_.size();
    // Empty pieces are dropped: "/a//b/" gives "/", "a" and "b".
    if (j > i)
      parts.push_back(path_.substr(i, j - i));
    i = j + 1;
  }
  return parts;
}

bool FilePath::IsParent(const FilePath& child) const {
  std::vector<std::string> parent = GetComponents();
  std::vector<std::string> kid = child.GetComponents();
  // A path is not its own parent. Comparing whole components also keeps "/a/b" from passing as a
  // parent of "/a/bc".
  if (parent.size() >= kid.size())
    return false;
  for (size_t i = 0; i < parent.size(); ++i) {
    if (parent[i] != kid[i])
      return false;
  }
  return true;
}

bool FilePath::ReferencesParent() const {
  for (const std::string& c : GetComponents()) {
    if (c == kParentDirectory)
      return true;
  }
  return false;
}

std::ostream& operator<<(std::ostream& out, const FilePath& path) {
  return out << path.value();
}

}  // namespace base
