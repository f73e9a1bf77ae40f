/*
 * Looks up and changes values in an INI file on disk, reading the whole file anew for each call
 * and keeping nothing between calls. The look-ups split or search the text in memory, while a
 * write builds the complete new text and swaps it in through a temporary file. Trouble with the
 * file is shown to the person in a message window, and the caller gets just an empty, zero or
 * false result.
 */
#include "creation/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>

namespace vadivu {
namespace {

void ShowFileNotFound(WindowSystem& ws, const std::string& path) {
  ws.ShowMessage(path + " not found.", Buttons::OK, Icon::Error, "File Not Found");
}

void ShowSectionNotFound(WindowSystem& ws, const std::string& section, const char* routine) {
  ws.ShowMessage("Section, " + section + ", Not Found. ~(" + routine + ")\r\n" +
                     "Verify spelling and capitilization is correct.  Case-sensative.",
                 Buttons::OK, Icon::Information, "Section Not Found.");
}

// Missing and Failed are kept apart because WriteIniValue may create a missing file but must not
// replace one it could not read.
enum class ReadResult { Ok, Missing, Failed };

// Reads the whole file. A file that exists but cannot be read is reported here.
ReadResult ReadWholeFile(WindowSystem& ws, const std::string& path, std::string& text) {
  text.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    // ENOTDIR means that a part of the path is not a folder, so the file cannot exist either.
    if (errno == ENOENT || errno == ENOTDIR) return ReadResult::Missing;
    const std::string reason = std::strerror(errno);
    ws.ShowMessage(path + " could not be read: " + reason, Buttons::OK, Icon::Error,
                   "File Not Read");
    return ReadResult::Failed;
  }
  char buffer[65536];
  std::size_t got = 0;
  // fread returns 0 both at the end of the file and on an error, so only ferror below tells them
  // apart. On Linux a folder can be opened this way and fails at the first read.
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0)
    text.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  // Taken before fclose, which may change errno.
  const int error = errno;
  std::fclose(file);
  if (failed) {
    // Drops what was read before the error, so no caller works on part of a file.
    text.clear();
    ws.ShowMessage(path + " could not be read: " + std::strerror(error), Buttons::OK, Icon::Error,
                   "File Not Read");
    return ReadResult::Failed;
  }
  return ReadResult::Ok;
}

// The file's text for the readers, or nothing after a message.
std::optional<std::string> ReadForReaders(WindowSystem& ws, const std::string& path) {
  std::string text;
  switch (ReadWholeFile(ws, path, text)) {
    case ReadResult::Ok:
      // An empty file gives an empty string here, which is not the same as nullopt: the readers go
      // on and find no section.
      return text;
    case ReadResult::Missing:
      ShowFileNotFound(ws, path);
      return std::nullopt;
    case ReadResult::Failed:
      return std::nullopt;
  }
  return std::nullopt;
}

void ShowWriteFailed(WindowSystem& ws, const std::string& path, int error) {
  ws.ShowMessage(
      path + " could not be written: " + std::strerror(error) + ". The file has not been changed.",
      Buttons::OK, Icon::Error, "File Not Saved");
}

bool WriteAll(int fd, const std::string& text) {
  std::size_t done = 0;
  while (done < text.size()) {
    // write may take less than it was given: if 60 of 100 bytes go out, the next round sends 40
    // from offset 60. EINTR means a signal came before anything was written, so the same piece is
    // tried again.
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the text to a temporary file in the same folder and renames it over the path, so the
// file holds either its old or its new content, never a part.
bool ReplaceFileAtomically(const std::string& path, const std::string& text, int& error) {
  // The temporary must be in the same folder, since rename cannot move a file to another file
  // system. mkstemp replaces the X characters in this string, which then holds the real name.
  std::string temp = path + ".XXXXXX";
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    error = errno;
    return false;
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the new name on
  // incomplete content.
  bool ok = WriteAll(fd, text) && ::fsync(fd) == 0;
  if (!ok) error = errno;
  // The descriptor is closed in either case, but a close error is recorded only when nothing
  // failed before it, so the first cause is the one reported.
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  // mkstemp creates the file for its owner only: keep the old file's permissions, or give a
  // new one those of an ordinary user file.
  struct stat old {};
  // The mask drops the file type bits: 0100640 becomes 0640.
  const mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
  // Done before the rename, so the file does not appear under its real name with the owner-only
  // mode.
  if (ok && ::chmod(temp.c_str(), mode) != 0) {
    ok = false;
    error = errno;
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  // On failure the old file is still in place, and only the temporary has to go.
  if (!ok) ::unlink(temp.c_str());
  return ok;
}

}  // namespace

std::string ReadIniValue(WindowSystem& ws, const std::string& path, const std::string& section,
                         const std::string& key) {
  std::string text;
  switch (ReadWholeFile(ws, path, text)) {
    case ReadResult::Ok:
      // A section or key that is not found brings up no message here, unlike in NumKeys and
      // GetKey.
      return LookUpIniValue(text, section, key);
    case ReadResult::Missing:
      ShowFileNotFound(ws, path);
      return "";
    case ReadResult::Failed:
      return "";
  }
  return "";
}

bool WriteIniValue(WindowSystem& ws, const std::string& path, const std::string& section,
                   const std::string& key, const std::string& value) {
  std::string text;
  // A missing file passes with empty text, so the write below creates it with just this section
  // and key.
  if (ReadWholeFile(ws, path, text) == ReadResult::Failed) return false;  // keep what is there
  int error = 0;
  if (!ReplaceFileAtomically(path, SetIniValue(text, section, key, value), error)) {
    ShowWriteFailed(ws, path, error);
    return false;
  }
  return true;
}

int NumKeys(WindowSystem& ws, const std::string& path, const std::string& section) {
  const std::optional<std::string> text = ReadForReaders(ws, path);
  if (!text) return 0;
  // The lines are views into text, which must stay alive and unchanged while they are used.
  const std::vector<std::string_view> lines = SplitIniLines(*text);
  if (!FindSectionHeader(lines, section)) {
    ShowSectionNotFound(ws, section, "NumKeys");
    return 0;
  }
  return CountSectionKeys(lines, section);
}

std::string GetKey(WindowSystem& ws, const std::string& path, const std::string& section,
                   int index) {
  const std::optional<std::string> text = ReadForReaders(ws, path);
  if (!text) return "";
  const std::vector<std::string_view> lines = SplitIniLines(*text);
  if (!FindSectionHeader(lines, section)) {
    ShowSectionNotFound(ws, section, "GetKey");
    return "";
  }
  return KeyNameAt(lines, section, index);
}

bool SectionExists(WindowSystem& ws, const std::string& path, const std::string& section) {
  const std::optional<std::string> text = ReadForReaders(ws, path);
  // An absent section gives false silently; a missing or unreadable file gives false after its
  // message.
  return text && FindSectionHeader(SplitIniLines(*text), section).has_value();
}

}  // namespace vadivu
