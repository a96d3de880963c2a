/*
 * Asks for a destination, then replaces the file there from a worker thread. The dialog's callback
 * owns the bytes until a path arrives; a dialog failure or a cancel ends there with nothing
 * written. The worker fills a temporary file and renames it as its last step, so failures before
 * that leave the old file alone. The result returns through a shared slot to the main thread,
 * where an empty callback is simply skipped.
 */
#include "platform/storage/file_saving.h"

#include <fcntl.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>

#include "platform/json_worker.h"

namespace platform {
namespace {

Failure systemFailure(const char* what, int error) {
  return Failure::plain(std::string(what) + ": " + std::strerror(error));
}

// Worker thread: plain values in, plain values out.
Result<void> writeReplacing(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  g_autofree gchar* folder = g_path_get_dirname(path.c_str());
  g_autofree gchar* base = g_path_get_basename(path.c_str());
  // Same folder, because a rename cannot cross file systems: "/a/pic.png" gives
  // "/a/.pic.png.XXXXXX", whose X's are replaced in place below.
  std::string temp = std::string(folder) + "/." + base + ".XXXXXX";
  // 0666 less the umask, as any new file of the member's.
  const int fd = g_mkstemp_full(temp.data(), O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return std::unexpected(systemFailure("Cannot create the file", errno));
  std::size_t written = 0;
  while (written < bytes.size()) {
    const auto n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Taken before the cleanup calls, which may overwrite errno; a write of zero bytes sets
      // none, so EIO stands in.
      const int error = n < 0 ? errno : EIO;
      ::close(fd);
      g_unlink(temp.c_str());
      return std::unexpected(systemFailure("Cannot write the file", error));
    }
    written += static_cast<std::size_t>(n);
  }
  // A replaced file keeps its rights: a member's private export stays private.
  struct stat old {};
  // With no old file stat fails and the new file's mode stays. The mask drops the file type bits:
  // 0100600 becomes 0600.
  if (::stat(path.c_str(), &old) == 0 && ::fchmod(fd, old.st_mode & 07777) != 0) {
    const int error = errno;
    ::close(fd);
    g_unlink(temp.c_str());
    return std::unexpected(systemFailure("Cannot write the file", error));
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int error = errno;
    g_unlink(temp.c_str());
    return std::unexpected(systemFailure("Cannot write the file", error));
  }
  if (g_rename(temp.c_str(), path.c_str()) != 0) {
    const int error = errno;
    g_unlink(temp.c_str());
    return std::unexpected(systemFailure("Cannot save the file", error));
  }
  return {};
}

}  // namespace

void writeFileAtomically(std::string path, std::vector<std::uint8_t> bytes, Callback<void> done) {
  // Both closures share this slot; the second reads it unchecked, so the work must have filled it
  // first.
  auto outcome = std::make_shared<std::optional<Result<void>>>();
  detail::runOnWorker([outcome, path = std::move(path),
                       bytes = std::move(bytes)] { outcome->emplace(writeReplacing(path, bytes)); },
                      [outcome, done = std::move(done)] {
                        // Main thread.
                        if (done) done(std::move(**outcome));
                      });
}

std::string picturesFolderOr(const char* pictures, const std::string& home) {
  if (pictures && *pictures && g_file_test(pictures, G_FILE_TEST_IS_DIR)) return pictures;
  return home;
}

std::string picturesFolder() {
  return picturesFolderOr(g_get_user_special_dir(G_USER_DIRECTORY_PICTURES), g_get_home_dir());
}

void saveFileWithDialog(FileDialogs& dialogs, SaveFileRequest request,
                        Callback<std::optional<std::string>> done) {
  std::vector<FileFilter> filters;
  // Without a MIME type the dialog gets no filter at all.
  if (!request.mimeType.empty())
    filters.push_back({request.filterName.empty() ? request.mimeType : request.filterName,
                       {},
                       {request.mimeType}});
  const auto title = request.title;
  const auto name = request.suggestedName;
  dialogs.saveFile(
      title, name, filters,
      [bytes = std::move(request.bytes),
       done = std::move(done)](Result<std::optional<std::string>> chosen) mutable {
        // Two layers: the outer holds a dialog error, the inner is empty on cancel.
        if (!chosen) {
          if (done) done(std::unexpected(std::move(chosen.error())));
          return;
        }
        if (!*chosen) {
          if (done) done(std::optional<std::string>());
          return;
        }
        // Copied for the answer, since the chosen string itself moves to the worker.
        auto path = **chosen;
        writeFileAtomically(std::move(**chosen), std::move(bytes),
                            [path = std::move(path), done = std::move(done)](Result<void> written) {
                              if (!done) return;
                              if (!written)
                                done(std::unexpected(std::move(written.error())));
                              else
                                done(std::optional<std::string>(path));
                            });
      },
      request.folder);
}

}  // namespace platform
