// Makes a directory behave, for SQLite, as on a read-only file system or a full disk.
// SQLite's unix VFS lets a program replace the system calls it makes; the replacements
// answer as the kernel does on such a disk (EROFS, ENOSPC), so SQLite's own handling of
// those errors is what runs. Root cannot get around it, unlike file modes.
#pragma once
#include <errno.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace testing_support {

// While alive, SQLite's file calls under `dir` fail as on a read-only file system
// (opening for writing gives EROFS) or a full disk (writing gives ENOSPC).
class BadDisk {
  public:
    enum Kind { ReadOnly, Full };

    BadDisk(const std::filesystem::path& dir, Kind kind) {
        prefix() = dir.string() + "/";
        kind_() = kind;
        vfs_ = sqlite3_vfs_find("unix");
        for (auto& [name, fake] : kCalls) {
            sqlite3_syscall_ptr real = vfs_->xGetSystemCall(vfs_, name);
            if (!real) continue;
            realCalls()[name] = real;
            vfs_->xSetSystemCall(vfs_, name, fake);
        }
    }
    ~BadDisk() {
        for (auto& [name, fake] : kCalls)
            vfs_->xSetSystemCall(vfs_, name, nullptr);  // back to the real call
        realCalls().clear();
        fds().clear();
    }
    BadDisk(const BadDisk&) = delete;
    BadDisk& operator=(const BadDisk&) = delete;

  private:
    static std::string& prefix() {
        static std::string p;
        return p;
    }
    static Kind& kind_() {
        static Kind k = ReadOnly;
        return k;
    }
    static std::map<std::string, sqlite3_syscall_ptr>& realCalls() {
        static std::map<std::string, sqlite3_syscall_ptr> m;
        return m;
    }
    static std::set<int>& fds() {
        static std::set<int> s;
        return s;
    }
    template <typename F>
    static F real(const char* name) {
        return reinterpret_cast<F>(realCalls().at(name));
    }
    static bool under(const char* path) { return std::string(path).rfind(prefix(), 0) == 0; }

    static int open(const char* path, int flags, int mode) {
        if (under(path) && kind_() == ReadOnly && (flags & (O_WRONLY | O_RDWR | O_CREAT))) {
            errno = EROFS;
            return -1;
        }
        int fd = real<int (*)(const char*, int, int)>("open")(path, flags, mode);
        if (fd >= 0 && under(path)) fds().insert(fd);
        return fd;
    }
    static int close(int fd) {
        fds().erase(fd);
        return real<int (*)(int)>("close")(fd);
    }
    static bool full(int fd) {
        if (kind_() != Full || !fds().count(fd)) return false;
        errno = ENOSPC;
        return true;
    }
    static ssize_t write(int fd, const void* buf, size_t n) {
        return full(fd) ? -1 : real<ssize_t (*)(int, const void*, size_t)>("write")(fd, buf, n);
    }
    static ssize_t pwrite(int fd, const void* buf, size_t n, off_t at) {
        return full(fd)
                   ? -1
                   : real<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, buf, n, at);
    }
    static ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t at) {
        return full(fd) ? -1
                        : real<ssize_t (*)(int, const void*, size_t, off64_t)>("pwrite64")(fd, buf,
                                                                                           n, at);
    }
    static int fallocate(int fd, off_t at, off_t len) {
        return full(fd) ? ENOSPC : real<int (*)(int, off_t, off_t)>("fallocate")(fd, at, len);
    }
    static int unlink(const char* path) {
        if (under(path) && kind_() == ReadOnly) {
            errno = EROFS;
            return -1;
        }
        return real<int (*)(const char*)>("unlink")(path);
    }

    static inline const std::pair<const char*, sqlite3_syscall_ptr> kCalls[] = {
        {"open", reinterpret_cast<sqlite3_syscall_ptr>(&BadDisk::open)},
        {"close", reinterpret_cast<sqlite3_syscall_ptr>(&BadDisk::close)},
        {"write", reinterpret_cast<sqlite3_syscall_ptr>(&BadDisk::write)},
        {"pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&BadDisk::pwrite)},
        {"pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&BadDisk::pwrite64)},
        {"fallocate", reinterpret_cast<sqlite3_syscall_ptr>(&BadDisk::fallocate)},
        {"unlink", reinterpret_cast<sqlite3_syscall_ptr>(&BadDisk::unlink)},
    };
    sqlite3_vfs* vfs_ = nullptr;
};

}  // namespace testing_support
