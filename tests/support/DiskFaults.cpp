/*
 * Makes writes fail through the kernel itself, by a file size limit or by permissions, and lifts
 * the fault on destruction.
 */
#include "support/DiskFaults.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace pellow::test {
namespace {

namespace fs = std::filesystem;

void setWritable(const Path& folder, bool writable) {
    const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        fs::permissions(entry, fs::perms::owner_write, change);
    }
    // The iterator does not yield the folder itself.
    fs::permissions(folder, fs::perms::owner_write, change);

    __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct rights[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &thisThread, rights);
    // Leaves the permitted set alone, so the right can be taken up again later.
    rights[0].effective = writable ? rights[0].permitted : rights[0].permitted & ~CAP_TO_MASK(CAP_DAC_OVERRIDE);
    syscall(SYS_capset, &thisThread, rights);
}

}  // namespace

FullDisk::FullDisk(rlim_t bytes) {
    // By default this signal would end the process; ignored, the write fails with an error
    // instead.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before_);
    // The hard limit stays, so raising the soft one again needs no privilege.
    const rlimit limit{bytes, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
}

ReadOnlyFolder::ReadOnlyFolder(Path folder) : folder_(std::move(folder)) {
    setWritable(folder_, false);
}

ReadOnlyFolder::~ReadOnlyFolder() {
    setWritable(folder_, true);
}

}  // namespace pellow::test
