#pragma once

// Ways a program folder or a start file can go wrong on a learner's machine, made real in a test
// folder. Tests and CI run as the superuser, whom file permissions do not bind; these helpers make
// them bind anyway, or report why they could not.

#include <QFile>
#include <QString>
#include <cerrno>
#include <cstring>
#include <linux/capability.h>
#include <memory>
#include <sched.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace support {

// Drops the calling thread's power to override file permissions (the superuser's DAC override and
// read-search), so that a mode 000 file is unreadable and a mode 555 folder unwritable. The
// permitted set keeps them; the destructor raises them again.
class WithoutPermissionOverride {
  public:
    WithoutPermissionOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        header_.pid = 0;
        if (syscall(SYS_capget, &header_, saved_) != 0) return;
        __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
        reduced[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        ok_ = syscall(SYS_capset, &header_, reduced) == 0;
    }
    ~WithoutPermissionOverride() {
        if (ok_) syscall(SYS_capset, &header_, saved_);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;
    bool ok() const { return ok_; }

  private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool ok_ = false;
};

// Makes a folder read-only for the calling thread, as a folder on a read-only medium: a read-only
// bind mount of it in a mount namespace of its own (writes fail with EROFS). Where the namespace
// cannot be made, the folder loses its write permission instead, with the permission override
// dropped. `how()` says which, or why neither worked.
class ReadOnlyFolder {
  public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
        if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            mount(path_.constData(), path_.constData(), nullptr, MS_BIND, nullptr) == 0) {
            if (mount(nullptr, path_.constData(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0) {
                how_ = "read-only bind mount";
                mounted_ = true;
                return;
            }
            umount2(path_.constData(), MNT_DETACH);
        }
        const QString mountError = QString::fromLocal8Bit(std::strerror(errno));
        noOverride_ = std::make_unique<WithoutPermissionOverride>();
        if ((noOverride_->ok() || geteuid() != 0) &&
            QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                            QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther)) {
            how_ = "folder without write permission";
            chmodded_ = path;
            return;
        }
        how_ = "neither a read-only mount (" + mountError + ") nor binding permissions";
        failed_ = true;
    }
    ~ReadOnlyFolder() {
        if (mounted_) umount2(path_.constData(), MNT_DETACH);
        if (!chmodded_.isEmpty())
            QFile::setPermissions(chmodded_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool ok() const { return !failed_; }
    const QString& how() const { return how_; }

  private:
    QByteArray path_;
    QString how_;
    QString chmodded_;
    bool mounted_ = false;
    bool failed_ = false;
    std::unique_ptr<WithoutPermissionOverride> noOverride_;
};

} // namespace support
